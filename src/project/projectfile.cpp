/*
 * Turns a project into bytes and back. The positional lines come first, in Windows-1252 and each
 * ended by CRLF, followed by the ini sections. Line breaks inside a value are stored as vertical
 * tabs, so each value stays on one line. decodeProject finds where the ini part starts and splits
 * the text there.
 */
#include "project/projectfile.h"

#include "core/cp1252.h"
#include "project/projectlines.h"

namespace project {

namespace {

constexpr QChar BreakMark = u'\v';

bool isSectionHeader(const QString &line)
{
    const QString t = line.trimmed();
    return t.startsWith(u'[') && t.contains(u']');
}

bool isIniLine(const QString &line)
{
    const QString t = line.trimmed();
    // A key must come before '=', so "=x" is not ini syntax.
    return t.isEmpty() || t.startsWith(u';') || isSectionHeader(t) || t.indexOf(u'=') > 0;
}

} // namespace

QString encodeBreaks(const QString &value)
{
    QString out = value;
    // CRLF is replaced first so it becomes one mark rather than two: "a\r\nb" gives "a\vb".
    out.replace(QStringLiteral("\r\n"), QString(BreakMark));
    out.replace(u'\r', BreakMark);
    out.replace(u'\n', BreakMark);
    return out;
}

QString decodeBreaks(const QString &line)
{
    QString out = line;
    out.replace(BreakMark, u'\n');
    return out;
}

Encoded encodeProject(const QStringList &lines, const std::vector<inspection::SectionEntry> &sections)
{
    Encoded result;
    QChar bad;
    for (int i = 0; i < lines.size(); ++i) {
        const auto bytes = core::cp1252::encode(lines[i], &bad);
        if (!bytes) {
            result.failure = EncodeFailure{i + 1, -1, bad};
            return result;
        }
        result.bytes += *bytes;
        result.bytes += "\r\n";
    }
    core::IniFile ini{QString()};
    for (std::size_t i = 0; i < sections.size(); ++i) {
        const inspection::SectionEntry &e = sections[i];
        const QString value = encodeBreaks(e.value);
        if (!core::cp1252::encode(value, &bad)) {
            result.failure = EncodeFailure{0, static_cast<int>(i), bad};
            return result;
        }
        ini.setValue(e.section, e.key, value);
    }
    // The ini part, with a closing CRLF, is written only when there are sections.
    if (!sections.empty())
        result.bytes += *core::cp1252::encode(ini.text() + QStringLiteral("\r\n"));
    return result;
}

ProjectText decodeProject(const QByteArray &bytes)
{
    QString text = core::cp1252::decode(bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    QStringList all = text.split(u'\n');
    // The terminator of the last line leaves one empty piece, which is dropped here.
    if (!all.isEmpty() && all.back().isEmpty())
        all.removeLast();

    // The smallest index from which on every line is ini syntax; a section header
    // before it is a positional value.
    qsizetype iniFrom = all.size();
    while (iniFrom > 0 && isIniLine(all[iniFrom - 1]))
        --iniFrom;
    qsizetype sectionStart = iniFrom;
    // Lines of ini syntax before the first header, such as empty lines or "a=b", stay positional
    // values.
    while (sectionStart < all.size() && !isSectionHeader(all[sectionStart]))
        ++sectionStart;

    ProjectText result;
    // Any positional lines beyond LineCount are dropped.
    result.lines = all.mid(0, std::min<qsizetype>(sectionStart, LineCount));
    if (sectionStart < all.size())
        result.sections.setText(all.mid(sectionStart).join(u'\n'));
    return result;
}

} // namespace project
