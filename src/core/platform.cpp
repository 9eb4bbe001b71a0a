/*
 * Answers the program's operating-system questions on Linux. Shell folder numbers map to folders
 * under the XDG variables or to Qt's standard Documents location. Version records map to fixed
 * system names, and stored backslash paths become slash paths. hostVersion reports NT 10.0, so
 * osName gives "Windows 10" and isSupported accepts it. docxApplication asks xdg-mime for the
 * default .docx handler and passes the desktop file it finds to desktopEntryName, which reads its
 * display name. The functions keep no state of their own.
 */
#include "core/platform.h"

#include "core/version.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QSysInfo>

namespace core::platform {

namespace {

QString withoutTrailingSeparator(QString path)
{
    // Keeps a lone "/" so the root folder stays a path; "/home/u//" becomes "/home/u".
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    return path;
}

QString homeRelative(const char *variable, const QString &fallback)
{
    const QString value = qEnvironmentVariable(variable);
    // An unset variable and an empty one both fall back to the home-relative folder, e.g. no
    // XDG_CONFIG_HOME gives the home folder plus "/.config".
    if (!value.isEmpty())
        return value;
    return QDir::homePath() + u'/' + fallback;
}

} // namespace

QString specialFolder(int csidl)
{
    switch (csidl) {
    case CsidlAppData:
        return withoutTrailingSeparator(homeRelative("XDG_CONFIG_HOME", QStringLiteral(".config")));
    case CsidlCommonAppData:
        return withoutTrailingSeparator(homeRelative("XDG_DATA_HOME", QStringLiteral(".local/share")));
    case CsidlCommonDocuments:
        return withoutTrailingSeparator(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    // Any other number yields an empty string, which callers must treat as an unknown folder.
    default: return {};
    }
}

QString osName(const VersionRecord &v)
{
    using P = VersionRecord::Platform;
    if (!v.valid)
        return QStringLiteral("Unknown");
    // Only 9x with major version 4 gets a 9x name; minor 10 is Win98SE when the service pack's
    // second character is 'A', e.g. " A", and plain Win98 otherwise.
    if (v.platform == P::Windows9x && v.major == 4) {
        switch (v.minor) {
        case 0: return QStringLiteral("Win95");
        case 10:
            return v.servicePack.size() >= 2 && v.servicePack[1] == u'A' ? QStringLiteral("Win98SE")
                                                                         : QStringLiteral("Win98");
        case 90: return QStringLiteral("WinME");
        default: break;
        }
    }
    if (v.platform == P::WindowsNT) {
        // Folds major and minor into one number: 6.1 gives 601 (Win7) and 10.0 gives 1000; 5.2
        // gives 502, which matches no case and falls through to "Unknown".
        const int version = v.major * 100 + v.minor;
        switch (version) {
        case 501: return QStringLiteral("WinXP");
        case 600: return QStringLiteral("WinVista");
        case 601: return QStringLiteral("Win7");
        case 602: return QStringLiteral("Windows 8");
        case 603: return QStringLiteral("Windows 8.1");
        case 1000: return QStringLiteral("Windows 10");
        default: break;
        }
    }
    return QStringLiteral("Unknown");
}

bool isSupported(const QString &name)
{
    // The 9x names and "Unknown" are not in this list, so isSupported rejects them.
    static const QStringList supported = {QStringLiteral("WinXP"),       QStringLiteral("WinVista"),
                                          QStringLiteral("Win7"),        QStringLiteral("Windows 8"),
                                          QStringLiteral("Windows 8.1"), QStringLiteral("Windows 10")};
    return supported.contains(name);
}

VersionRecord hostVersion()
{
    // Field order follows VersionRecord: platform, major, minor, servicePack, valid.
    return {VersionRecord::Platform::WindowsNT, 10, 0, {}, true};
}

QString distributionName()
{
    return QSysInfo::prettyProductName();
}

QString programFolder()
{
    // A set variable is used as given, without cleanPath; only a trailing slash is added.
    QString folder = qEnvironmentVariable("SEPIRO_PROGRAM_FOLDER");
    if (folder.isEmpty()) {
        // Without an application object the current folder is used in place of the executable's
        // folder; a binary in /usr/bin gives /usr/share/sepiro4040/.
        const QString appDir =
            QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
        folder = QDir::cleanPath(appDir + QStringLiteral("/../share/sepiro4040"));
    }
    // Callers append file names directly, so the result always ends in "/".
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

QString programVersion()
{
    return QStringLiteral(SEPIRO_VERSION);
}

bool pdfViewAvailable()
{
    return true; // Qt PDF is linked into the program
}

QString docxApplication()
{
    QProcess xdgMime;
    xdgMime.start(
        QStringLiteral("xdg-mime"),
        {QStringLiteral("query"), QStringLiteral("default"),
         QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.document")});
    // xdg-mime gets two seconds; a timeout, a crash or a nonzero exit all read as no registered
    // program.
    if (!xdgMime.waitForFinished(2000) || xdgMime.exitStatus() != QProcess::NormalExit ||
        xdgMime.exitCode() != 0)
        return {};
    const QString desktopId = QString::fromLocal8Bit(xdgMime.readAllStandardOutput()).trimmed();
    if (desktopId.isEmpty())
        return {};
    // When the desktop file is not found, locate returns an empty path and desktopEntryName falls
    // back to the desktop id itself.
    return desktopEntryName(QStandardPaths::locate(QStandardPaths::ApplicationsLocation, desktopId),
                            desktopId);
}

QString desktopEntryName(const QString &desktopFile, const QString &fallback)
{
    QFile file(desktopFile);
    // Files over 1 MiB are not read; like a missing file they yield the fallback.
    if (desktopFile.isEmpty() || !file.open(QIODevice::ReadOnly) || file.size() > 1024 * 1024)
        return fallback;
    QString plain;
    QString german;
    bool inEntry = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        // Each group header resets inEntry, so Name keys of other groups are ignored; within the
        // entry a later Name line replaces an earlier one.
        if (line.startsWith(u'['))
            inEntry = line == u"[Desktop Entry]";
        else if (inEntry && line.startsWith(QStringLiteral("Name=")))
            plain = line.mid(5).trimmed();
        else if (inEntry && line.startsWith(QStringLiteral("Name[de]=")))
            german = line.mid(9).trimmed();
    }
    // The German name wins over the plain one: Name=Writer with Name[de]=Schreiber yields
    // "Schreiber".
    if (!german.isEmpty())
        return german;
    return plain.isEmpty() ? fallback : plain;
}

QString nativePath(const QString &storedPath)
{
    QString path = storedPath;
    // Only backslashes change: "SkizzenFA\Deckel.doc" becomes "SkizzenFA/Deckel.doc".
    return path.replace(u'\\', u'/');
}

QString joinPath(const QString &folder, const QString &name)
{
    QString f = nativePath(folder);
    QString n = nativePath(name);
    // Trailing slashes of the folder and leading slashes of the name are dropped before one "/" is
    // put between them: "x\" and "\y" give "x/y".
    while (f.endsWith(u'/') && f.size() > 1)
        f.chop(1);
    while (n.startsWith(u'/'))
        n.remove(0, 1);
    // An empty folder yields the name alone, without a leading separator.
    if (f.isEmpty())
        return n;
    return f + u'/' + n;
}

} // namespace core::platform
