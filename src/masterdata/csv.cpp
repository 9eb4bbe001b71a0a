/*
 * Converts between rows of strings and the semicolon-separated bytes described in csv.h. format
 * protects and quotes each field and joins rows with CR LF. parse decodes the bytes and walks them
 * character by character with a small quote state machine. records checks the header row and
 * brings the remaining rows to the header's width. Both sides use the same formulaLike pattern, so
 * the apostrophe that format adds is exactly the one parse removes.
 */
#include "masterdata/csv.h"

#include "core/cp1252.h"
#include "masterdata/sqlitedb.h"

#include <QRegularExpression>
#include <QStringDecoder>

namespace masterdata::csv {

namespace {

// A cell a spreadsheet would run as a formula: one starting with = + - @, a tab or a CR,
// after any apostrophes. Such a cell is written with one more apostrophe in front (the
// common defence), which reading takes off again, so every text comes back unchanged.
const QRegularExpression &formulaLike()
{
    // Leading apostrophes are part of the match, so the protection nests: "=A1" is written "'=A1"
    // and "'=A1" is written "''=A1", and reading strips one apostrophe from each. "'abc" matches
    // nothing and passes unchanged both ways.
    static const QRegularExpression pattern(QStringLiteral("^'*[=+\\-@\t\r]"));
    return pattern;
}

QString field(QString text)
{
    if (formulaLike().match(text).hasMatch())
        text.prepend(u'\'');
    // Only a separator, a quote or a line break forces quoting, and inner quotes are doubled, so
    // a"b becomes "a""b".
    if (!text.contains(u';') && !text.contains(u'"') && !text.contains(u'\n') && !text.contains(u'\r'))
        return text;
    QString quoted = text;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QString decode(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    // Any invalid UTF-8 sequence switches the whole buffer to Windows-1252. The mark is removed
    // only after decoding.
    if (utf8.hasError())
        text = core::cp1252::decode(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

} // namespace

QByteArray format(const std::vector<QStringList> &rows)
{
    QString text;
    for (const QStringList &row : rows) {
        QStringList fields;
        for (const QString &value : row)
            fields << field(value);
        text += fields.join(u';') + QStringLiteral("\r\n");
    }
    // The mark goes in front of the encoded text so a spreadsheet recognises it as UTF-8.
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

std::vector<QStringList> parse(const QByteArray &bytes)
{
    const QString text = decode(bytes);
    std::vector<QStringList> rows;
    QStringList row;
    QString value;
    bool quoted = false;
    int line = 1;
    int quoteLine = 0;
    const auto endField = [&] {
        if (value.startsWith(u'\'') && formulaLike().match(value.mid(1)).hasMatch())
            value.remove(0, 1);
        row << value;
        value.clear();
    };
    const auto endRow = [&] {
        endField();
        // A row holding one empty field is a blank line and is skipped, and so is a row holding
        // only "".
        if (!(row.size() == 1 && row.front().isEmpty()))
            rows.push_back(row);
        row.clear();
    };
    // A quote only opens a field and closes it; anywhere else the file is not what it seems,
    // and guessing would import a changed text.
    bool closed = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // closed is set only by the quote that ends a quoted field and is cleared on the next
        // character, so "ab"c fails here while "ab";c passes.
        if (closed && c != u';' && c != u'\n' && c != u'\r')
            throw DatabaseError(
                QStringLiteral("Zeile %1: Nach einem schließenden Anführungszeichen folgt weiterer Text.")
                    .arg(line));
        closed = false;
        if (quoted) {
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
                value += c;
                ++i;
            } else if (c == u'"') {
                quoted = false;
                closed = true;
            } else {
                if (c == u'\n')
                    ++line;
                value += c;
            }
        } else if (c == u'"') {
            // Any character before the quote, a space included, makes it a quote in the middle of
            // a field.
            if (!value.isEmpty())
                throw DatabaseError(
                    QStringLiteral("Zeile %1: Ein Anführungszeichen steht mitten im Feld.").arg(line));
            quoted = true;
            quoteLine = line;
        } else if (c == u';') {
            endField();
        } else if (c == u'\n') {
            endRow();
            ++line;
        } else if (c != u'\r') {
            value += c;
        }
    }
    if (quoted)
        throw DatabaseError(
            QStringLiteral("Zeile %1: Ein Anführungszeichen wird nicht geschlossen.").arg(quoteLine));
    // A last line without a line break is still kept. After a final newline both value and row are
    // empty, so no empty row is added.
    if (!value.isEmpty() || !row.isEmpty())
        endRow();
    return rows;
}

std::vector<QStringList> records(const QByteArray &bytes, const QStringList &header)
{
    std::vector<QStringList> rows = parse(bytes);
    const auto matches = [&header](const QStringList &row) {
        if (row.size() != header.size())
            return false;
        for (qsizetype i = 0; i < header.size(); ++i) {
            if (row[i].trimmed().compare(header[i], Qt::CaseInsensitive) != 0)
                return false;
        }
        return true;
    };
    if (rows.empty() || !matches(rows.front()))
        throw DatabaseError(QStringLiteral("Die Datei beginnt nicht mit der erwarteten Kopfzeile:\n%1")
                                .arg(header.join(u';')));
    rows.erase(rows.begin());
    // Record numbers count from 1 after the header and leave out blank lines, so they can differ
    // from file line numbers.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].size() > header.size())
            throw DatabaseError(
                QStringLiteral("Datensatz %1: mehr als %2 Spalten.").arg(i + 1).arg(header.size()));
        while (rows[i].size() < header.size())
            rows[i] << QString();
        for (QString &value : rows[i])
            value = value.trimmed();
    }
    return rows;
}

} // namespace masterdata::csv
