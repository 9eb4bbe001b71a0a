/*
 * Drives the client master-data window the way a user would. Each test types into the main form's
 * header fields, clicks its three add buttons, picks entries in the window's three lists and
 * clicks the window's commands. The test environment's UI supplies scripted answers and file names
 * and records every question and message. Each test gets a fresh environment and started app from
 * the fixture. Because the helpers and checks read the shared log, clearing it before a step
 * limits a check to that step's output. The tests cover header checks, storing, deleting, search
 * filtering, taking entries over, a locked database, CSV round trips and a scripted session
 * compared with an expected output file.
 */
#include "app/scriptdriver.h"
#include "app/startenv.h"
#include "masterdata/auftraggebersqlform.h"
#include "rawdb.h"

#include <gtest/gtest.h>

namespace {

using core::Answer;

// Gives every test its own environment, started app and references to the main form and the client
// window.
class AuftraggeberDatenbank : public ::testing::Test {
protected:
    // The members are already built when this body runs, so this drops whatever starting the app
    // logged and a test's first log check sees only its own steps.
    AuftraggeberDatenbank() { env.ui.clearLog(); }

    // The add button answered with `answer`; returns the messages it gave.
    QStringList add(core::Button &button, Answer answer = Answer::Yes)
    {
        // The log is cleared first so that messages() returns only what this click produced; the
        // single scripted answer replies to the confirmation the button may ask.
        env.ui.clearLog();
        env.ui.answers = {answer};
        button.userClick();
        return env.ui.messages();
    }

    // Empty defaults leave operator and location blank, which the add buttons report as missing,
    // as the first test shows.
    void header(const char *client, const char *op = "", const char *location = "")
    {
        main.AuftraggeberFirmaEdit.setText(QString::fromUtf8(client));
        main.BetreiberFirmaEdit.setText(QString::fromUtf8(op));
        main.Standortedit.setText(QString::fromUtf8(location));
    }

    // Opens the window and picks the named entries, as the user would.
    void choose(const char *client, const char *op = nullptr, const char *location = nullptr)
    {
        // shown() comes before picking so the lists are filled; a name that is not listed gives
        // indexOf -1, and the assertion prints the name when the selection is refused.
        form.shown();
        // ASSERT_TRUE inside the lambda returns only from the lambda, so a failed pick is recorded
        // but choose goes on with the next list.
        const auto pick = [](core::ListBox &list, const char *text) {
            ASSERT_TRUE(list.userSelect(list.items().indexOf(QString::fromUtf8(text)))) << text;
        };
        pick(form.ListBox1, client);
        // Lists are picked top-down, client then operator then location, each only when a name is
        // given.
        if (op)
            pick(form.ListBox2, op);
        if (location)
            pick(form.ListBox3, location);
    }

    // Declaration order matters: members are initialised in this order, app is started from env,
    // and both form references come from app.
    StartEnv env;
    app::App &app = env.start();
    app::TForm1 &main = app.form1();
    masterdata::TAuftraggeberSQLForm &form = app.auftraggeberSQL();
};

// Before a client is stored, Button3 and Button4 both complain about the missing firm name;
// afterwards each button stores its row once the parent it hangs under exists.
TEST_F(AuftraggeberDatenbank, AddButtonsCheckTheHeaderAskAndStore)
{
    EXPECT_EQ(add(main.Button3), QStringList{"Sie haben keinen Firmenname angegeben!"});
    EXPECT_EQ(add(main.Button4), QStringList{"Sie haben keinen Firmenname angegeben!"});
    // The location field holds the example text, which Button5 treats the same as no location at
    // all.
    header("", "", "z.B.: Wareneingang - Fleischerei");
    EXPECT_EQ(add(main.Button5), QStringList{"Sie haben keinen Standort angegeben!"});

    header("Mensa Süd", "Kantine", "Halle 3");
    // An operator can only be added under a client that is already stored, so before Button3 has
    // succeeded Button4 reports the missing client.
    EXPECT_EQ(add(main.Button4), QStringList{"Es existiert noch kein Datensatz mit dem obigen Auftraggeber"});
    // Answering No to the confirmation stores nothing and shows no message; the log holds just the
    // one question.
    EXPECT_EQ(add(main.Button3, Answer::No), QStringList{});
    EXPECT_EQ(env.ui.log(),
              QStringList{"question: Soll der Auftraggeber der Datenbank hinzugefügt werden? -> No"});
    EXPECT_EQ(add(main.Button3), QStringList{});
    // Adding the same client a second time is refused as a duplicate firm name.
    EXPECT_EQ(add(main.Button3),
              QStringList{"Ein Datensatz mit dieser Firmenbezeichnung existiert bereits!"});
    // With an operator in the header, Button5 needs that operator stored first.
    EXPECT_EQ(add(main.Button5), QStringList{"Es existiert noch kein Datensatz mit dem obigen Betreiber"});
    EXPECT_EQ(add(main.Button4), QStringList{});
    EXPECT_EQ(add(main.Button5), QStringList{});

    // The stored location is listed once client and operator are chosen.
    choose("Mensa Süd", "Kantine");
    EXPECT_EQ(form.ListBox3.items(), QStringList{"Halle 3"});
}

// A location added while the operator field is empty is stored under the client itself and is
// listed as soon as the client is chosen, while the operator list stays empty.
TEST_F(AuftraggeberDatenbank, ALocationWithoutOperatorBelongsToTheClient)
{
    header("Mensa Süd", "", "Halle 3");
    add(main.Button3);
    add(main.Button5);
    choose("Mensa Süd");
    // Choosing a client shows the detail panel captioned with the client's name.
    EXPECT_TRUE(form.sPanel1.visible());
    EXPECT_EQ(form.Label2.caption(), QStringLiteral("Mensa Süd"));
    EXPECT_EQ(form.ListBox3.items(), QStringList{"Halle 3"});
    EXPECT_TRUE(form.ListBox2.items().isEmpty());
}

// Names with a double quote, an apostrophe and umlauts are stored, the header is emptied, and then
// sButton2 takes the chosen entries back into it.
TEST_F(AuftraggeberDatenbank, TakeOverFillsTheHeaderAndClosesTheWindow)
{
    const QString client = QStringLiteral("Müller \"Grill\" GmbH");
    main.AuftraggeberFirmaEdit.setText(client);
    main.AuftraggeberOrtEdit.setText(QStringLiteral("Köln"));
    main.BetreiberFirmaEdit.setText(QStringLiteral("O'Neill"));
    main.BetreiberTelefonEdit.setText(QStringLiteral("0221 1"));
    main.Standortedit.setText(QStringLiteral("Küche"));
    for (core::Button *b : {&main.Button3, &main.Button4, &main.Button5})
        add(*b);
    for (core::TextField *f : {&main.AuftraggeberFirmaEdit, &main.AuftraggeberOrtEdit,
                               &main.BetreiberFirmaEdit, &main.BetreiberTelefonEdit})
        f->setText(QString());
    // The location is set to the example text, the state Button5 treats as empty.
    main.Standortedit.setText(QStringLiteral("z.B.: Wareneingang - Fleischerei"));

    choose("Müller \"Grill\" GmbH", "O'Neill", "Küche");
    EXPECT_EQ(form.Label15.caption(), QString());
    form.sButton2.userClick();
    // Taking over closes the window and fills in the firm names together with the city and phone
    // stored with them.
    EXPECT_FALSE(form.isShowing());
    EXPECT_EQ(QStringList({main.AuftraggeberFirmaEdit.text(), main.AuftraggeberOrtEdit.text(),
                           main.BetreiberFirmaEdit.text(), main.BetreiberTelefonEdit.text(),
                           main.Standortedit.text()}),
              QStringList({client, "Köln", "O'Neill", "0221 1", "Küche"}));
}

// When nothing is chosen, each command that needs a selection only logs a hint, and the window
// stays open.
TEST_F(AuftraggeberDatenbank, CommandsWithoutAChoiceGiveAHint)
{
    header("Mensa");
    add(main.Button3);
    form.shown();
    // sButton2 and sButton1 need a client, sButton4 an operator and sButton3 a location.
    const std::pair<core::Button *, const char *> cases[] = {
        {&form.sButton2, "Bitte wählen Sie zuerst einen Auftraggeber aus der Liste."},
        {&form.sButton1, "Bitte wählen Sie zuerst einen Auftraggeber aus der Liste."},
        {&form.sButton4, "Bitte wählen Sie zuerst einen Betreiber aus der Liste."},
        {&form.sButton3, "Bitte wählen Sie zuerst einen Standort aus der Liste."},
    };
    for (const auto &[button, hint] : cases) {
        // The log is cleared for each click so each check sees exactly one message line.
        env.ui.clearLog();
        button->userClick();
        EXPECT_EQ(env.ui.log(), QStringList{QStringLiteral("message: ") + QString::fromUtf8(hint)});
    }
    EXPECT_TRUE(form.isShowing());
}

// Both clients get the same operator and location names, so the checks show that deletions under
// Mensa leave Hotel's rows alone.
TEST_F(AuftraggeberDatenbank, DeletesAskAndKeepTheListsOfTheChosenClient)
{
    for (const char *client : {"Mensa", "Hotel"}) {
        header(client, "Kantine", "Küche");
        add(main.Button3);
        add(main.Button4);
        add(main.Button5);
        header(client, "Bistro", "Theke");
        add(main.Button4);
        add(main.Button5);
    }
    choose("Mensa", "Kantine", "Küche");
    // With No the location stays listed; with Yes it is removed.
    env.ui.answers = {Answer::No};
    form.sButton3.userClick();
    EXPECT_EQ(form.ListBox3.items(), QStringList{"Küche"});
    env.ui.answers = {Answer::Yes};
    form.sButton3.userClick();
    EXPECT_TRUE(form.ListBox3.items().isEmpty());

    form.ListBox2.userSelect(form.ListBox2.items().indexOf(QStringLiteral("Bistro")));
    env.ui.answers = {Answer::Yes};
    form.sButton4.userClick();
    EXPECT_EQ(form.ListBox2.items(), QStringList{"Kantine"});

    env.ui.answers = {Answer::Yes};
    // Deleting Mensa hides the panel and leaves Hotel's two operators (Kantine, Bistro) and its
    // two locations (Küche, Theke), hence the counts of 2 and 2.
    form.sButton1.userClick();
    EXPECT_EQ(form.ListBox1.items(), QStringList{"Hotel"});
    EXPECT_FALSE(form.sPanel1.visible());
    // RawDb opens the file as a second connection, so the counts show what is actually stored.
    RawDb raw(form.DatabaseFile);
    EXPECT_EQ(raw.rows("SELECT count(*) FROM Daten2"), QList<QByteArray>{"2"});
    EXPECT_EQ(raw.rows("SELECT count(*) FROM Daten3"), QList<QByteArray>{"2"});
}

// The list is sorted, and the search filter ignores case and umlaut marks without expanding them:
// "MU" keeps Mueller, Mühle and Müller, while "müll" keeps only Müller "Grill".
TEST_F(AuftraggeberDatenbank, SearchFieldFiltersAsOneTypesAndKeepsTheChoice)
{
    for (const char *client : {"Mühle Adler", "Bäckerei Mueller", "Müller \"Grill\"", "Zeller"}) {
        header(client);
        add(main.Button3);
    }
    choose("Müller \"Grill\"");
    EXPECT_EQ(form.ListBox1.items(),
              (QStringList{"Bäckerei Mueller", "Mühle Adler", "Müller \"Grill\"", "Zeller"}));
    // "MU" matches "Mu" in Mueller and "Mü" in Mühle and Müller; Zeller drops out.
    form.Suche1Edit.userSetText(QStringLiteral("MU"));
    EXPECT_EQ(form.ListBox1.items(), (QStringList{"Bäckerei Mueller", "Mühle Adler", "Müller \"Grill\""}));
    // The chosen entry stays chosen while it is still in the filtered list.
    EXPECT_EQ(form.ListBox1.text(), QStringLiteral("Müller \"Grill\""));
    form.Suche1Edit.userSetText(QStringLiteral("müll"));
    EXPECT_EQ(form.ListBox1.items(), QStringList{"Müller \"Grill\""});
    form.Suche1Edit.userSetText(QStringLiteral("zell"));
    // Once the filter removes the chosen entry, nothing is selected.
    EXPECT_EQ(form.ListBox1.index(), -1);
}

TEST_F(AuftraggeberDatenbank, ALockedDatabaseIsReportedAndTheWindowStaysUsable)
{
    header("Mensa");
    add(main.Button3);
    choose("Mensa");
    {
        RawDb other(form.DatabaseFile);
        ASSERT_TRUE(other.exec("BEGIN EXCLUSIVE"));
        env.ui.clearLog();
        env.ui.answers = {Answer::Yes};
        // The delete is confirmed but fails on the lock; exactly one message names the file, and
        // the client stays listed and chosen.
        form.sButton1.userClick();
        ASSERT_EQ(env.ui.messages().size(), 1);
        EXPECT_TRUE(env.ui.messages()[0].contains(form.DatabaseFile));
        EXPECT_EQ(form.ListBox1.text(), QStringLiteral("Mensa"));
    }
    env.ui.clearLog();
    // With the lock gone, taking over works without a message and fills the header.
    form.sButton2.userClick();
    EXPECT_EQ(env.ui.messages(), QStringList{});
    EXPECT_EQ(main.AuftraggeberFirmaEdit.text(), QStringLiteral("Mensa"));
}

TEST_F(AuftraggeberDatenbank, CsvExportAndImportThroughTheWindow)
{
    header("Mensa", "Kantine", "Küche");
    for (core::Button *b : {&main.Button3, &main.Button4, &main.Button5})
        add(*b);
    const QString csv = env.path(QStringLiteral("kunden.csv"));
    form.shown();
    // The scripted file name answers the save dialog that export opens.
    env.ui.files = {csv};
    form.ExportButton.userClick();
    EXPECT_TRUE(QFile::exists(csv));

    // With the database file removed, the reopened window starts empty, so the import's count of
    // one client, one operator and one location is all new rows.
    QFile::remove(form.DatabaseFile);
    form.shown();
    env.ui.clearLog();
    env.ui.files = {csv};
    form.ImportButton.userClick();
    EXPECT_EQ(env.ui.messages(), QStringList{"Hinzugefügt: 1 Auftraggeber, 1 Betreiber, 1 Standorte."});
    EXPECT_EQ(form.ListBox1.items(), QStringList{"Mensa"});
}

// Runs the fixture script line by line through the script driver. It expects exit code 0, prints
// the error stream if that fails, and compares the output with the expected file as one exact
// text.
TEST_F(AuftraggeberDatenbank, ScriptListsAddsAndTakesOverIntoHeaderAndComponentWindow)
{
    QFile script(QStringLiteral(SEPIRO_FIXTURES_DIR "/scripts/datenbanken.txt"));
    QFile expected(QStringLiteral(SEPIRO_FIXTURES_DIR "/scripts/datenbanken.expected"));
    ASSERT_TRUE(script.open(QIODevice::ReadOnly) && expected.open(QIODevice::ReadOnly));
    QString out, err;
    QTextStream outStream(&out), errStream(&err);
    app::ScriptDriver driver(app, env.ui, outStream, errStream);
    EXPECT_EQ(driver.run(QString::fromUtf8(script.readAll()).split(u'\n')), 0) << err.toStdString();
    EXPECT_EQ(out, QString::fromUtf8(expected.readAll()));
}

} // namespace
