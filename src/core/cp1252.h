#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Windows-1252, the code page of every file and database text the program shares
// with systems running the original Windows installations.
namespace core::cp1252 {

QString decode(const QByteArray &bytes);

// Nothing is dropped: a character the code page cannot hold makes the whole
// conversion fail and is reported through `badChar`.
std::optional<QByteArray> encode(const QString &text, QChar *badChar = nullptr);

} // namespace core::cp1252
