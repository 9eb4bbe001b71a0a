#pragma once

#include "core/inifile.h"

#include <QByteArray>
#include <QString>

#include <array>

namespace core::settings {

inline const QString UserFileName = QStringLiteral("Sepira4040.ini");
inline const QString MachineFileName = QStringLiteral("ProductIDSepiro4040.ini");

struct SketchLocation {
    const char *key;
    const char *file;
};
// The 40 sketch variants and their template files, in file order.
extern const std::array<SketchLocation, 40> SketchLocations;

// First index of the remembered texts of free-text section n (1..17).
int freeTextFirstKey(int section);
QString freeTextSection(int section);

// The default files as a first start writes them.
core::IniFile defaultUserFile(const QString &path);
core::IniFile defaultMachineFile(const QString &path, const QString &photoFolder);

// Makes sure a settings file can be read: writes `defaults` when the file is missing,
// or when it is not usable (empty, unreadable, foreign), after keeping the damaged
// file beside it as "<name>.defekt". `notice` tells the user about a damaged file.
struct PreparedFile {
    core::WriteResult written;
    QString notice;
};
PreparedFile prepareFile(const core::IniFile &defaults);

// Rewrites the old "Skizzen\" locations as "SkizzenFA\"; false when nothing was to do.
bool migrateSketchLocations(core::IniFile &userFile);

} // namespace core::settings
