#pragma once

#include "core/inifile.h"
#include "inspection/projectstate.h"

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The bytes of a project file: Windows-1252, CR LF after every line, the positional
// values first, the ini sections after them.
namespace project {

// A line break inside a value (the remarks memos) is stored as a vertical tab, the
// character Word uses for a manual line break. Nothing the user types produces it,
// so every value keeps to one line and the positional lines never shift.
QString encodeBreaks(const QString &value);
QString decodeBreaks(const QString &line);

struct EncodeFailure {
    int line = 0;   // 1-based positional line, 0 for a section entry
    int entry = -1; // index into the section entries
    QChar character;
};

struct Encoded {
    QByteArray bytes;
    std::optional<EncodeFailure> failure;
};

// Writes the positional values (line breaks already encoded) and then the sections in
// the given order; nothing is produced when a character cannot be stored.
Encoded encodeProject(const QStringList &lines, const std::vector<inspection::SectionEntry> &sections);

// A file read back: the positional block and the sections that follow it.
struct ProjectText {
    QStringList lines; // at most LineCount values, line breaks decoded by the caller
    core::IniFile sections{QString()};
};

// The sections are only read after the positional block, so a value that looks like
// "[Fotos]" or "Items=3" stays a value. The block ends at line 401, or earlier in an
// older file at the first section header from which on every line is ini syntax.
ProjectText decodeProject(const QByteArray &bytes);

} // namespace project
