#pragma once

#include "core/textfile.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

namespace core {

// A settings file with the semantics of the Windows profile functions: section
// and key lookup ignore case, a missing key yields the caller's default, values
// are trimmed and lose one pair of enclosing quotes, a write replaces or appends
// one key and keeps every other line, a new section goes to the end. Text is
// Windows-1252 with CR LF, so files move between the program's installations.
class IniFile {
public:
    explicit IniFile(QString path);

    const QString &path() const { return m_path; }
    bool exists() const;

    // Reads the file again; a missing, unreadable or oversized file reads as empty.
    void reload();
    // Takes the lines from text instead of the file (a project file's sections).
    void setText(const QString &text);
    // Takes the lines from a file's bytes, as reload() does.
    void parse(const QByteArray &bytes);
    // False when the file cannot be read, is larger than any settings file, or holds no
    // section: an empty file or a foreign one, which must not count as settings.
    bool isUsable() const { return m_usable; }

    QString value(const QString &section, const QString &key, const QString &defaultValue = {}) const;
    // A value that is not a whole number yields the default, as GetPrivateProfileInt does for a missing key.
    int intValue(const QString &section, const QString &key, int defaultValue) const;
    bool hasSection(const QString &section) const;
    bool hasKey(const QString &section, const QString &key) const;

    // Changes the lines in memory; save() writes them.
    void setValue(const QString &section, const QString &key, const QString &value);
    WriteResult save() const;

    // One profile write: set the key and write the file at once.
    WriteResult write(const QString &section, const QString &key, const QString &value);

    QString text() const { return m_lines.join(QStringLiteral("\r\n")); }

private:
    // Where each section and each of its keys first stands, built at the first lookup after a
    // change: reading n keys costs one pass over the file, not one pass per key.
    struct Index {
        QHash<QString, int> sections; // folded name -> header line
        QHash<QString, int> keys;     // folded section, '\n', folded key -> line
        int lastHeader = -1;          // the file's last section header, of whatever name
    };
    const Index &index() const;
    int sectionLine(const QString &section) const;
    int keyLine(const QString &section, const QString &key) const;

    QString m_path;
    QStringList m_lines;
    bool m_usable = false;
    mutable std::optional<Index> m_index;
};

} // namespace core
