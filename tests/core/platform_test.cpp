/*
 * Tests the platform helpers. A version record, made of platform, major and minor numbers, an
 * extra string and a flag, is mapped to an OS name, and isSupported checks that name. Other tests
 * cover the config folder read from XDG_CONFIG_HOME, path joining that turns backslashes into
 * slashes, and reading the German name from a desktop entry file.
 */
#include "core/platform.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace core::platform;
using P = VersionRecord::Platform;

struct OsCase {
    VersionRecord version;
    const char *name;
};

class OsName : public testing::TestWithParam<OsCase> {};

TEST_P(OsName, FollowsTheVersionRules)
{
    EXPECT_EQ(osName(GetParam().version), QString::fromUtf8(GetParam().name));
}

// On the 9x platform, 4.10 with the string " A" expects the second-edition name, and an empty
// string the plain one. On NT, 5.0 gives Unknown, and so does any record whose last flag is false,
// as does any other platform.
INSTANTIATE_TEST_SUITE_P(Table, OsName,
                         testing::Values(OsCase{{P::Windows9x, 4, 0, {}, true}, "Win95"},
                                         OsCase{{P::Windows9x, 4, 10, " A", true}, "Win98SE"},
                                         OsCase{{P::Windows9x, 4, 10, "", true}, "Win98"},
                                         OsCase{{P::Windows9x, 4, 90, {}, true}, "WinME"},
                                         OsCase{{P::WindowsNT, 5, 1, {}, true}, "WinXP"},
                                         OsCase{{P::WindowsNT, 6, 0, {}, true}, "WinVista"},
                                         OsCase{{P::WindowsNT, 6, 1, {}, true}, "Win7"},
                                         OsCase{{P::WindowsNT, 6, 2, {}, true}, "Windows 8"},
                                         OsCase{{P::WindowsNT, 6, 3, {}, true}, "Windows 8.1"},
                                         OsCase{{P::WindowsNT, 10, 0, {}, true}, "Windows 10"},
                                         OsCase{{P::WindowsNT, 5, 0, {}, true}, "Unknown"},
                                         OsCase{{P::WindowsNT, 10, 0, {}, false}, "Unknown"},
                                         OsCase{{P::Other, 10, 0, {}, true}, "Unknown"}));

TEST(Platform, HostIsSupportedAndFoldersFollowXdg)
{
    // The host's own name must be supported, while Unknown must be rejected.
    EXPECT_TRUE(isSupported(osName(hostVersion())));
    EXPECT_FALSE(isSupported(QStringLiteral("Unknown")));
    // qputenv changes the environment for the rest of the process. The trailing slash is expected
    // to be stripped from the folder.
    qputenv("XDG_CONFIG_HOME", "/tmp/xdg-config/");
    EXPECT_EQ(specialFolder(CsidlAppData), QStringLiteral("/tmp/xdg-config"));
    // A leading backslash in the second part must not double the separator after the first part's
    // slash.
    EXPECT_EQ(joinPath(QStringLiteral("/a/"), QStringLiteral("\\SkizzenFA\\Deckel.doc")),
              QStringLiteral("/a/SkizzenFA/Deckel.doc"));
}

TEST(Platform, DesktopEntryNamePrefersGermanAndFallsBackToTheId)
{
    QTemporaryDir dir;
    const QString entry = dir.filePath(QStringLiteral("writer.desktop"));
    QFile file(entry);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Name[de] wins over Name, and the Name in the action group must not be picked up.
    file.write("[Desktop Entry]\nName=Writer\nName[de]=Textverarbeitung\n[Desktop Action New]\nName=Neu\n");
    file.close();
    EXPECT_EQ(desktopEntryName(entry, QStringLiteral("id")), QStringLiteral("Textverarbeitung"));
    // A missing file falls back to the given id.
    EXPECT_EQ(desktopEntryName(dir.filePath(QStringLiteral("fehlt.desktop")), QStringLiteral("id")),
              QStringLiteral("id"));
}
