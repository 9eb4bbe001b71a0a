/*
 * Covers sketch generation from three sides. The first is the code table, which maps each
 * construction code to a settings key and an ordered list of form fields. The second is the staged
 * templates, which must carry exactly those fields and pass the validity check. The third is the
 * Skizze builder, driven through the construction windows as a user would. The fixture prepares a
 * temporary settings folder holding the sketch locations. Tests type values in metres with decimal
 * commas and read millimetre values back from the reopened document.
 */
#include "documents/builders/skizze.h"

#include "app/app.h"
#include "app/form1.h"
#include "areas/abscheideranlageform.h"
#include "calc/forms/bautechnikfa.h"
#include "calc/forms/bautechniksf.h"
#include "core/scriptedui.h"
#include "core/settings.h"
#include "documents/docxdocument.h"
#include "documents/sketchtable.h"
#include "documents/validity.h"
#include "documents/wordsession.h"

#include "reopen.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace app;
using documents::sketch::Mass;

namespace {

// ---- The combination table: code -> settings key and the fields written, in order.

struct TableCase {
    // Eleven-character construction code in the form produced by record().
    const char *code;
    // Settings key under which that combination's template location is stored.
    const char *key;
    // Only the part-specific fields. The test appends the tank fields that every row shares.
    const char *fields; // the row's own fields as "Name=Quantity"
};

const char *massName(Mass mass)
{
    // Short labels indexed by the enum's integer value, so their order must follow the declaration
    // order of Mass.
    static const char *names[] = {"Dd",  "Dh",  "Dl", "Db", "Hd", "Hh",  "Hl", "Hb", "Kd1",
                                  "Kd2", "Kls", "KH", "Pd", "Ph", "Pl",  "Pb", "Ah", "Th",
                                  "Td",  "Tb",  "Tl", "Ei", "Ai", "EDN", "ADN"};
    return names[int(mass)];
}

class CodeTable : public testing::TestWithParam<TableCase> {};

TEST_P(CodeTable, CodeSelectsItsKeyAndFields)
{
    const TableCase &c = GetParam();
    // rowFor returns null for a code without a row. ASSERT stops the test there instead of
    // dereferencing it.
    const documents::sketch::Row *row = documents::sketch::rowFor(QString::fromLatin1(c.code));
    ASSERT_NE(row, nullptr);
    EXPECT_STREQ(row->key, c.key);
    QStringList written;
    // Each field is rendered as Name=Mass, so a whole row compares as one string, e.g. the Deckel
    // row starts Text1=Dd Text2=Dh.
    for (const documents::sketch::Field &field : documents::sketch::fieldsInOrder(*row))
        written << QStringLiteral("%1=%2").arg(QLatin1String(field.name),
                                               QLatin1String(massName(field.mass)));
    // Character 8 of the code selects the tank shape. A '1' means rectangular: the tank length Tl
    // is added at Text15, and Text12 takes the width Tb instead of the diameter Td. For example,
    // 00001000110 is rectangular and 11000000010 is round.
    const bool rectangular = c.code[8] == '1';
    const QString common =
        rectangular
            ? QStringLiteral(" Text9=EDN Text10=Th Text11=ADN Text12=Tb Text15=Tl Text13=Ei Text14=Ai")
            : QStringLiteral(" Text9=EDN Text10=Th Text11=ADN Text12=Td Text13=Ei Text14=Ai");
    EXPECT_EQ(written.join(u' '), QString::fromLatin1(c.fields) + common);
}

// One case per combination. Some rows show how fields collide. When a neck and a cone are present
// with a plate, the plate height moves to Text100 because Text4 holds the neck height, while
// KonusPlatte puts it in Text4. Two-opening rows interleave the second opening's values from
// Text25 upward. The Monolith rows differ only in their keys. Test names become Code plus the
// digits, which stay unique because duplicate codes are rejected below.
INSTANTIATE_TEST_SUITE_P(
    AllCombinations, CodeTable,
    testing::Values(
        TableCase{"11000000010", "HalsKonus",
                  "Text1=Dd Text2=Dh Text3=Hd Text4=Hh Text5=Kd1 Text6=Kls Text7=KH Text8=Kd2"},
        TableCase{"10100000010", "HalsPlatte", "Text1=Dd Text2=Dh Text3=Hd Text4=Hh Text5=Pd Text6=Ph"},
        TableCase{"00000000010", "Deckel", "Text1=Dd Text2=Dh"},
        TableCase{"01000000010", "DeckelKonus", "Text1=Dd Text2=Dh Text5=Kd1 Text6=Kls Text7=KH Text8=Kd2"},
        TableCase{"00100000010", "DeckelPlatte", "Text1=Dd Text2=Dh Text5=Pd Text6=Ph"},
        TableCase{"01100000010", "KonusPlatte",
                  "Text1=Dd Text2=Dh Text6=Kls Text7=KH Text8=Kd2 Text5=Pd Text4=Ph"},
        TableCase{"11100000010", "HalsKonusPlatte",
                  "Text1=Dd Text2=Dh Text3=Hd Text4=Hh Text6=Kls Text7=KH Text8=Kd2 Text5=Pd Text100=Ph"},
        TableCase{"00010000010", "DeckelAufsatz", "Text1=Dd Text2=Dh Text20=Ah"},
        TableCase{"00110000010", "DeckelPlatteAufsatz", "Text1=Dd Text2=Dh Text5=Pd Text6=Ph Text20=Ah"},
        TableCase{
            "11110000010", "HalsKonusPlatteAufsatz",
            "Text1=Dd Text2=Dh Text3=Hd Text4=Hh Text6=Kls Text7=KH Text8=Kd2 Text5=Pd Text100=Ph Text20=Ah"},
        TableCase{"01010000010", "DeckelKonusAufsatz",
                  "Text1=Dd Text2=Dh Text5=Kd1 Text6=Kls Text7=KH Text8=Kd2 Text20=Ah"},
        TableCase{"01110000010", "KonusPlatteAufsatz",
                  "Text1=Dd Text2=Dh Text6=Kls Text7=KH Text8=Kd2 Text5=Pd Text4=Ph Text20=Ah"},
        TableCase{"10110000010", "HalsPlatteAufsatz",
                  "Text1=Dd Text2=Dh Text3=Hd Text4=Hh Text5=Pd Text6=Ph Text20=Ah"},
        TableCase{"11010000010", "HalsKonusAufsatz",
                  "Text1=Dd Text2=Dh Text3=Hd Text4=Hh Text5=Kd1 Text6=Kls Text7=KH Text8=Kd2 Text20=Ah"},
        TableCase{"00000000020", "2Deckel", "Text1=Dd Text25=Dd Text2=Dh Text26=Dh"},
        TableCase{"00010000020", "2DeckelAufsatz", "Text1=Dd Text25=Dd Text2=Dh Text26=Dh Text20=Ah"},
        TableCase{"00100000020", "2DeckelDeckenplatte",
                  "Text1=Dd Text25=Dd Text2=Dh Text26=Dh Text5=Pd Text28=Pd Text6=Ph Text27=Ph"},
        TableCase{"00110000020", "2DeckelDeckenplatteAufsatz",
                  "Text1=Dd Text25=Dd Text2=Dh Text26=Dh Text5=Pd Text28=Pd Text6=Ph Text27=Ph Text20=Ah"},
        TableCase{
            "10100000020", "2HalsDeckenplatte",
            "Text1=Dd Text25=Dd Text2=Dh Text26=Dh Text3=Hd Text27=Hd Text4=Hh Text28=Hh Text5=Pd Text29=Pd "
            "Text6=Ph Text30=Ph"},
        TableCase{
            "10110000020", "2HalsDeckenplatteAufsatz",
            "Text1=Dd Text25=Dd Text2=Dh Text26=Dh Text3=Hd Text27=Hd Text4=Hh Text28=Hh Text5=Pd Text29=Pd "
            "Text6=Ph Text30=Ph Text20=Ah"},
        TableCase{"10100000130", "3HalsMonolithR", "Text1=Dd Text2=Dh Text3=Hd Text4=Hh Text5=Pd Text6=Ph"},
        TableCase{"10100000120", "2HalsMonolithR", "Text1=Dd Text2=Dh Text3=Hd Text4=Hh Text5=Pd Text6=Ph"},
        TableCase{"10100000110", "1HalsMonolithR", "Text1=Dd Text2=Dh Text3=Hd Text4=Hh Text5=Pd Text6=Ph"},
        TableCase{"00100000130", "3DeckelMonolithR", "Text1=Dd Text2=Dh Text5=Pd Text6=Ph"},
        TableCase{"00100000120", "2DeckelMonolithR", "Text1=Dd Text2=Dh Text5=Pd Text6=Ph"},
        TableCase{"00100000110", "1DeckelMonolithR", "Text1=Dd Text2=Dh Text5=Pd Text6=Ph"},
        TableCase{"00000000130", "3PlatteMonolithR", "Text1=Dd Text2=Dh"},
        TableCase{"00000000120", "2PlatteMonolithR", "Text1=Dd Text2=Dh"},
        TableCase{"00000000110", "1PlatteMonolithR", "Text1=Dd Text2=Dh"},
        TableCase{"00001000110", "DeckelRMonolithR", "Text1=Dl Text2=Db Text3=Dh"},
        TableCase{"00101010110", "DeckelRPlatteRMonolithR",
                  "Text4=Dl Text5=Db Text6=Dh Text1=Pl Text2=Pb Text3=Ph"},
        TableCase{"10101110110", "DeckelRHalsRPlatteRMonolithR",
                  "Text4=Dl Text5=Db Text6=Dh Text7=Hl Text8=Hb Text16=Hh Text1=Pl Text2=Pb Text3=Ph"},
        TableCase{"11100000011", "HalsKonushalbPlatte",
                  "Text1=Dd Text2=Dh Text3=Hd Text4=Hh Text7=KH Text8=Kd2 Text5=Pd Text100=Ph"},
        TableCase{"11110000011", "HalsKonushalbPlatteAufsatz",
                  "Text1=Dd Text2=Dh Text3=Hd Text4=Hh Text7=KH Text8=Kd2 Text5=Pd Text100=Ph Text20=Ah"},
        TableCase{"01000000011", "DeckelKonushalb", "Text1=Dd Text2=Dh Text5=Kd1 Text7=KH Text8=Kd2"},
        TableCase{"01010000011", "DeckelKonushalbAufsatz",
                  "Text1=Dd Text2=Dh Text5=Kd1 Text7=KH Text8=Kd2 Text20=Ah"},
        TableCase{"01100000011", "KonushalbPlatte", "Text1=Dd Text2=Dh Text7=KH Text8=Kd2 Text5=Pd Text4=Ph"},
        TableCase{"01110000011", "KonushalbPlatteAufsatz",
                  "Text1=Dd Text2=Dh Text7=KH Text8=Kd2 Text5=Pd Text4=Ph Text20=Ah"},
        TableCase{"11000000011", "HalsKonushalb",
                  "Text1=Dd Text2=Dh Text3=Hd Text4=Hh Text5=Kd1 Text7=KH Text8=Kd2"},
        TableCase{"11010000011", "HalsKonushalbAufsatz",
                  "Text1=Dd Text2=Dh Text3=Hd Text4=Hh Text5=Kd1 Text7=KH Text8=Kd2 Text20=Ah"}),
    [](const testing::TestParamInfo<TableCase> &info) { return std::string("Code") + info.param.code; });

// Checks both directions the table needs: no code may appear in two rows, and each row's key must
// be one of the known sketch locations, so that every row has a template location.
TEST(CodeTable, EveryRowHasItsSettingsKeyAndNoCodeTwice)
{
    QStringList codes;
    for (const documents::sketch::Row &row : documents::sketch::rows()) {
        EXPECT_FALSE(codes.contains(QLatin1String(row.code))) << row.code;
        codes << QLatin1String(row.code);
        EXPECT_TRUE(std::any_of(
            core::settings::SketchLocations.begin(), core::settings::SketchLocations.end(),
            [&](const core::settings::SketchLocation &l) { return qstrcmp(l.key, row.key) == 0; }))
            << row.key;
    }
}

// ---- The 40 generated templates: each carries exactly the fields of its row, and is valid.

TEST(SketchTemplates, EachCarriesExactlyTheFieldsOfItsRow)
{
    // Walks the locations rather than the rows, so a location with no matching row fails at the
    // ASSERT below.
    for (const core::settings::SketchLocation &location : core::settings::SketchLocations) {
        SCOPED_TRACE(location.key);
        const documents::sketch::Row *row = nullptr;
        for (const documents::sketch::Row &candidate : documents::sketch::rows())
            row = qstrcmp(candidate.key, location.key) == 0 ? &candidate : row;
        ASSERT_NE(row, nullptr);
        // The template is found under SkizzenFA in the stage folder, by the location file's base
        // name with a .docx extension.
        const QString path = QStringLiteral(SEPIRO_STAGE_DIR "/SkizzenFA/%1.docx")
                                 .arg(QFileInfo(QString::fromLatin1(location.file)).completeBaseName());
        documents::DocxPackage package = documents::DocxPackage::load(path);
        // The joined problem list is empty only when the package has no validity problems.
        EXPECT_EQ(documents::validityProblems(package).join(u'\n'), QString());

        // Besides its row's fields, every template has Anlage and Standort, which receive the
        // installation kind and the location.
        QStringList expected{QStringLiteral("Anlage"), QStringLiteral("Standort")};
        for (const documents::sketch::Field &field : documents::sketch::fieldsInOrder(*row))
            expected << QString::fromLatin1(field.name);
        QStringList found;
        // Form-field names are taken from each w:ffData name in the body XML.
        static const QRegularExpression name(QStringLiteral("<w:ffData><w:name w:val=\"([^\"]+)\""));
        const QString xml = QString::fromStdString(package.bytes("word/document.xml"));
        for (const QRegularExpressionMatch &match : name.globalMatch(xml))
            found << match.captured(1);
        // Both lists are sorted, so template order does not matter. A missing, extra or duplicated
        // field still fails.
        expected.sort();
        found.sort();
        EXPECT_EQ(found, expected);
    }
}

// ---- The builder, driven through the construction windows.

class Skizze : public testing::Test {
protected:
    Skizze()
    {
        // Template locations are read from a user settings file. So a default file is created in a
        // temporary folder, the sketch locations are migrated into it, and it is saved before any
        // test builds.
        app.inspection().context.TemplatesFolder = QStringLiteral(SEPIRO_STAGE_DIR);
        app.inspection().context.SettingsFolder = settingsDir.path() + u'/';
        core::IniFile user =
            core::settings::defaultUserFile(settingsDir.filePath(core::settings::UserFileName));
        core::settings::migrateSketchLocations(user);
        EXPECT_TRUE(user.save().ok);
        // This text appears verbatim in the Standort field of every sketch.
        app.form1().Standortedit.setText(QStringLiteral("Küche, Untergeschoss"));
        // Arrangement index 0 makes fa.anlagenArt() return Fettabscheider. Index 2 changes that,
        // as SeparatorKindFollowsTheArrangement shows.
        app.abscheideranlage().AnordnungRadioGroup.setIndex(0);
    }

    // Goes through userSetText, the path a typing user takes, rather than setting the text
    // silently.
    void type(core::TextField &field, const char *text) { field.userSetText(QString::fromUtf8(text)); }

    // Round tank d = 1,8 m, h = 2,1 m, inlet at 1,25 m, outlet at 1,1 m, DN 150 / 200.
    void tank(calc::TBautechnik &w)
    {
        type(w.Monolith.Edit1, "1,8");
        type(w.Monolith.Edit2, "2,1");
        type(w.EinlaufH, "1,25");
        type(w.AuslaufH, "1,1");
        // The outlet diameter is chosen by its list entry "200". The inlet keeps its default,
        // which the sketches show as 150.
        w.AuslaufD.userSelect(w.AuslaufD.items().indexOf(QStringLiteral("200")));
    }

    // Marks a part as present and types its dimensions. The third edit is typed only when a value
    // is given.
    void part(const calc::TBautechnik::Teil &teil, const char *e1, const char *e2, const char *e3 = nullptr)
    {
        teil.vorhanden.userCheck(true);
        type(teil.gruppe.Edit1, e1);
        type(teil.gruppe.Edit2, e2);
        if (e3)
            type(teil.gruppe.Edit3, e3);
    }

    documents::Document build(calc::TBautechnik &w)
    {
        return buildAndReopen(ui, out, [&](documents::WordSession &session) {
            // record() is read at call time, so the code reflects every part and option set before
            // build().
            documents::builders::Skizze(app.sources(), w.record(), w.anlagenArt(), session);
        });
    }

    core::ScriptedUi ui;
    // fa and sf are references into app, so app has to stay declared before them.
    App app{ui};
    QTemporaryDir settingsDir;
    QTemporaryDir out;
    calc::TBautechnikFA &fa = app.bautechnikFA();
    calc::TBautechnikSF &sf = app.bautechnikSF();
};

TEST_F(Skizze, ShaftCoverOnly_FillsDeckelWithTheCommonFields)
{
    tank(fa);
    // With only the first part present, the code is the Deckel row's. Metres become millimetres:
    // 0,6 gives 600, tank 1,8 gives 1800 in Text12, 2,1 gives 2100 in Text10, inlet 1,25 gives
    // 1250 and outlet 1,1 gives 1100.
    part(fa.Teile[0], "0,6", "0,2");
    ASSERT_EQ(fa.record().code, QStringLiteral("00000000010"));
    documents::Document sketch = build(fa);
    const std::pair<const char *, const char *> expected[] = {{"Anlage", "Fettabscheider"},
                                                              {"Standort", "Küche, Untergeschoss"},
                                                              {"Text1", "600"},
                                                              {"Text2", "200"},
                                                              {"Text9", "150"},
                                                              {"Text10", "2100"},
                                                              {"Text11", "200"},
                                                              {"Text12", "1800"},
                                                              {"Text13", "1250"},
                                                              {"Text14", "1100"}};
    for (const auto &[field, text] : expected)
        EXPECT_EQ(sketch.text(QString::fromLatin1(field)), QString::fromUtf8(text)) << field;
    // The name of the opened file shows which template was chosen.
    EXPECT_TRUE(ui.log().filter(QStringLiteral("open: ")).value(0).contains(QStringLiteral("Skizze_Deckel")));
}

TEST_F(Skizze, NeckAndPlate_OneTwoAndThreeOpenings)
{
    tank(fa);
    part(fa.Teile[0], "0,6", "0,2");
    part(fa.Teile[1], "0,625", "0,3");
    // Parts 0, 1 and 3 give the HalsPlatte code. Text3 carries the neck value 0,625 as 625, and
    // Text6 the plate height 0,15 as 150.
    part(fa.Teile[3], "0,8", "0,15");
    ASSERT_EQ(fa.record().code, QStringLiteral("10100000010"));
    documents::Document one = build(fa);
    EXPECT_EQ(one.text(QStringLiteral("Text3")), QStringLiteral("625"));
    EXPECT_EQ(one.text(QStringLiteral("Text6")), QStringLiteral("150"));

    // A second opening switches to the two-opening template, which repeats the neck and plate
    // values in fields from Text27 upward.
    fa.Anzahl.userSelect(1);
    // The log is cleared so that the next "open:" entry read belongs to this build, since only the
    // first one is taken.
    ui.clearLog();
    documents::Document two = build(fa);
    EXPECT_TRUE(
        ui.log().filter(QStringLiteral("open: ")).value(0).contains(QStringLiteral("2HalsDeckenplatte")));
    EXPECT_EQ(two.text(QStringLiteral("Text27")), two.text(QStringLiteral("Text3")));
    EXPECT_EQ(two.text(QStringLiteral("Text30")), QStringLiteral("150"));

    // No row exists for three round openings of this combination. The builder only shows a message
    // and neither starts nor opens anything, so the whole log is exactly that one line.
    fa.Anzahl.userSelect(2);
    ui.clearLog();
    documents::WordSession session(ui, out.path());
    documents::builders::Skizze(app.sources(), fa.record(), fa.anlagenArt(), session);
    EXPECT_EQ(ui.log(),
              QStringList{QStringLiteral("message: Für diese Kombination wurden leider noch keine Werte "
                                         "deklariert. Keine Skizzenerstellung möglich.")})
        << "nothing starts for a combination without template";
}

TEST_F(Skizze, CoverPlateOfHalsKonusPlatteGoesToText100)
{
    tank(fa);
    part(fa.Teile[0], "0,6", "0,2");
    part(fa.Teile[1], "0,625", "0,3");
    // With the cone present, the plate diameter 1,2 goes to Text5 as 1200 and the plate height
    // 0,15 to Text100 as 150. The cone's second and third values, 1,2 and 0,4, land in Text8 and
    // Text6 as 1200 and 400.
    part(fa.Teile[2], "0,625", "1,2", "0,4");
    part(fa.Teile[3], "1,2", "0,15");
    ASSERT_EQ(fa.record().code, QStringLiteral("11100000010"));
    documents::Document sketch = build(fa);
    EXPECT_EQ(sketch.text(QStringLiteral("Text100")), QStringLiteral("150"));
    EXPECT_EQ(sketch.text(QStringLiteral("Text5")), QStringLiteral("1200"));
    EXPECT_EQ(sketch.text(QStringLiteral("Text8")), QStringLiteral("1200"));
    EXPECT_EQ(sketch.text(QStringLiteral("Text6")), QStringLiteral("400"));
}

TEST_F(Skizze, RectangularPartsAndTank_WriteLengthsAndWidths)
{
    // Together these checkboxes make the tank and the three parts rectangular, giving code
    // 10101110110. Lengths, widths and heights then fill that row's fields, e.g. tank 2,4 by 1,6
    // gives 2400 in Text15 and 1600 in Text12.
    fa.CheckBox11.userCheck(true);
    type(fa.Monolith.Edit1, "2,4");
    type(fa.Monolith.Edit2, "1,6");
    type(fa.Monolith.Edit3, "2");
    fa.CheckBox1.userCheck(true);
    fa.CheckBox3.userCheck(true);
    type(fa.Deckel.Edit1, "0,8");
    type(fa.Deckel.Edit2, "0,6");
    type(fa.Deckel.Edit3, "0,1");
    fa.CheckBox2.userCheck(true);
    fa.CheckBox4.userCheck(true);
    type(fa.Hals.Edit1, "1,2");
    type(fa.Hals.Edit2, "0,7");
    type(fa.Hals.Edit3, "0,25");
    fa.CheckBox6.userCheck(true);
    fa.CheckBox7.userCheck(true);
    type(fa.Platte.Edit1, "1,3");
    type(fa.Platte.Edit2, "0,8");
    type(fa.Platte.Edit3, "0,2");
    ASSERT_EQ(fa.record().code, QStringLiteral("10101110110"));
    documents::Document sketch = build(fa);
    const std::pair<const char *, const char *> expected[] = {
        {"Text4", "800"}, {"Text5", "600"},   {"Text6", "100"},  {"Text7", "1200"},
        {"Text8", "700"}, {"Text16", "250"},  {"Text1", "1300"}, {"Text2", "800"},
        {"Text3", "200"}, {"Text15", "2400"}, {"Text12", "1600"}};
    for (const auto &[field, text] : expected)
        EXPECT_EQ(sketch.text(QString::fromLatin1(field)), QString::fromLatin1(text)) << field;
}

TEST_F(Skizze, AbsentShaftCoverSendsZeros_AndTheSludgeTrapSaysSo)
{
    tank(sf);
    // A sludge trap with only a plate still uses the DeckelPlatte row. The absent cover is written
    // as 0 rather than left blank, and Anlage names the sludge trap.
    part(sf.Teile[3], "0,8", "0,15");
    ASSERT_EQ(sf.record().code, QStringLiteral("00100000010"));
    documents::Document sketch = build(sf);
    EXPECT_EQ(sketch.text(QStringLiteral("Anlage")), QStringLiteral("Schlammfang"));
    EXPECT_EQ(sketch.text(QStringLiteral("Text1")), QStringLiteral("0"));
    EXPECT_EQ(sketch.text(QStringLiteral("Text2")), QStringLiteral("0"));
    EXPECT_EQ(sketch.text(QStringLiteral("Text5")), QStringLiteral("800"));
}

TEST_F(Skizze, SeparatorKindFollowsTheArrangement)
{
    EXPECT_EQ(fa.anlagenArt(), QStringLiteral("Fettabscheider"));
    // Only the separator's kind follows the arrangement. The sludge trap's kind stays the same.
    app.abscheideranlage().AnordnungRadioGroup.setIndex(2);
    EXPECT_EQ(fa.anlagenArt(), QStringLiteral("Fettabscheider Kombimodell"));
    EXPECT_EQ(sf.anlagenArt(), QStringLiteral("Schlammfang"));
}

TEST_F(Skizze, MissingTemplate_IsReportedAndNothingOpens)
{
    // Points the Deckel location at a template that does not exist. The failure message has to
    // name it with the extension changed to .docx.
    core::IniFile user(settingsDir.filePath(core::settings::UserFileName));
    ASSERT_TRUE(user.write(QStringLiteral("SkizzenSpeicherorte"), QStringLiteral("Deckel"),
                           QStringLiteral("SkizzenFA\\Fehlt.doc"))
                    .ok);
    tank(fa);
    documents::WordSession session(ui, out.path());
    documents::builders::Skizze(app.sources(), fa.record(), fa.anlagenArt(), session);
    EXPECT_TRUE(ui.log().filter(QStringLiteral("open: ")).isEmpty());
    EXPECT_TRUE(ui.messages().join(u'|').contains(QStringLiteral("Fehlt.docx")))
        << ui.log().join(u'\n').toStdString();
    // After the failure the wait cursor has to be switched off again.
    EXPECT_FALSE(ui.waitCursor());
}

TEST_F(Skizze, BothMenuItemsRunTheirWindowsOperation)
{
    // Both windows get three round openings, a combination without a template, so every trigger
    // ends in the same message.
    for (calc::TBautechnik *w :
         {static_cast<calc::TBautechnik *>(&fa), static_cast<calc::TBautechnik *>(&sf)})
        w->Anzahl.userSelect(2); // three openings, round: no template
    ui.clearLog();
    app.form1().AbscheiderSkizzeerstellen1.userClick();
    app.form1().SchlammfangSkizzeerstellen1.userClick();
    fa.JvXPButton1.userClick();
    // The two menu items on the main window and the separator window's button each report once,
    // which makes three messages in all.
    EXPECT_EQ(ui.messages().size(), 3);
    for (const QString &m : ui.messages())
        EXPECT_TRUE(m.startsWith(QStringLiteral("Für diese Kombination"))) << m.toStdString();
}

} // namespace
