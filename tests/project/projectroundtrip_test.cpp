/*
 * Round-trip tests. answerEverything fills every window through a fixture script and then adds
 * what a script cannot: photos, attached documents, a multi-line remark, photo texts and the
 * meat-processing values. Observed::of takes a snapshot of everything a saved file must restore,
 * and expectEqual compares a snapshot taken after saving with snapshots from a fresh App opening
 * the file from the menu and from one started with the file on the command line. The second test
 * compares the written bytes with a golden file after fixing the day stamp.
 */
#include "projectenv.h"

#include "areas/bilderform.h"
#include "areas/zustandform.h"
#include "calc/forms/bemessungform.h"

#include <QCryptographicHash>

using namespace app;

namespace {

// What a saved project must give back: every table value, the condition lists,
// the photos, the document references, the meat-processing values.
struct Observed {
    // Keyed by 1-based line, as lineValues fills it.
    std::map<int, QString> lines;
    std::vector<QStringList> lists;
    std::vector<QString> photoNames;
    std::vector<QByteArray> photoHashes; // hex, so a failure reads
    std::vector<QString> documents;
    QStringList photoTexts;
    // -2 matches no index the controls report in these tests, -1 included, so an unfilled snapshot
    // cannot pass by accident.
    int slaughter = -2;
    int slaughterDays = -2;
    QStringList overview;

    static Observed of(const App &app)
    {
        Observed o;
        o.lines = lineValues(app);
        // Each condition list is found by its name in ConditionSections and read as a ChoiceList,
        // in table order.
        for (const project::ListSection &ls : project::ConditionSections)
            o.lists.push_back(
                static_cast<const core::ChoiceList *>(app.zustand().control(QString::fromUtf8(ls.list)))
                    ->items());
        for (const inspection::PhotoSlot &slot : app.inspection().photos) {
            o.photoNames.push_back(slot.FotoName);
            o.photoHashes.push_back(
                QCryptographicHash::hash(slot.bytes, QCryptographicHash::Sha1).toHex().left(12));
        }
        const inspection::DocumentReferences &d = app.inspection().documents;
        // Documents are compared by file name only, because saving moves their paths into the
        // project folder. Pruefprotokoll groups are flattened in order, then Zulaufleitung, then
        // the plan.
        for (const auto &group : d.Pruefprotokoll)
            for (const QString &p : group)
                o.documents.push_back(QFileInfo(p).fileName());
        for (const QString &p : d.Zulaufleitung)
            o.documents.push_back(QFileInfo(p).fileName());
        o.documents.push_back(QFileInfo(d.Entwaesserungsplan).fileName());
        for (int n = 10; n <= 20; ++n)
            o.photoTexts << app.bilder().description(n).text();
        o.slaughter = app.bemessung().RadioGroup5.index();
        o.slaughterDays = app.bemessung().ComboBox1.index();
        const TForm1 &m = app.form1();
        // The captions of twelve labels of the main form.
        for (const core::Label *l : {&m.Label2, &m.Label5, &m.Label8, &m.Label11, &m.Label14, &m.Label15,
                                     &m.Label18, &m.Label19, &m.Label22, &m.Label23, &m.Label25, &m.Label32})
            o.overview << l->caption();
        return o;
    }
};

void expectEqual(const Observed &a, const Observed &b)
{
    // Only a's lines are walked; a line missing from b makes at() throw, which gtest reports as a
    // failure.
    for (const auto &[line, value] : a.lines)
        EXPECT_EQ(b.lines.at(line), value) << "line " << line;
    EXPECT_EQ(a.lists, b.lists);
    EXPECT_EQ(a.photoNames, b.photoNames);
    EXPECT_EQ(a.photoHashes, b.photoHashes);
    EXPECT_EQ(a.documents, b.documents);
    EXPECT_EQ(a.photoTexts, b.photoTexts);
    EXPECT_EQ(a.slaughter, b.slaughter);
    EXPECT_EQ(a.slaughterDays, b.slaughterDays);
    EXPECT_EQ(a.overview, b.overview);
}

QString attach(ProjectHome &home, const QString &name)
{
    const QString path = home.path(QStringLiteral("Eingang/") + name);
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write("%PDF-1.4 " + name.toUtf8());
    return path;
}

// The fixture scenario plus what a scenario cannot give: photos, attached documents,
// a remark with line breaks, photo texts and the meat-processing values.
void answerEverything(ProjectHome &home)
{
    // ASSERT in this void helper leaves only the helper, so the test goes on without the extra
    // answers.
    ASSERT_EQ(home.runFixture(QStringLiteral("projekt_alle_fenster.txt")), QString());
    App &app = home.app();
    areas::TBilderForm &bilder = app.bilder();
    ASSERT_TRUE(bilder.loadPhoto(1, jpegOf({640, 480}, qRgb(200, 40, 40)), QStringLiteral("a.jpg")));
    // Photo 3 is a PNG, so saving re-encodes it. Description 12 holds brackets like a section
    // header.
    ASSERT_TRUE(bilder.loadPhoto(3, jpegOf({480, 640}, qRgb(40, 200, 40), "png"), QStringLiteral("b.png")));
    ASSERT_TRUE(bilder.loadPhoto(12, jpegOf({800, 600}, qRgb(40, 40, 200)), QStringLiteral("c.jpg")));
    bilder.description(1).setText(QStringLiteral("Zulauf Schlammfang"));
    bilder.description(12).setText(QStringLiteral("Probenahmeschacht [offen]"));
    app.form1().HinweiseMemo.setText(QStringLiteral("Zeile eins\nZeile zwei"));
    app.bemessung().RadioGroup5.setIndex(0);
    app.bemessung().ComboBox1.setIndex(3);
    inspection::DocumentReferences &docs = app.inspection().documents;
    docs.Pruefprotokoll[0][1] = attach(home, QStringLiteral("Kombi2.pdf"));
    docs.Pruefprotokoll[2][0] = attach(home, QStringLiteral("Fett 1.pdf"));
    docs.Zulaufleitung[9] = attach(home, QStringLiteral("Leitung10.pdf"));
    docs.Entwaesserungsplan = attach(home, QStringLiteral("Plan.pdf"));
}

} // namespace

TEST(ProjectRoundTrip, EveryWindowAnsweredComesBackEqualInAFreshProgram)
{
    // GIVEN an inspection with every window answered, saved under a name
    ProjectHome home;
    home.start();
    answerEverything(home);
    const QString file = home.projectFile();
    ASSERT_TRUE(home.saveAs(file)) << home.ui().log().join(u'\n').toStdString();
    // Observed after saving: the PNG photo is kept as the JPEG written for it.
    const Observed before = Observed::of(home.app());
    EXPECT_EQ(home.app().form1().caption(), TForm1::mainCaption() + QStringLiteral(" - Mensa.fai"));
    const QString folder = home.app().inspection().context.PhotoFolder + QStringLiteral("Mensa.fai");
    // After saving, the plan points into the project folder, not into "Eingang".
    EXPECT_EQ(home.app().inspection().documents.Entwaesserungsplan,
              QDir(folder).filePath(QStringLiteral("Plan.pdf")));

    // WHEN a fresh program opens it from the menu, and another one from the command line
    home.start();
    home.open(file);
    const Observed menu = Observed::of(home.app());
    EXPECT_TRUE(home.app().form1().Neu1.enabled());
    EXPECT_EQ(home.app().form1().caption(), TForm1::mainCaption() + QStringLiteral(" - Mensa.fai"));
    EXPECT_EQ(home.app().form1().HinweiseMemo.text(), QStringLiteral("Zeile eins\nZeile zwei"));
    EXPECT_TRUE(home.ui().messages().isEmpty()) << home.ui().messages().join(u'\n').toStdString();
    // The file is passed in StartOptions, as a command-line argument, and no menu step follows.
    home.start({{file}});
    const Observed commandLine = Observed::of(home.app());

    // THEN both hold the same project
    expectEqual(before, menu);
    expectEqual(before, commandLine);
    // The command-line load also resolves the plan inside the project folder.
    EXPECT_EQ(QFileInfo(home.app().inspection().documents.Entwaesserungsplan).path(), folder);
}

TEST(ProjectRoundTrip, TheWrittenFileMatchesItsGoldenFile)
{
    ProjectHome home;
    home.start();
    answerEverything(home);
    const QString file = home.projectFile();
    ASSERT_TRUE(home.saveAs(file));
    QByteArray bytes = readBytes(file);
    // The report stamp is the day of saving.
    QList<QByteArray> lines = bytes.split('\n');
    // StampLine is 1-based. The '\r' is kept because the split was on '\n', and the fixed day lets
    // the golden file match on any day.
    lines[project::StampLine - 1] = "20261103\r";
    bytes = lines.join('\n');

    const QString golden = QStringLiteral(SEPIRO_FIXTURES_DIR "/project/alle_fenster.fai");
    // With UPDATE_GOLDEN set, the golden file is rewritten before the comparison, which then
    // passes by construction.
    if (qEnvironmentVariableIsSet("UPDATE_GOLDEN")) {
        QFile out(golden);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    EXPECT_EQ(bytes, readBytes(golden));
    const QStringList text = fileLines(file);
    EXPECT_EQ(text[project::LineCount], QStringLiteral("[ZustSonstSFIn2]"));
    // Equal counts show that every LF in the file belongs to a CRLF.
    EXPECT_EQ(bytes.count("\r\n"), bytes.count('\n'));
}
