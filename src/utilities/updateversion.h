#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>

// The version numbers and files of the online update.
namespace utilities::update {

// major, minor, release, build.
struct Version {
    std::array<int, 4> parts{};
    QString dotted() const;
    auto operator<=>(const Version &) const = default;
};

// The program's own version ("2.1.0" or "2.1.0.5"); missing parts are 0.
Version installedVersion(const QString &programVersion);

// The version a server's log file announces: the compact form ("2106", the
// first three digits one part each, the rest the build) or the dotted form
// ("2.1.0.12"), which two-digit parts need. Nothing for anything else.
std::optional<Version> serverVersion(const QString &logText);

// The package the log file offers for a version, from a line in the format of
// sha256sum: 64 hex digits, blanks, "Sepiro_4040_Setup_" + dotted version + ".deb"
// or ".AppImage". Nothing when the log file names none.
struct Package {
    QByteArray sha256; // lower-case hex
    QString fileName;
    QString extension() const; // ".deb" or ".AppImage"
};
std::optional<Package> offeredPackage(const QString &logText, const Version &version);

inline const QStringList PackageExtensions = {QStringLiteral(".deb"), QStringLiteral(".AppImage")};

} // namespace utilities::update
