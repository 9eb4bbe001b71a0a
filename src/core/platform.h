#pragma once

#include <QString>

// What the program asks of the operating system, answered for Linux: the three
// shell folders from the XDG roots, the system name, the program folder and
// version, and which viewers are present.
namespace core::platform {

inline constexpr int CsidlAppData = 26;
inline constexpr int CsidlCommonAppData = 35;
inline constexpr int CsidlCommonDocuments = 46;

// The path of a shell folder, without trailing separator; empty for an unknown number.
QString specialFolder(int csidl);

struct VersionRecord {
    enum class Platform { Windows9x, WindowsNT, Other };
    Platform platform = Platform::Other;
    int major = 0;
    int minor = 0;
    QString servicePack;
    bool valid = false;
};

// "Win95" .. "Windows 10" or "Unknown", by the rules the settings folders depend on.
QString osName(const VersionRecord &version);
bool isSupported(const QString &osName);
// This host, reported as a supported system (it takes the non-XP branch).
VersionRecord hostVersion();
// The real distribution name, for the info window.
QString distributionName();

// Installed data folder (templates, SkizzenFA, Anlagen, Skins) with trailing "/".
// SEPIRO_PROGRAM_FOLDER overrides it.
QString programFolder();
QString programVersion();

bool pdfViewAvailable();
// The name of the program the desktop opens .docx files with, empty when none is
// registered. Asks xdg-mime, so it may take a moment: not for the start-up path.
QString docxApplication();
// The (German, if given) name of a desktop entry file; the fallback when it has none.
QString desktopEntryName(const QString &desktopFile, const QString &fallback);

// A stored path such as "SkizzenFA\Deckel.doc" as a path of this system.
QString nativePath(const QString &storedPath);
// Joins folder and name with exactly one separator.
QString joinPath(const QString &folder, const QString &name);

} // namespace core::platform
