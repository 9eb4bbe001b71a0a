/*
 * Tests the separator database form in a program started by StartEnv. The fixture opens the form;
 * neu types a record into sEdit1 to sEdit4 and clicks Neu, rows reads the SQLite file directly
 * through RawDb, and pdf writes small files that start with a PDF header. The ScriptedUi supplies
 * file choices through files, yes/no answers through answers, and runs whileModal while a form is
 * shown modally; tests read back its messages and log. Makers, types and sizes sit in three tables
 * linked by IDs, and the stored PDFs are copied into PdfFolder under names built from the record.
 */
#include "app/startenv.h"
#include "areas/faform.h"
#include "areas/kombianlageform.h"
#include "areas/pdfanzeigeform.h"
#include "masterdata/abscheiderdatenbankform.h"
#include "rawdb.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

using core::Answer;

class AbscheiderDatenbank : public ::testing::Test {
protected:
    AbscheiderDatenbank()
    {
        // Clears the start-up log so later message checks see only this form's output; shown fills
        // the lists.
        env.ui.clearLog();
        form.shown();
    }

    // Types the record's fields and clicks "Neu"; returns the messages.
    QStringList neu(const char *maker, const char *type, const char *ns, const char *dibt = "")
    {
        // The fields are typed in the order maker, type, size and DiBt number, each as a user
        // would enter it.
        const std::pair<core::TextField *, const char *> fields[] = {
            {&form.sEdit1, maker}, {&form.sEdit2, type}, {&form.sEdit3, ns}, {&form.sEdit4, dibt}};
        for (const auto &[field, text] : fields)
            field->userSetText(QString::fromUtf8(text));
        // The log is cleared after typing, so only the messages caused by the click are returned.
        env.ui.clearLog();
        form.sButton3.userClick();
        return env.ui.messages();
    }

    static void pick(core::ListBox &list, const char *text)
    {
        // Chooses the item as a user would, by its index; when the selection is refused, the
        // assertion names the text.
        ASSERT_TRUE(list.userSelect(list.items().indexOf(QString::fromUtf8(text)))) << text;
    }

    // Each row comes back as one byte string with its columns joined by "|"; text is stored with ä
    // as the single byte 0xE4.
    QList<QByteArray> rows(const QByteArray &sql) { return RawDb(form.DatabaseFile).rows(sql); }

    QString pdf(const char *name)
    {
        const QString path = env.path(QString::fromUtf8(name));
        // The file name is appended to the content, so each file's bytes differ.
        env.write(path, "%PDF-1.4 " + QByteArray(name));
        return path;
    }

    StartEnv env;
    app::App &app = env.start();
    masterdata::TAbscheiderDatenbankForm &form = app.abscheiderDatenbank();
};

TEST_F(AbscheiderDatenbank, ShipsTheTablesWithoutProducts)
{
    EXPECT_TRUE(form.ListBox1.items().isEmpty());
    EXPECT_TRUE(QFileInfo(form.PdfFolder).isDir());
    // The shipped database has three tables and no rows.
    EXPECT_EQ(rows("SELECT count(*) FROM sqlite_master WHERE type='table'"), QList<QByteArray>{"3"});
    EXPECT_TRUE(form.HinweisLabel.caption().contains(QStringLiteral("\"Neu\"")));
}

TEST_F(AbscheiderDatenbank, NewProductGetsOneRowEachAndItsPdfsUnderStandardNames)
{
    // The two queued files answer the two file dialogs in order: sButton10 takes the approval PDF
    // and sButton11 the info PDF.
    env.ui.files = {pdf("zulassung.pdf"), pdf("info.pdf")};
    form.sButton10.userClick();
    form.sButton11.userClick();
    EXPECT_TRUE(form.sButton8.enabled() && form.sButton13.enabled());

    EXPECT_EQ(neu("Stähler", "Fett/2", "10", "Z-54.6-1"), QStringList{});
    EXPECT_EQ(rows("SELECT Hersteller FROM HerstellerDaten"), QList<QByteArray>{"St\xe4hler"});
    // The copied PDFs are named Maker_Type_Size_DiBt.pdf and Maker_Type_Size_Info.pdf, with "/" in
    // the type replaced by "-", so "Fett/2" becomes "Fett-2".
    EXPECT_EQ(
        rows("SELECT NS, DiBt, DiBtPDF, InfoPDF, Typ_ID, Hersteller_ID FROM NSDaten"),
        QList<QByteArray>{"10|Z-54.6-1|St\xe4hler_Fett-2_10_DiBt.pdf|St\xe4hler_Fett-2_10_Info.pdf|1|1"});
    EXPECT_EQ(QDir(form.PdfFolder).entryList({QStringLiteral("*.pdf")}),
              (QStringList{"Stähler_Fett-2_10_DiBt.pdf", "Stähler_Fett-2_10_Info.pdf"}));
    // The lists show what was just stored, chosen.
    EXPECT_EQ(QStringList({form.ListBox1.text(), form.ListBox2.text(), form.ListBox3.text()}),
              QStringList({"Stähler", "Fett/2", "10"}));
    EXPECT_EQ(form.dibtPdf(), QDir(form.PdfFolder).filePath(QStringLiteral("Stähler_Fett-2_10_DiBt.pdf")));
}

TEST_F(AbscheiderDatenbank, NewFollowsItsChecksInOrder)
{
    struct Step {
        const char *maker, *type, *ns;
        QStringList messages;
        const char *sizes; // count of NSDaten rows afterwards
    };
    const QString makerMessage = QStringLiteral(
        "Ein Datensatz mit diesem Hersteller existiert bereits, bzw. es wurde kein Hersteller angegeben");
    // In order: an empty maker draws the maker message, and a maker and type with no size give
    // neither a message nor a size row. Repeating with an empty type, then with the same type and
    // no size, each draws its message. A size then adds a row, the same size again is refused, and
    // another maker with the same type and size adds a second row.
    const Step steps[] = {
        {"", "Fett", "4", {makerMessage}, "0"},
        {"Acme", "Fett", "", {}, "0"},
        {"Acme", "", "", {makerMessage}, "0"},
        {"Acme",
         "Fett",
         "",
         {"Ein Datensatz mit dieser Typenbezeichnung existiert bereits, bzw. es wurde keine Bezeichnung "
          "angegeben"},
         "0"},
        {"Acme", "Fett", "4", {}, "1"},
        {"Acme", "Fett", "4", {"Ein Datensatz mit dieser Nenngröße existiert bereits"}, "1"},
        {"Andere", "Fett", "4", {}, "2"},
    };
    for (const Step &s : steps) {
        EXPECT_EQ(neu(s.maker, s.type, s.ns), s.messages) << s.maker << "/" << s.type << "/" << s.ns;
        EXPECT_EQ(rows("SELECT count(*) FROM NSDaten"), QList<QByteArray>{s.sizes})
            << s.maker << s.type << s.ns;
    }
    // Each manufacturer has a type "Fett" of its own.
    EXPECT_EQ(rows("SELECT Bezeichnung, Hersteller_ID FROM TypenbezeichnungDaten"),
              (QList<QByteArray>{"Fett|1", "Fett|2"}));
}

TEST_F(AbscheiderDatenbank, ChoosingFillsTheFieldsAndOnlyTypingEnablesAendern)
{
    env.ui.files = {pdf("z.pdf")};
    form.sButton10.userClick();
    neu("Acme", "Fett", "10", "Z-1");
    // Stores a second size, "4", under the same maker and type by typing only the size field and
    // clicking Neu again.
    form.sEdit3.userSetText(QStringLiteral("4"));
    form.sButton3.userClick();

    // Choosing only the maker empties the type field and the PDF and disables the view, change and
    // delete buttons.
    pick(form.ListBox1, "Acme");
    EXPECT_EQ(form.sEdit2.text(), QString());
    EXPECT_EQ(form.dibtPdf(), QString());
    EXPECT_FALSE(form.sButton6.enabled() || form.sButton8.enabled() || form.sButton4.enabled());
    pick(form.ListBox2, "Fett");
    EXPECT_EQ(form.ListBox3.items(), (QStringList{"10", "4"}));
    pick(form.ListBox3, "10");
    EXPECT_EQ(form.sEdit4.text(), QStringLiteral("Z-1"));
    EXPECT_TRUE(form.sButton8.enabled() && form.sButton7.enabled());
    EXPECT_FALSE(form.sButton6.enabled());
    // Choosing a size does not enable sButton6; only typing into a field does.
    form.sEdit5.userSetText(QStringLiteral("3"));
    EXPECT_TRUE(form.sButton6.enabled());
}

TEST_F(AbscheiderDatenbank, AendernChangesOnlyTheChosenEntries)
{
    neu("Acme", "Standard", "10");
    neu("Beta", "Standard", "10");
    env.ui.clearLog();
    // The button is forced on and the maker list left without a choice, to reach the check that no
    // maker is chosen.
    form.sButton6.setEnabled(true);
    form.ListBox1.setIndex(-1);
    form.sButton6.userClick();
    EXPECT_EQ(env.ui.messages(), QStringList{"Bitte wählen Sie zuerst einen Hersteller aus der Liste."});

    pick(form.ListBox1, "Beta");
    pick(form.ListBox2, "Standard");
    pick(form.ListBox3, "10");
    form.sEdit2.userSetText(QStringLiteral("Standard \"Plus\""));
    form.sEdit6.userSetText(QStringLiteral("400"));
    env.ui.files = {pdf("info.pdf")};
    form.sButton11.userClick();
    form.sButton6.userClick();
    EXPECT_EQ(rows("SELECT Bezeichnung FROM TypenbezeichnungDaten ORDER BY ID"),
              (QList<QByteArray>{"Standard", "Standard \"Plus\""}));
    // Only Beta's size row changes, and Acme's stays empty ("|"); the quotes in the type become
    // "-" in the PDF name, so Standard "Plus" gives "Standard -Plus-".
    EXPECT_EQ(rows("SELECT Oel, InfoPDF FROM NSDaten ORDER BY ID"),
              (QList<QByteArray>{"|", "400|Beta_Standard -Plus-_10_Info.pdf"}));
    EXPECT_EQ(form.ListBox2.text(), QStringLiteral("Standard \"Plus\""));
    EXPECT_FALSE(form.sButton6.enabled());
}

TEST_F(AbscheiderDatenbank, DeletesAskAndRemoveEverythingBelow)
{
    neu("Acme", "Fett 1", "10");
    neu("Acme", "Fett 2", "10");
    neu("Acme", "Fett 2", "15");
    neu("Beta", "Fett 1", "10");

    pick(form.ListBox1, "Acme");
    pick(form.ListBox2, "Fett 2");
    pick(form.ListBox3, "10");
    // Deleting size 10 of Acme/Fett 2 leaves 15 in the list; the other two size-10 rows, under
    // Acme/Fett 1 and Beta/Fett 1, remain.
    env.ui.answers = {Answer::Yes};
    form.sButton7.userClick();
    EXPECT_EQ(form.ListBox3.items(), QStringList{"15"});
    EXPECT_EQ(rows("SELECT count(*) FROM NSDaten WHERE NS='10'"), QList<QByteArray>{"2"});

    // After a No nothing is removed; after a Yes the maker is deleted with its two types and three
    // sizes, leaving only Beta's one type and one size.
    env.ui.answers = {Answer::No};
    form.sButton1.userClick();
    EXPECT_EQ(form.ListBox1.items(), (QStringList{"Acme", "Beta"}));
    env.ui.answers = {Answer::Yes};
    form.sButton1.userClick();
    EXPECT_EQ(form.ListBox1.items(), QStringList{"Beta"});
    EXPECT_TRUE(form.ListBox2.items().isEmpty());
    EXPECT_EQ(rows("SELECT count(*) FROM NSDaten"), QList<QByteArray>{"1"});
    EXPECT_EQ(rows("SELECT count(*) FROM TypenbezeichnungDaten"), QList<QByteArray>{"1"});
}

TEST_F(AbscheiderDatenbank, RemovingAPdfLinkNeedsAYes)
{
    env.ui.files = {pdf("z.pdf")};
    form.sButton10.userClick();
    // No keeps the link and the view button; Yes clears dibtPdf and disables sButton8.
    for (Answer answer : {Answer::No, Answer::Yes}) {
        env.ui.answers = {answer};
        form.sButton12.userClick();
        EXPECT_EQ(form.dibtPdf().isEmpty(), answer == Answer::Yes);
        EXPECT_EQ(form.sButton8.enabled(), answer == Answer::No);
    }
}

TEST_F(AbscheiderDatenbank, APdfIsShownInTheProtocolViewerOrReportedMissing)
{
    const QString path = pdf("z.pdf");
    env.ui.files = {path};
    form.sButton10.userClick();
    env.ui.clearLog();
    form.sButton8.userClick();
    // Before any record is stored, the chosen file itself is shown in the PDF form.
    EXPECT_EQ(env.ui.log(), QStringList{"show: TPDFAnzeigeForm"});
    EXPECT_EQ(app.pdfAnzeige().WebBrowser1.path(), path);

    QFile::remove(path);
    env.ui.clearLog();
    form.sButton8.userClick();
    EXPECT_EQ(env.ui.messages(),
              QStringList{QStringLiteral("Die Datei \"%1\" wurde nicht gefunden.").arg(path)});
}

TEST_F(AbscheiderDatenbank, APdfThatCannotBeCopiedStopsBeforeTheDatabaseChanges)
{
    env.ui.files = {pdf("z.pdf")};
    form.sButton10.userClick();
    // The chosen PDF disappears before Neu; the failed copy produces a message, and not even the
    // maker row is written.
    QFile::remove(env.path(QStringLiteral("z.pdf")));
    ASSERT_FALSE(neu("Acme", "Fett", "10").isEmpty());
    EXPECT_EQ(rows("SELECT count(*) FROM HerstellerDaten"), QList<QByteArray>{"0"});
}

TEST_F(AbscheiderDatenbank, UebernehmenOnlyForTheComponentWindowThatOpenedIt)
{
    neu("Acme", "Fett 1", "10", "Z-54.6-1");
    areas::TFAForm &fa = app.fa();
    // Opened from the FA form, the window offers sButton2; clicking it copies the record that neu
    // just stored and left chosen into the FA fields.
    env.ui.whileModal = [&](core::Form &shown) {
        EXPECT_EQ(&shown, &form);
        EXPECT_TRUE(form.sButton2.enabled());
        form.sButton2.userClick();
    };
    fa.Button3.userClick();
    EXPECT_EQ(QStringList({fa.HerstellerComboBox.text(), fa.TypenbezeichnungEdit.text(),
                           fa.PruefzeichenEdit.text(), fa.NenngroesseComboBox.text()}),
              QStringList({"Acme", "Fett 1", "Z-54.6-1", "10"}));

    bool enabled = true;
    // Opened from the main window, sButton2 stays disabled.
    env.ui.whileModal = [&](core::Form &) { enabled = form.sButton2.enabled(); };
    app.form1().AbscheiderDatenbank2.userClick();
    EXPECT_FALSE(enabled);
    app.kombianlage().TypenbezeichnungEdit.setText(QStringLiteral("alt"));
    // Opened from the Kombianlage form, clicking sButton5 instead leaves its type field at "alt".
    env.ui.whileModal = [&](core::Form &) { form.sButton5.userClick(); };
    app.kombianlage().Button3.userClick();
    EXPECT_EQ(app.kombianlage().TypenbezeichnungEdit.text(), QStringLiteral("alt"));
}

} // namespace
