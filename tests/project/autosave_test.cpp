#include "projectenv.h"

#include "project/autosave.h"
#include "project/projectstate.h"

using namespace app;

TEST(UnsavedChanges, ClosingOrOpeningAsksToSaveOnlyWhenTheProjectChanged)
{
    ProjectHome home;
    App &app = home.start();
    EXPECT_FALSE(project::isModified(app.sources()));

    // Unchanged: the plain closing question.
    home.ui().answers = {core::Answer::No};
    EXPECT_FALSE(app.form1().canClose());
    EXPECT_TRUE(
        home.ui().log().last().startsWith(QStringLiteral("question: Wollen sie das Programm beenden?")));

    // Changed: the save question; Abbrechen keeps the program, Nein closes.
    app.form1().BetreiberOrtEdit.setText(QStringLiteral("Ulm"));
    EXPECT_TRUE(project::isModified(app.sources()));
    home.ui().answers = {core::Answer::Cancel};
    EXPECT_FALSE(app.form1().canClose());
    EXPECT_EQ(home.ui().log().last(), QStringLiteral("question: Änderungen am Projekt speichern? -> Cancel"));
    home.ui().answers = {core::Answer::Cancel};
    home.ui().files.push_back(home.projectFile());
    app.form1().Laden1.userClick();
    EXPECT_EQ(home.ui().files.size(), 1u); // the open dialog never came
    home.ui().answers = {core::Answer::No};
    EXPECT_TRUE(app.form1().canClose());

    // Ja saves under a name first; afterwards the project is unchanged.
    home.ui().answers = {core::Answer::Yes};
    home.ui().files = {home.projectFile()};
    EXPECT_TRUE(app.form1().canClose());
    EXPECT_TRUE(QFile::exists(home.projectFile()));
    EXPECT_FALSE(project::isModified(app.sources()));
}

TEST(Autosave, AKilledProgramOffersItsChangedProjectAtTheNextStart)
{
    // GIVEN a saved project changed afterwards, its recovery copy written by the timer
    ProjectHome home;
    App &first = home.start();
    const QString file = home.projectFile();
    ASSERT_TRUE(home.saveAs(file));
    const QString recovery = project::recoveryFolder(first.sources());
    project::autosave(first.sources());
    EXPECT_FALSE(QDir(recovery).exists()); // nothing changed yet
    first.form1().BetreiberFirmaEdit.setText(QStringLiteral("nach dem Speichern"));
    first.form1().HinweiseMemo.setText(QStringLiteral("a\nb"));
    project::autosave(first.sources());
    ASSERT_TRUE(QDir(recovery).exists());

    // WHEN the program is killed and started again, and the user takes the copy
    App &second = home.start({}, {core::Answer::Yes});

    // THEN the change is back, the project belongs to its file and still counts as changed
    EXPECT_EQ(second.form1().BetreiberFirmaEdit.text(), QStringLiteral("nach dem Speichern"));
    EXPECT_EQ(second.form1().HinweiseMemo.text(), QStringLiteral("a\nb"));
    EXPECT_EQ(second.inspection().project.path, QFileInfo(file).absoluteFilePath());
    EXPECT_TRUE(second.form1().Neu1.enabled());
    EXPECT_TRUE(project::isModified(second.sources()));

    // A normal save removes the copy.
    second.form1().Neu1.userClick();
    EXPECT_FALSE(QDir(recovery).exists());
    EXPECT_EQ(fileLines(file)[6], QStringLiteral("nach dem Speichern"));
}

TEST(Autosave, AnAreaWindowClosedWritesTheCopyAndDecliningTheOfferRemovesIt)
{
    ProjectHome home;
    App &first = home.start();
    first.form1().BetreiberFirmaEdit.setText(QStringLiteral("ungespeichert"));
    first.form1().sButton2.userClick();
    const QString recovery = project::recoveryFolder(first.sources());
    ASSERT_TRUE(QFile::exists(QDir(recovery).filePath(QStringLiteral("Wiederherstellung.fai"))));

    App &second = home.start({}, {core::Answer::No});
    EXPECT_EQ(second.form1().BetreiberFirmaEdit.text(), QString());
    EXPECT_FALSE(QDir(recovery).exists());
}
