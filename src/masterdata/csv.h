#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

// The exchange format German spreadsheets read and write: fields separated by
// semicolons, quoted with double quotes when needed, CR LF line ends, UTF-8 with
// a byte-order mark so the spreadsheet recognises it. A text a spreadsheet would run as a
// formula (= + - @ first) is written behind an apostrophe and read back without it.
namespace masterdata::csv {

QByteArray format(const std::vector<QStringList> &rows);

// UTF-8 with or without mark; text that is not UTF-8 is read as Windows-1252, as a
// spreadsheet saving "CSV" writes it. Throws DatabaseError for an unclosed quote.
std::vector<QStringList> parse(const QByteArray &bytes);

// The rows after a header that must match `header` (case-insensitive), each padded
// to its width; throws DatabaseError naming the line that does not fit.
std::vector<QStringList> records(const QByteArray &bytes, const QStringList &header);

} // namespace masterdata::csv
