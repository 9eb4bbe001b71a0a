/*
 * Holds a Windows-1252 settings file as its text lines, so saving reproduces comments, order and
 * spacing. Lookups go through an index of the first line of each section and key, folded for
 * case-insensitive matching and built on first use; setValue keeps it current when it only appends
 * and drops it when lines shift. write() reloads from disk, changes one value and saves.
 */
#include "core/inifile.h"

#include "core/cp1252.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace core {

namespace {

bool isSectionHeader(const QString &line, QString *name = nullptr)
{
    const QString t = line.trimmed();
    if (!t.startsWith(u'['))
        return false;
    const int close = t.indexOf(u']');
    if (close < 0)
        return false;
    if (name)
        *name = t.mid(1, close - 1).trimmed();
    return true;
}

QString unquote(QString value)
{
    value = value.trimmed();
    // Only a matching pair of quotes is stripped: "'a b'" becomes "a b", while "'a" stays as is.
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') &&
        value.back() == value.front())
        return value.mid(1, value.size() - 2);
    return value;
}

} // namespace

IniFile::IniFile(QString path)
    : m_path(std::move(path))
{
    reload();
}

bool IniFile::exists() const
{
    return QFileInfo::exists(m_path);
}

void IniFile::reload()
{
    // Settings files hold a few kilobytes; anything near this size is not one of ours.
    constexpr qint64 MaxSize = 16 * 1024 * 1024;
    m_lines.clear();
    m_usable = false;
    if (m_path.isEmpty())
        return;
    QFile file(m_path);
    // An unreadable or oversized file leaves no lines and the object unusable.
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxSize)
        return;
    parse(file.read(MaxSize));
}

void IniFile::parse(const QByteArray &bytes)
{
    setText(cp1252::decode(bytes));
}

void IniFile::setText(const QString &text)
{
    QString normalised = text;
    normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    m_lines = normalised.split(u'\n');
    m_index.reset();
    // Drops the empty piece after a final line break, so save() does not add a blank line each
    // time.
    if (!m_lines.isEmpty() && m_lines.back().isEmpty())
        m_lines.removeLast();
    // A file counts as usable only when it has at least one section header.
    m_usable = std::any_of(m_lines.cbegin(), m_lines.cend(),
                           [](const QString &line) { return isSectionHeader(line); });
}

const IniFile::Index &IniFile::index() const
{
    if (m_index)
        return *m_index;
    Index index;
    QString section; // folded name of the section the lines belong to, while it is its first block
    bool inFirstBlock = false;
    QString name;
    for (int i = 0; i < m_lines.size(); ++i) {
        const QString &line = m_lines[i];
        if (isSectionHeader(line, &name)) {
            index.lastHeader = i;
            section = name.toCaseFolded();
            // A section repeated later in the file keeps its first line; keys in its later blocks
            // are not indexed.
            inFirstBlock = !index.sections.contains(section);
            if (inFirstBlock)
                index.sections.insert(section, i);
            continue;
        }
        const int eq = line.indexOf(u'=');
        // Lines without '=' and lines starting with it carry no key.
        if (!inFirstBlock || eq <= 0)
            continue;
        const QString key = section + u'\n' + line.left(eq).trimmed().toCaseFolded();
        // On a duplicate key the first line wins.
        if (!index.keys.contains(key))
            index.keys.insert(key, i);
    }
    m_index = std::move(index);
    return *m_index;
}

int IniFile::sectionLine(const QString &section) const
{
    return index().sections.value(section.toCaseFolded(), -1);
}

int IniFile::keyLine(const QString &section, const QString &key) const
{
    return index().keys.value(section.toCaseFolded() + u'\n' + key.toCaseFolded(), -1);
}

QString IniFile::value(const QString &section, const QString &key, const QString &defaultValue) const
{
    const int k = keyLine(section, key);
    if (k < 0)
        return defaultValue;
    const QString &line = m_lines[k];
    return unquote(line.mid(line.indexOf(u'=') + 1));
}

int IniFile::intValue(const QString &section, const QString &key, int defaultValue) const
{
    bool ok = false;
    // A missing key reads as an empty string, which fails the conversion and yields the default.
    const int v = value(section, key).toInt(&ok);
    return ok ? v : defaultValue;
}

bool IniFile::hasSection(const QString &section) const
{
    return sectionLine(section) >= 0;
}

bool IniFile::hasKey(const QString &section, const QString &key) const
{
    return keyLine(section, key) >= 0;
}

void IniFile::setValue(const QString &section, const QString &key, const QString &value)
{
    const QString line = key + u'=' + value;
    const int s = sectionLine(section);
    const int k = keyLine(section, key);
    if (k >= 0) {
        // Line numbers do not change, so the index stays valid.
        m_lines[k] = line;
        return;
    }
    // Appending keeps every line number, so the index grows instead of being built again:
    // writing a whole file key by key stays linear.
    Index &index = *m_index;
    const QString folded = section.toCaseFolded() + u'\n' + key.toCaseFolded();
    if (s < 0) {
        m_lines << u'[' + section + u']' << line;
        index.lastHeader = static_cast<int>(m_lines.size()) - 2;
        index.sections.insert(section.toCaseFolded(), index.lastHeader);
        index.keys.insert(folded, static_cast<int>(m_lines.size()) - 1);
        return;
    }
    // The section is the file's last and ends in a non-blank line, so its key can go at the very
    // end.
    if (s == index.lastHeader && !m_lines.back().trimmed().isEmpty()) {
        m_lines << line;
        index.keys.insert(folded, static_cast<int>(m_lines.size()) - 1);
        return;
    }
    // After the section's last non-blank line, so blank separators stay between sections.
    int insertAt = s + 1;
    for (int i = s + 1; i < m_lines.size() && !isSectionHeader(m_lines[i]); ++i) {
        if (!m_lines[i].trimmed().isEmpty())
            insertAt = i + 1;
    }
    m_lines.insert(insertAt, line);
    // Inserting shifts every later line number; the index is rebuilt on the next lookup.
    m_index.reset();
}

WriteResult IniFile::save() const
{
    QString text = m_lines.join(QStringLiteral("\r\n"));
    // Every line, the last included, ends in CRLF.
    text += QStringLiteral("\r\n");
    QChar bad;
    const auto bytes = cp1252::encode(text, &bad);
    if (!bytes) {
        return {false,
                QStringLiteral(
                    "Das Zeichen \"%1\" kann in der Einstellungsdatei \"%2\" nicht gespeichert werden.")
                    .arg(bad, m_path)};
    }
    return writeFileAtomically(m_path, *bytes);
}

WriteResult IniFile::write(const QString &section, const QString &key, const QString &value)
{
    // Discards edits not yet saved and starts from the file as it is on disk.
    reload();
    setValue(section, key, value);
    return save();
}

} // namespace core
