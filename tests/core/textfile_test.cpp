/*
 * Tests atomic file writing and copying. After any failure the old file must stay intact and no
 * extra file may remain, and the German error text must name the path and the reason. Faults are
 * injected per step through writefaults and cleared by a scope guard, while one test makes the
 * kernel refuse a write through a real file-size limit. Copies report progress in pieces and must
 * fail the same way.
 */
#include "core/textfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace core;

namespace {

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Arms one injected error for a step and resets it when the scope ends, including early returns
// from failed ASSERTs, so faults cannot leak into later tests.
struct FaultGuard {
    FaultGuard(writefaults::Step step, int error) { writefaults::inject(step, error); }
    ~FaultGuard() { writefaults::reset(); }
};

// name becomes the test name suffix, and reason is the phrase the error text must contain.
struct FailureCase {
    const char *name;
    writefaults::Step step;
    int error;
    const char *reason;
};

class FailedWrite : public ::testing::TestWithParam<FailureCase> {};

} // namespace

TEST(WriteFileAtomically, ReplacesTheFileAndLeavesNoTemporaryFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bericht.ini"));
    ASSERT_TRUE(writeFileAtomically(path, "alt").ok);
    const WriteResult result = writeFileAtomically(path, "neu");
    EXPECT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_EQ(readAll(path), QByteArray("neu"));
    // Hidden files are listed too, so a leftover dot-named temporary file would also fail this
    // check.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("bericht.ini")});
}

TEST_P(FailedWrite, KeepsTheOldFileAndNamesFileAndReason)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Sepira4040.ini"));
    ASSERT_TRUE(writeFileAtomically(path, "gute Daten").ok);
    WriteResult result;
    {
        // The guard's scope closes before the checks, so the reads below run with no faults armed.
        FaultGuard fault(GetParam().step, GetParam().error);
        result = writeFileAtomically(path, QByteArray(20000, 'x'));
    }
    EXPECT_FALSE(result.ok);
    // The path is expected in native separator form.
    EXPECT_TRUE(result.error.contains(QDir::toNativeSeparators(path))) << result.error.toStdString();
    EXPECT_TRUE(result.error.contains(QString::fromUtf8(GetParam().reason))) << result.error.toStdString();
    EXPECT_EQ(readAll(path), QByteArray("gute Daten"));
    // Only the original file may remain, with nothing else left beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

// ENOSPC and EDQUOT share the full-disk message, and EACCES and EROFS share the permission
// message. Faults are injected at open, write, sync, close and rename.
INSTANTIATE_TEST_SUITE_P(
    WriteFileAtomically, FailedWrite,
    ::testing::Values(
        FailureCase{"DiskFullWhileWriting", writefaults::Step::Write, ENOSPC, "Der Datenträger ist voll"},
        FailureCase{"DiskFullOnSync", writefaults::Step::Sync, ENOSPC, "Der Datenträger ist voll"},
        FailureCase{"QuotaOnClose", writefaults::Step::Close, EDQUOT, "Der Datenträger ist voll"},
        FailureCase{"ReadOnlyFolder", writefaults::Step::Open, EACCES, "keine Schreibberechtigung"},
        FailureCase{"ReadOnlyFileSystem", writefaults::Step::Rename, EROFS, "keine Schreibberechtigung"},
        FailureCase{"DiskError", writefaults::Step::Sync, EIO, "Ein-/Ausgabefehler"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(CopyFileAtomically, CopiesInPiecesAndOnAFullDiskKeepsTheOldCopy)
{
    QTemporaryDir dir;
    const QString from = dir.filePath(QStringLiteral("gross.zip"));
    const QString to = dir.filePath(QStringLiteral("kopie.zip"));
    // The size is 3 MiB plus 17 bytes with a varying pattern, so a copy made in pieces ends with a
    // partial piece, and any misplaced piece would change the bytes.
    QByteArray content(3 * 1024 * 1024 + 17, '\0');
    for (qsizetype i = 0; i < content.size(); ++i)
        content[i] = char(i * 7);
    ASSERT_TRUE(writeFileAtomically(from, content).ok);
    qint64 reported = 0;
    ASSERT_TRUE(copyFileAtomically(from, to, true, [&](qint64 bytes) { reported += bytes; }).ok);
    EXPECT_EQ(readAll(to), content);
    // The callback gets the bytes of each piece, and their sum must equal the file size.
    EXPECT_EQ(reported, content.size());

    ASSERT_TRUE(writeFileAtomically(to, "alte Kopie").ok);
    WriteResult result;
    {
        FaultGuard fault(writefaults::Step::Write, ENOSPC);
        result = copyFileAtomically(from, to);
    }
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.error.contains(QStringLiteral("Der Datenträger ist voll")))
        << result.error.toStdString();
    EXPECT_EQ(readAll(to), QByteArray("alte Kopie"));
    // Exactly two files remain: the source and the old copy.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
    // A missing source must fail too.
    EXPECT_FALSE(copyFileAtomically(dir.filePath(QStringLiteral("fehlt.zip")), to).ok);
}

// A real refusal by the kernel: the file-size limit makes write() fail half-way.
TEST(WriteFileAtomically, AWriteTheKernelRefusesHalfWayKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bericht.docx"));
    ASSERT_TRUE(writeFileAtomically(path, "gute Daten").ok);
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    // With SIGXFSZ ignored, a write beyond the limit returns an error instead of ending the
    // process.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    // 4096 is below the 10000 bytes written, so write() fails part way. The old limit and handler
    // are restored right after the call so that later tests are unaffected.
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const WriteResult result = writeFileAtomically(path, QByteArray(10000, 'x'));
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.error.contains(QStringLiteral("zu groß"))) << result.error.toStdString();
    EXPECT_EQ(readAll(path), QByteArray("gute Daten"));
}

TEST(WriteFileAtomically, KeepsThePermissionsOfTheFileItReplaces)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.ini"));
    ASSERT_TRUE(writeFileAtomically(path, "1").ok);
    // A mode other than the usual default is set so the check can tell kept permissions from fresh
    // ones.
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0640), 0);
    ASSERT_TRUE(writeFileAtomically(path, "2").ok);
    struct stat st;
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    // Only the permission bits are compared.
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}
