/*
 * Exercises the transfer disk. The create window copies chosen project files and their photo
 * folders into a Sepiro4040Transfer folder on a chosen drive, and the read window copies them into
 * a project folder and the photo folder of a home. The Transfer fixture starts a home through
 * home(), which a test can reuse for a second StartEnv; a temporary directory serves as the drive.
 * saveProjects() writes three projects, with photos for two of them. Tests check files on disk and
 * the scripted UI's messages, log and answers. The full-drive test lowers the process file-size
 * limit around a single click.
 */
#include "app/startenv.h"

#include "utilities/transfererstellenform.h"
#include "utilities/transferlesenform.h"

#include <QDirIterator>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

using namespace app;

namespace {

// A workplace with three saved projects: "a" and "c" with their photo folders, "b" without.
class Transfer : public testing::Test {
protected:
    // Static so that the m_app initializer can call it. env is declared before m_app, so it
    // already exists at that point.
    static App &home(StartEnv &e)
    {
        e.write(e.userFile(), "[User]\r\nFachkundiger=Erika Muster\r\n");
        App &app = e.start();
        e.ui.clearLog();
        return app;
    }
    App &app() { return *m_app; }
    // Photos lie in a folder named after the project file, .fai included.
    QString photo(const QString &project) const
    {
        return env.path(
            QStringLiteral("Documents/Veltrion/Sepyro-4040 Fotos/%1/Print_0001.jpg").arg(project));
    }
    QString project(const char *name) const { return env.path(QStringLiteral("Projekte/%1.fai").arg(name)); }
    QString onStick(const QString &relative) const
    {
        return stick.path() + QStringLiteral("/Sepiro4040Transfer/") + relative;
    }

    // Only a and c get a photo folder, so b is a project without photos.
    void saveProjects(const QByteArray &photoBytes = "JPEG a")
    {
        for (const char *name : {"a", "b", "c"})
            env.write(project(name), QByteArray("Projekt ") + name);
        env.write(photo(QStringLiteral("a.fai")), photoBytes);
        env.write(photo(QStringLiteral("c.fai")), "JPEG c");
    }

    // Opens the create window as the menu does, with the stick picked through "Ordner wählen ...".
    utilities::TTransfersdiskerstellenForm &createWindow(std::initializer_list<const char *> names)
    {
        // The last combo entry is the folder chooser; the scripted file answer set just before
        // supplies the stick path.
        utilities::TTransfersdiskerstellenForm &w = m_app->transferErstellen();
        w.shown();
        env.ui.files = {stick.path()};
        w.JvDriveCombo1.userSelect(w.JvDriveCombo1.count() - 1);
        int field = 0;
        for (const char *name : names)
            w.fileFields()[field++]->setText(project(name));
        return w;
    }

    StartEnv env;
    App *m_app = &home(env);
    QTemporaryDir stick;
};

} // namespace

// b has no photo folder, so it is neither counted nor copied: the message says 2 and the stick
// holds nothing of b.
TEST_F(Transfer, ThreeFilesTheSecondWithoutFolder_TwoProjectsAreCountedAndCopied)
{
    saveProjects();
    utilities::TTransfersdiskerstellenForm &w = createWindow({"a", "b", "c"});
    EXPECT_TRUE(w.Button1.enabled());
    w.Button1.userClick();

    EXPECT_EQ(
        env.ui.messages(),
        QStringList{QStringLiteral("Es wurden 2 Projekt(e) auf Laufwerk %1: übertragen.").arg(stick.path())});
    EXPECT_EQ(StartEnv::read(onStick(QStringLiteral("Fotos/a.fai/Print_0001.jpg"))), "JPEG a");
    EXPECT_EQ(StartEnv::read(onStick(QStringLiteral("Projekte/c.fai"))), "Projekt c");
    EXPECT_FALSE(QFileInfo::exists(onStick(QStringLiteral("Projekte/b.fai"))));
    EXPECT_FALSE(QFileInfo::exists(onStick(QStringLiteral("Fotos/b.fai"))));
    EXPECT_FALSE(w.isShowing());
    // The progress display is hidden again once the copy finishes.
    EXPECT_FALSE(env.ui.progressVisible());
}

TEST_F(Transfer, ButtonNeedsAFileAndTheMenuEmptiesTheFields)
{
    utilities::TTransfersdiskerstellenForm &w = app().transferErstellen();
    EXPECT_FALSE(w.Button1.enabled());
    env.ui.files = {project("a")};
    // pickers[7] belongs to JvFilenameEdit7. A filled field enables the button, and the menu entry
    // reopens the window with all fields empty.
    w.pickers[7].userClick();
    EXPECT_EQ(w.JvFilenameEdit7.text(), project("a"));
    EXPECT_TRUE(w.Button1.enabled());
    app().form1().ransferdiskerstellen1.userClick();
    EXPECT_TRUE(w.JvFilenameEdit7.text().isEmpty());
    EXPECT_FALSE(w.Button1.enabled());
}

// An older transfer on the stick brings up a question. No keeps the old data, copies nothing and
// leaves the window open; Yes deletes the old data and then copies.
TEST_F(Transfer, ExistingTransferDataIsDeletedOnlyOnYes)
{
    saveProjects();
    const QString old = onStick(QStringLiteral("Projekte/alt.fai"));
    env.write(old, "alt");
    utilities::TTransfersdiskerstellenForm &w = createWindow({"a"});
    env.ui.answers = {core::Answer::No};
    w.Button1.userClick();
    EXPECT_TRUE(QFileInfo::exists(old));
    EXPECT_FALSE(QFileInfo::exists(onStick(QStringLiteral("Projekte/a.fai"))));
    EXPECT_TRUE(w.isShowing());
    EXPECT_TRUE(env.ui.log()
                    .filter(QStringLiteral("question:"))
                    .value(0)
                    .startsWith(QStringLiteral(
                        "question: Es sind bereits Sepiro 4040 Transferdaten auf dem Datenträger.")));

    env.ui.answers = {core::Answer::Yes};
    w.Button1.userClick();
    EXPECT_FALSE(QFileInfo::exists(old));
    EXPECT_TRUE(QFileInfo::exists(onStick(QStringLiteral("Projekte/a.fai"))));
}

// A second home reads the stick into a new project folder. The photos must land under that home's
// PhotoFolder, which ends with a separator, as the plain concatenation below relies on.
TEST_F(Transfer, ReadInASecondHomeLandsWhereTheProjectLooksForItsPhotos)
{
    saveProjects();
    createWindow({"a", "c"}).Button1.userClick();

    StartEnv other;
    App &second = home(other);
    utilities::TTransferdisklesenForm &r = second.transferLesen();
    r.shown();
    // The button stays disabled until a drive and a target folder are set.
    EXPECT_FALSE(r.Button1.enabled());
    r.drive().choose(stick.path());
    r.AdvDirectoryEdit1.userSetText(other.path(QStringLiteral("Neue Projekte")));
    EXPECT_TRUE(r.Button1.enabled());
    r.Button1.userClick();

    EXPECT_EQ(other.ui.messages(), QStringList{QStringLiteral("Transferdisk gelesen.")});
    EXPECT_EQ(StartEnv::read(other.path(QStringLiteral("Neue Projekte/a.fai"))), "Projekt a");
    EXPECT_EQ(
        StartEnv::read(second.inspection().context.PhotoFolder + QStringLiteral("a.fai/Print_0001.jpg")),
        "JPEG a");
    EXPECT_EQ(
        StartEnv::read(second.inspection().context.PhotoFolder + QStringLiteral("c.fai/Print_0001.jpg")),
        "JPEG c");
    EXPECT_TRUE(r.isShowing());
}

TEST_F(Transfer, ReadingAnExistingProjectAsksAndReplacesOnlyOnYes)
{
    saveProjects();
    createWindow({"a"}).Button1.userClick();
    utilities::TTransferdisklesenForm &r = app().transferLesen();
    r.drive().choose(stick.path());
    r.AdvDirectoryEdit1.userSetText(env.path(QStringLiteral("Projekte")));
    // The local photo is changed first, so a replacement becomes visible.
    env.write(photo(QStringLiteral("a.fai")), "hier geändert");
    env.ui.clearLog();

    env.ui.answers = {core::Answer::No};
    r.Button1.userClick();
    EXPECT_EQ(env.ui.log().filter(QStringLiteral("question:")),
              QStringList{QStringLiteral("question: Projekt a ist bereits vorhanden. Ersetzen? -> No")});
    EXPECT_EQ(StartEnv::read(photo(QStringLiteral("a.fai"))), "hier geändert");

    env.ui.answers = {core::Answer::Yes};
    r.Button1.userClick();
    EXPECT_EQ(StartEnv::read(photo(QStringLiteral("a.fai"))), "JPEG a");
    // After replacing, the photo folder holds exactly the a.fai and c.fai folders.
    const QStringList left =
        QDir(app().inspection().context.PhotoFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    EXPECT_EQ(left, (QStringList{"a.fai", "c.fai"}));
}

TEST_F(Transfer, ReadingADriveWithoutTransferDataSaysSo)
{
    utilities::TTransferdisklesenForm &r = app().transferLesen();
    r.drive().choose(stick.path());
    r.AdvDirectoryEdit1.userSetText(env.path(QStringLiteral("Projekte")));
    r.Button1.userClick();
    EXPECT_EQ(env.ui.messages(), QStringList{QStringLiteral(
                                     "Auf dem gewählten Datenträger sind keine Sepiro 4040 Transferdaten.")});
}

TEST_F(Transfer, AFullDriveLeavesNoHalfProjectBehind)
{
    // The 256 KB photo goes to a, while c's photo stays a few bytes long. With the 64 KB limit, c
    // is copied completely and a fails.
    saveProjects(QByteArray(256 * 1024, 'x'));
    utilities::TTransfersdiskerstellenForm &w = createWindow({"c", "a"});
    // Files beyond 64 KB cannot be written, as on a drive that is full.
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    // SIGXFSZ is ignored, so exceeding the limit makes the write fail with an error instead of
    // ending the test process.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = before;
    limit.rlim_cur = 64 * 1024;
    setrlimit(RLIMIT_FSIZE, &limit);
    w.Button1.userClick();
    // The limit and the signal handler are restored right after the click, so later tests are
    // unaffected.
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, previous);

    ASSERT_EQ(env.ui.messages().size(), 1);
    EXPECT_TRUE(env.ui.messages().first().contains(QStringLiteral("zu groß")))
        << env.ui.messages().first().toStdString();
    EXPECT_TRUE(env.ui.messages().first().contains(QStringLiteral("Vollständig übertragen: 1 Projekt(e).")));
    QStringList onDrive;
    // Lists every entry on the stick, hidden ones included, relative to its root, so any leftover
    // of a would show up.
    for (QDirIterator it(stick.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                         QDirIterator::Subdirectories);
         it.hasNext();)
        onDrive << QDir(stick.path()).relativeFilePath(it.next());
    onDrive.sort();
    EXPECT_EQ(onDrive,
              (QStringList{"Sepiro4040Transfer", "Sepiro4040Transfer/Fotos", "Sepiro4040Transfer/Fotos/c.fai",
                           "Sepiro4040Transfer/Fotos/c.fai/Print_0001.jpg", "Sepiro4040Transfer/Projekte",
                           "Sepiro4040Transfer/Projekte/c.fai"}));
    // After the failure the window stays open.
    EXPECT_TRUE(w.isShowing());
}
