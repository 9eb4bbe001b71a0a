/*
 * Checks the operating-log builder end to end. The fixture fills the main, arrangement,
 * maintenance, separator and construction windows with one baseline installation. Each test
 * changes a few choices, then build() runs the builder through a Word session and reopens the file
 * it opened for the user. The assertions read form-field texts, checkbox states, which fields
 * survived and the raw body XML, so they cover both value formatting and which template sections
 * are removed.
 */
#include "documents/builders/betriebstagebuch.h"

#include "app/app.h"
#include "app/form1.h"
#include "areas/abscheideranlageform.h"
#include "areas/faform.h"
#include "areas/kombianlageform.h"
#include "areas/pform.h"
#include "areas/sfform.h"
#include "areas/wartungform.h"
#include "calc/forms/bautechnikfa.h"
#include "core/scriptedui.h"
#include "documents/docxdocument.h"
#include "documents/wordsession.h"

#include "reopen.h"

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace app;

namespace {

class Betriebstagebuch : public testing::Test {
protected:
    Betriebstagebuch()
    {
        // Template lookup goes through this folder, so it has to be set before any build().
        app.inspection().context.TemplatesFolder = QStringLiteral(SEPIRO_STAGE_DIR);
        TForm1 &f = app.form1();
        f.AuftraggeberFirmaEdit.setText(QStringLiteral("Stadtwerke Nord"));
        f.AuftraggeberAnsprechpartnerEdit.setText(QStringLiteral("Frau Auftrag"));
        f.Standortedit.setText(QStringLiteral("Mensa, Untergeschoss"));
        // This date comes back as 12.12.2026 in Text7, so dates are written as day.month.year.
        f.DatumEdit.setDate(QDate(2026, 12, 12));
        f.BetreiberBetriebComboBox.setIndex(7); // Speisenproduktion
        areas::TAbscheideranlageForm &config = app.abscheideranlage();
        config.AnordnungRadioGroup.setIndex(0);
        config.KombianlageRadioGroup.setIndex(1);
        config.SchlammfangRadioGroup.setIndex(1);
        config.AbscheiderRadioGroup.setIndex(0);
        config.EntwaesserungssystemCombo.setIndex(4);
        app.wartung().EntsorgungsturnusEdit.setIndex(3);
        app.fa().EinbauortRadioGroup.setIndex(1);
        app.fa().TypenbezeichnungEdit.setText(QStringLiteral("FA-6"));
        calc::TBautechnikFA &c = app.bautechnikFA();
        // Construction values are entered in metres with a decimal comma. 1,200 and 0,800 come out
        // as 1,20 and 0,80 in Text42 and Text44. The cover's 0,625 comes out as 625 in Text49, so
        // that field is in millimetres.
        c.Monolith.Edit1.setText(QStringLiteral("1,200"));
        c.AuslaufH.setText(QStringLiteral("0,800"));
        c.Deckel.Edit1.setText(QStringLiteral("0,625"));
    }

    // The builder runs inside the lambda, so everything set on app before this call is what it
    // reads.
    documents::Document build()
    {
        return buildAndReopen(ui, out, [this](documents::WordSession &session) {
            documents::builders::Betriebstagebuch(app.sources(), session);
        });
    }

    core::ScriptedUi ui;
    // app is constructed with ui, so ui has to stay declared before app.
    App app{ui};
    QTemporaryDir out;
};

// The fixture sets no operator name, so the client's company and contact fill these header fields.
// The two loops pin which radio choices tick their boxes and which leave them clear.
TEST_F(Betriebstagebuch, ClientStandsInWithoutOperatorAndTheChoicesTickTheirBoxes)
{
    documents::Document log = build();
    EXPECT_EQ(log.text(QStringLiteral("Text1")), QStringLiteral("Stadtwerke Nord"));
    EXPECT_EQ(log.text(QStringLiteral("Text9")), QStringLiteral("Frau Auftrag"));
    EXPECT_EQ(log.text(QStringLiteral("Text7")), QStringLiteral("12.12.2026"));
    EXPECT_EQ(log.text(QStringLiteral("AnfallText30")), QStringLiteral("Speisenproduktion"));
    // Each name is streamed into the failure message, because otherwise the loop would hide which
    // box broke.
    for (const char *ticked : {"Check1", "Check6", "Check9", "Check15", "KS3_3"})
        EXPECT_TRUE(log.isChecked(QString::fromLatin1(ticked))) << ticked;
    for (const char *clear : {"Check2", "Check5", "Check7", "Check10", "KM3_3"})
        EXPECT_FALSE(log.isChecked(QString::fromLatin1(clear))) << clear;
}

TEST_F(Betriebstagebuch, SeparatorDataComeFromItsWindowAndConstruction)
{
    app.form1().BetreiberFirmaEdit.setText(QStringLiteral("Kantine GmbH"));
    app.form1().BetreiberPLZEdit.setText(QStringLiteral("20095"));
    app.form1().BetreiberOrtEdit.setText(QStringLiteral("Hamburg"));
    app.form1().BetreiberStrasseEdit.setText(QStringLiteral("Hafenweg 1"));
    documents::Document log = build();
    EXPECT_EQ(log.text(QStringLiteral("Text4")), QStringLiteral("Kantine GmbH"));
    // The address line is built as postcode, space, town, comma, street.
    EXPECT_EQ(log.text(QStringLiteral("Text5")), QStringLiteral("20095 Hamburg, Hafenweg 1"));
    EXPECT_EQ(log.text(QStringLiteral("Text39")), QStringLiteral("FA-6"));
    EXPECT_EQ(log.text(QStringLiteral("Text42")), QStringLiteral("1,20")); // metres, always two decimals
    EXPECT_EQ(log.text(QStringLiteral("Text44")), QStringLiteral("0,80"));
    EXPECT_EQ(log.text(QStringLiteral("Text49")), QStringLiteral("625"));
    // Separate installation without sludge trap or sampling: only the separator's section stays.
    for (const char *gone : {"Text10", "Text26", "ProbenahmeArt"})
        EXPECT_FALSE(log.hasField(QString::fromLatin1(gone))) << gone;
    // No photo slot is filled, so the body must contain no drawing element at all.
    EXPECT_EQ(log.package().bytes("word/document.xml").find("<w:drawing>"), std::string::npos); // no photo
}

TEST_F(Betriebstagebuch, CompactUnitWithSamplingShaftAndPhotoOnTheCover)
{
    areas::TAbscheideranlageForm &config = app.abscheideranlage();
    // Choosing the compact unit and turning sampling on brings in the compact unit's type and the
    // sampling type. It also drops Text38 from the separate separator's section.
    config.KombianlageRadioGroup.setIndex(0);
    config.AbscheiderRadioGroup.setIndex(1);
    config.ProbenahmeRadioGroup.setIndex(0);
    app.kombianlage().TypenbezeichnungEdit.setText(QStringLiteral("KA-4"));
    app.p().ProbenahmeArtRadioGroup.setIndex(0);
    app.inspection().context.NextInspectionDate = QDate(2031, 12, 12);
    QImage photo(400, 300, QImage::Format_RGB32);
    photo.fill(Qt::gray);
    // The grey image is encoded as JPEG straight into slot 0's byte array. Together with FotoName
    // this gives the only photo this test provides.
    QBuffer buffer(&app.inspection().photos[0].bytes);
    buffer.open(QIODevice::WriteOnly);
    photo.save(&buffer, "JPEG");
    app.inspection().photos[0].FotoName = QStringLiteral("0001.jpg");
    documents::Document log = build();
    EXPECT_EQ(log.text(QStringLiteral("Text11")), QStringLiteral("KA-4"));
    EXPECT_EQ(log.text(QStringLiteral("Text16")), QStringLiteral("0,80"));
    EXPECT_EQ(log.text(QStringLiteral("Text19")), QStringLiteral("40"));
    EXPECT_EQ(log.text(QStringLiteral("ProbenahmeArt")), QStringLiteral("Probenahmeschacht"));
    EXPECT_EQ(log.text(QStringLiteral("NaechsteGI")), QStringLiteral("12.12.2031"));
    EXPECT_EQ(log.text(QStringLiteral("Entleerungsturnus")), QStringLiteral("3 Monate"));
    for (const char *gone : {"Text38", "Text26"})
        EXPECT_FALSE(log.hasField(QString::fromLatin1(gone))) << gone;
    const std::string body = log.package().bytes("word/document.xml");
    // If no drawing were written, find would return npos, which is larger than any position. So
    // this check also fails when the photo is absent, not only when it is misplaced.
    EXPECT_LT(body.find("<w:drawing>"), body.find("Angaben zu Betreiber")); // on the cover
}

} // namespace
