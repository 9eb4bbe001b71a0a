/*
 * Runs the command-line fill: each line of a UTF-8 values file becomes a deferred operation on a
 * document made from the template. Lines are parsed first, then all are applied in file order.
 * Errors from decoding, parsing and applying are collected rather than stopping the run, each
 * prefixed with the values file and line number. The output is written only when no error
 * occurred. The result is 0 on success, 1 on any error and 2 on a wrong argument count.
 */
#include "documents/fill.h"

#include "documents/docxdocument.h"
#include "documents/docxerror.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <functional>
#include <vector>

namespace documents {

namespace {

// The line number is kept so errors raised later, while applying, can still point to their line.
struct Line {
    int number = 0;
    std::function<void(Document &)> apply;
};

// Turns one line of the values file into an operation; throws DocxError for a malformed line.
Line parse(const QString &text, int number, const QDir &base)
{
    // A line starting with '-' removes the bookmark's range; the rest of the line, trimmed, is the
    // bookmark name.
    if (text.startsWith(u'-')) {
        const QString bookmark = text.mid(1).trimmed();
        return {number, [bookmark](Document &d) { d.removeBookmarkRange(bookmark); }};
    }
    const qsizetype equals = text.indexOf(u'=');
    const QString name = text.left(equals).trimmed();
    // equals is -1 when there is no '=', and 0 for a line starting with '='; both are rejected.
    if (equals <= 0 || name.isEmpty())
        throw DocxError(DocxError::Kind::Field, QStringLiteral("erwartet Name=Wert oder -Name"));
    // The value is not trimmed, so leading and trailing spaces are part of a text value.
    const QString value = text.mid(equals + 1);
    // Only these three exact values set a checkbox, so "[x] " with a trailing space is written as
    // text.
    if (value == QLatin1String("[x]") || value == QLatin1String("[X]") || value == QLatin1String("[ ]")) {
        const bool checked = value != QLatin1String("[ ]");
        return {number, [name, checked](Document &d) { d.setCheckBox(name, checked); }};
    }
    if (value.startsWith(u'@')) {
        // Relative paths are resolved against the values file's folder, not the working directory.
        const QString file = base.absoluteFilePath(value.mid(1).trimmed());
        return {number, [name, file](Document &d) { d.insertPicture(name, file); }};
    }
    if (value.startsWith(u'<')) {
        const QString file = base.absoluteFilePath(value.mid(1).trimmed());
        return {number, [name, file](Document &d) { d.insertDocument(name, file); }};
    }
    QString content = value;
    // Only the two-character sequence backslash-n becomes a line break; other backslashes stay as
    // they are.
    content.replace(QLatin1String("\\n"), QLatin1String("\n"));
    return {number, [name, content](Document &d) { d.setText(name, content); }};
}

// CR LF, LF and a lone CR each end a line, so files from any system read alike.
QList<QByteArray> splitLines(const QByteArray &bytes)
{
    QList<QByteArray> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n')
            continue;
        lines.push_back(bytes.mid(start, i - start));
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < bytes.size())
        lines.push_back(bytes.mid(start));
    return lines;
}

} // namespace

int runFill(const QStringList &arguments, QTextStream &err)
{
    QStringList args = arguments;
    // The leading "--fill" is optional, so the argument list may come with or without it.
    if (!args.isEmpty() && args.first() == QLatin1String("--fill"))
        args.removeFirst();
    if (args.size() != 3) {
        err << "Aufruf: sepiro4040 --fill VORLAGE.docx WERTE.txt AUSGABE.docx\n";
        return 2;
    }
    const QString &valuesPath = args[1];
    QFile values(valuesPath);
    if (!values.open(QIODevice::ReadOnly)) {
        err << QStringLiteral("%1: %2\n").arg(valuesPath, values.errorString());
        return 1;
    }
    const QDir base = QFileInfo(valuesPath).absoluteDir();
    std::vector<Line> lines;
    std::vector<QString> errors;
    const QList<QByteArray> texts = splitLines(values.readAll());
    for (int i = 0; i < texts.size(); ++i) {
        // A fresh decoder for each line keeps one bad line from affecting the next and reports its
        // own number.
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString text = utf8(texts[i]);
        if (utf8.hasError()) {
            errors.push_back(QStringLiteral("%1:%2: kein gültiges UTF-8").arg(valuesPath).arg(i + 1));
            continue;
        }
        // Blank lines and lines starting with '#' are skipped, but still count toward the numbers
        // in messages.
        if (text.trimmed().isEmpty() || text.startsWith(u'#'))
            continue;
        try {
            lines.push_back(parse(text, i + 1, base));
        } catch (const DocxError &error) {
            errors.push_back(QStringLiteral("%1:%2: %3").arg(valuesPath).arg(i + 1).arg(error.message()));
        }
    }
    // The template is opened even after parse errors, so one run reports both bad lines and
    // failing operations. A failing operation does not stop the ones after it.
    try {
        Document document = Document::fromTemplate(args[0]);
        for (const Line &line : lines) {
            try {
                line.apply(document);
            } catch (const DocxError &error) {
                errors.push_back(
                    QStringLiteral("%1:%2: %3").arg(valuesPath).arg(line.number).arg(error.message()));
            } catch (const std::exception &error) {
                errors.push_back(QStringLiteral("%1:%2: %3")
                                     .arg(valuesPath)
                                     .arg(line.number)
                                     .arg(unexpectedError(error, args[0]).message()));
            }
        }
        // Any error, including one from parsing, means no output file is written.
        if (errors.empty())
            document.save(args[2]);
    } catch (const DocxError &error) {
        errors.push_back(error.message());
    } catch (const std::exception &error) {
        errors.push_back(unexpectedError(error, args[0]).message());
    }
    for (const QString &error : errors)
        err << error << '\n';
    err.flush();
    return errors.empty() ? 0 : 1;
}

} // namespace documents
