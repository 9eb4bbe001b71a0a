/*
 * Opens a project file by reading it under a size cap, splitting it into positional lines and ini
 * sections, and checking that every control line converts before any window is touched. A Loader
 * holds one such run. Its constructor indexes the line table by line number, conversionError is
 * the gate, and run applies everything in a fixed order: condition lists, documents and sections,
 * immediate lines, photos, decoding of the queued JPEGs, deferred lines, and finally the windows'
 * confirming handlers. Names from the file that are not bare are collected and reported together
 * in one warning at the end. Bitmaps converted from an older version are handed back to
 * Laden1Click, which deletes them only after the follow-up save succeeds.
 */
#include "project/projectloader.h"

#include "areas/abscheideranlageform.h"
#include "areas/bilderform.h"
#include "areas/dichtheitform.h"
#include "areas/entwaesserungsplanform.h"
#include "areas/faform.h"
#include "areas/kombianlageform.h"
#include "areas/ordnungspruefungform.h"
#include "areas/pform.h"
#include "areas/photos.h"
#include "areas/projektkopf.h"
#include "areas/sfform.h"
#include "areas/wartungform.h"
#include "areas/waschmittelform.h"
#include "areas/zustandform.h"
#include "calc/forms/bautechnerfassen.h"
#include "calc/forms/bemessung2form.h"
#include "calc/forms/bemessungform.h"
#include "core/formats.h"
#include "documents/builders/sources.h"
#include "project/projectcontent.h"
#include "project/projectsave.h"
#include "project/projectstate.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtConcurrent/QtConcurrentMap>

#include <malloc.h>

namespace project {

namespace {

// Larger files are no project files; refused before they are read.
constexpr qint64 MaxProjectFileBytes = 16 * 1024 * 1024;

// Turns the UTF-8 literals of the line and section tables into QString; the spellings there are
// exact, so no other conversion would match the ini keys and control names.
QString str(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// A name from the file that may be used inside the project folder: no folder part,
// no "..", no drive letter.
bool isBareName(const QString &name)
{
    // Any slash, backslash or colon rejects the name, so "Fotos/a.jpg", "..\x" and "C:x" all fail.
    // "." and ".." are refused outright, because QDir::filePath would turn them into the folder
    // itself or its parent. An empty name passes this test, so callers check for empty before
    // calling it.
    return !name.contains(u'/') && !name.contains(u'\\') && !name.contains(u':') && name != u"." &&
           name != u"..";
}

// The size is checked after opening and before reading, so an oversized file is never loaded into
// memory; with the 16 MiB cap, a file of 16777217 bytes is refused. A short read still returns the
// bytes it got but sets the error, so callers must test the error, not the bytes.
QByteArray readLimited(const QString &path, qint64 limit, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error =
            QStringLiteral("Die Datei \"%1\" kann nicht geöffnet werden: %2").arg(path, file.errorString());
        return {};
    }
    if (file.size() > limit) {
        *error = QStringLiteral("Die Datei \"%1\" ist zu groß.").arg(path);
        return {};
    }
    QByteArray bytes = file.readAll();
    if (bytes.size() != file.size())
        *error = QStringLiteral("Die Datei \"%1\" kann nicht vollständig gelesen werden.").arg(path);
    return bytes;
}

// One loading run: the file's values and the steps that apply them in their order.
class Loader {
public:
    Loader(const documents::builders::Sources &src, const QString &file, const QString &folder,
           ProjectText text)
        : m_src(src)
        , m_file(file)
        , m_folder(folder)
        , m_text(std::move(text))
    {
        const auto table = controlLines();
        for (const LineSpec &spec : table)
            m_spec[spec.line] = &spec;
    }

    // The first line whose value does not convert, as the German message; empty when all do.
    QString conversionError() const
    {
        // Walks the whole table before anything is applied, so the first failing line in table
        // order stops the load with the windows unchanged. A line beyond the end of a shorter file
        // is skipped, except a deferred date line, which is checked with the empty value because
        // deferred() will still restore it.
        for (const LineSpec &spec : controlLines()) {
            const bool present = spec.line <= m_text.lines.size();
            if (!present && !(isDeferred(spec.line) && spec.code == Code::D))
                continue;
            const QString value = present ? m_text.lines[spec.line - 1] : QString();
            if (const auto expected = conversionProblem(spec.code, value)) {
                // The placeholders are filled with the file, the line number, the stored value,
                // the expected form and the field's name, in that order.
                return QStringLiteral(
                           "Die Projektdatei \"%1\" kann nicht geöffnet werden: Zeile %2 enthält "
                           "\"%3\", erwartet wird %4 (%5). Das geöffnete Projekt bleibt unverändert.")
                    .arg(m_file)
                    .arg(spec.line)
                    .arg(value, *expected, fieldName(m_src, spec));
            }
        }
        return {};
    }

    void run();

    // Bitmaps of an older version, removed once the converted project is saved.
    QStringList convertedBitmaps;

private:
    bool has(int line) const { return line <= m_text.lines.size(); }
    QString line(int n) const { return has(n) ? m_text.lines[n - 1] : QString(); }
    const core::IniFile &ini() const { return m_text.sections; }

    // An immediate line: applied only when the file has it.
    void immediate(int n)
    {
        if (has(n))
            restore(controlOf(m_src, *m_spec[n]), m_spec[n]->code, line(n));
    }
    // A deferred line: a missing one counts as empty ("Fehlanzeige" in the header).
    void deferred(int n)
    {
        QString value = line(n);
        if (!has(n)) {
            if ((n >= 1 && n <= 5) || (n >= 7 && n <= 12))
                value = QStringLiteral("Fehlanzeige");
            else if (n == 6)
                value = QStringLiteral("fehlanzeige");
            else if (m_spec[n]->code == Code::I)
                value = QStringLiteral("-1");
        }
        restore(controlOf(m_src, *m_spec[n]), m_spec[n]->code, value);
    }
    // An inclusive range: deferred(14, 21) restores eight lines.
    void deferred(int first, int last)
    {
        for (int n = first; n <= last; ++n)
            deferred(n);
    }

    QString documentPath(const QString &section, const QString &key);
    void conditionLists();
    void documentsAndSections();
    void immediateLines();
    void photos();
    void deferredLines();
    void confirmingHandlers();
    void loadPhoto(int n, const QString &name);
    void decodePending();

    // JPEG photos read but not decoded yet: decoding is the slow part of opening, done for all at once.
    struct PendingPhoto {
        int n;
        QByteArray bytes;
        QString path;
    };
    // Filled by loadPhoto and emptied by decodePending, so each JPEG is decoded exactly once per
    // run.
    std::vector<PendingPhoto> m_pending;

    const documents::builders::Sources &m_src;
    QString m_file;
    QString m_folder;
    ProjectText m_text;
    // Non-owning pointers into the static line table, indexed by line number.
    const LineSpec *m_spec[LineCount + 1] = {};
    // Every name that pointed outside the project folder is collected here and reported at the end
    // of run.
    QStringList m_ignoredNames;
};

QString Loader::documentPath(const QString &section, const QString &key)
{
    const QString name = ini().value(section, key);
    // An empty value means no document is attached, and the slot gets an empty path. A name with a
    // folder part is recorded and also yields an empty path, so the slot never points outside the
    // folder. Otherwise "plan.pdf" becomes the project folder's "plan.pdf".
    if (name.isEmpty())
        return {};
    if (!isBareName(name)) {
        m_ignoredNames << name;
        return {};
    }
    return QDir(m_folder).filePath(name);
}

void Loader::conditionLists()
{
    areas::TZustandForm &zustand = m_src.zustand;
    for (const ListSection &ls : ConditionSections) {
        const QString section = str(ls.section);
        // Only lists whose section the file has are replaced; a missing section leaves that list
        // as it was.
        if (!ini().hasSection(section))
            continue;
        auto &list = zustand.controlAs<core::ChoiceList>(str(ls.list));
        list.clear();
        // Items defaults to 0, so a section without it empties its list. Item keys count from 0,
        // so with Items=3 the keys Item0, Item1 and Item2 are read, their vertical tabs turned
        // back into line breaks.
        const int items = ini().intValue(section, QStringLiteral("Items"), 0);
        for (int i = 0; i < items; ++i)
            list.addItem(decodeBreaks(ini().value(section, QStringLiteral("Item") + QString::number(i))));
    }
}

void Loader::documentsAndSections()
{
    inspection::DocumentReferences &docs = m_src.inspection.documents;
    const auto group = [&](const char *section, const char *prefix, auto &paths) {
        // A missing section leaves those paths untouched. A present one overwrites every slot,
        // with keys counted from 1: slot 0 takes "Kombi1", slot 1 takes "Kombi2".
        if (!ini().hasSection(str(section)))
            return;
        for (std::size_t i = 0; i < paths.size(); ++i)
            paths[i] = documentPath(str(section), str(prefix) + QString::number(i + 1));
    };
    group("PDFKompakt", "Kombi", docs.Pruefprotokoll[0]);
    // Two groups share the PDFEinzelbehalter section and are told apart only by their key
    // prefixes, SF and LFAII.
    group("PDFEinzelbehalter", "SF", docs.Pruefprotokoll[1]);
    group("PDFEinzelbehalter", "LFAII", docs.Pruefprotokoll[2]);
    group("PDFZulaufleitung", "Leitung", docs.Zulaufleitung);
    group("PDFProbenahme", "P", docs.Pruefprotokoll[3]);
    group("PDFAblaufleitung", "AL", docs.Pruefprotokoll[4]);

    const QString plan = QStringLiteral("Entwaesserungsplan");
    // Without the drainage plan section, the Fotos and BemessungFleisch sections are not read here
    // even when the file has them; photos() applies the same gate to the names of photos 10 to 20.
    if (!ini().hasSection(plan))
        return;
    m_src.entwasserungsplan.showPlan(documentPath(plan, QStringLiteral("Name")));

    // Photos 10 to 20 and the meat-processing values came with the drainage plan section.
    areas::TBilderForm &bilder = m_src.bilder;
    const QString fotos = QStringLiteral("Fotos");
    if (ini().hasSection(fotos)) {
        for (int n = 10; n <= 20; ++n) {
            bilder.description(n).setText(
                decodeBreaks(ini().value(fotos, QStringLiteral("Foto%1Beschreibung").arg(n))));
        }
    }
    calc::TBemessungForm &sizing = m_src.bemessung;
    const QString meat = QStringLiteral("BemessungFleisch");
    if (ini().hasSection(meat)) {
        // The defaults 1 and 0 apply when a key is missing from a present section.
        sizing.RadioGroup5.setIndex(ini().intValue(meat, QStringLiteral("SchlachtungJaNein"), 1));
        sizing.ComboBox1.setIndex(ini().intValue(meat, QStringLiteral("Schlachttage"), 0));
    }
}

void Loader::immediateLines()
{
    areas::TOrdnungspruefungForm &ordnung = m_src.ordnungspruefung;
    areas::TWartungform &wartung = m_src.wartung;
    areas::TAbscheideranlageForm &anlage = m_src.abscheideranlage;
    areas::TDichtheitForm &dicht = m_src.dichtheit;
    calc::TBemessung2Form &bemessung2 = m_src.bemessung2;

    // Runs through every line in file order and leaves out the deferred ones. The report stamp
    // line fills ReportDateStamp instead of a control. Reserved literal lines and photo file names
    // have no control, and photos() handles the photo names.
    for (int n = 1; n <= LineCount; ++n) {
        if (isDeferred(n))
            continue;
        const Code code = codeOf(n);
        if (code == Code::S) {
            if (has(n))
                m_src.inspection.context.ReportDateStamp = line(n);
        } else if (code != Code::P && code != Code::L && code != Code::F) {
            immediate(n);
        }
        switch (n) {
        case 275: ordnung.RadioGroup1Click(); break;
        case 285:
            wartung.RadioGroup1Click();
            wartung.RadioGroup2Click();
            wartung.RadioGroup3Click();
            wartung.RadioGroup4Click();
            wartung.RadioGroup5Click();
            break;
        case 293:
            anlage.LeitungsverlaufRadioGroupClick();
            anlage.EntwaesserungssystemComboChange();
            anlage.EntwaesserungsystemRadioClick();
            anlage.RadioGroup1Click();
            break;
        case 313: dicht.AdvOfficeRadioGroup1Click(); break;
        case 327: dicht.AdvOfficeRadioGroup7Click(); break;
        case 342:
            dicht.AdvOfficeRadioGroup11Click();
            dicht.AdvOfficeRadioGroup9Change();
            dicht.AdvOfficeRadioGroup10Click();
            break;
        case 347:
            bemessung2.RadioGroup1Click();
            bemessung2.RadioGroup2Click();
            break;
        default: break;
        }
    }
}

void Loader::loadPhoto(int n, const QString &name)
{
    areas::TBilderForm &bilder = m_src.bilder;
    const QDir folder(m_folder);
    const QString full = folder.filePath(QStringLiteral("Full_") + name);
    QString error;
    // Only names ending in exactly ".jpg" or ".JPG" take this branch. A missing Full_ file is
    // skipped without a message. The read bytes are only queued here; decodePending decodes them
    // later, all at once.
    if (name.endsWith(QStringLiteral(".jpg")) || name.endsWith(QStringLiteral(".JPG"))) {
        if (!QFileInfo::exists(full))
            return;
        QByteArray bytes = readLimited(full, areas::photos::MaxFileBytes, &error);
        if (error.isEmpty())
            m_pending.push_back({n, std::move(bytes), full});
    } else if (n <= 9 && name.endsWith(QStringLiteral(".bmp"), Qt::CaseInsensitive)) {
        // A photo of an older version: converted to the JPEG files of this one.
        core::Ui &ui = m_src.ui;
        const QString bitmap = folder.filePath(name);
        ui.progressShow(QStringLiteral("Projekt wird geöffnet..."),
                        QStringLiteral("Fotos BMP werden importiert"), 100);
        const QByteArray bytes = readLimited(bitmap, areas::photos::MaxFileBytes, &error);
        if (!error.isEmpty() || !bilder.loadPhoto(n, bytes, bitmap))
            return;
        ui.progressShow(QStringLiteral("Projekt wird geöffnet..."),
                        QStringLiteral("Fotos werden zu JPG konvertiert"), 100);
        // This flag makes Laden1Click save right after the load. The bitmap is listed so that it
        // is deleted only after that save succeeds.
        m_src.inspection.context.ConversionPending = true;
        // The next save writes the JPEG files; the bitmap goes only once they exist.
        convertedBitmaps << bitmap;
    }
    if (!error.isEmpty())
        m_src.ui.message(error, {}, core::MessageKind::Warning);
}

void Loader::photos()
{
    m_src.ui.progressShow(QStringLiteral("Projekt wird geöffnet..."),
                          QStringLiteral("Fotos werden importiert"), 100);
    for (int n = 1; n <= 9; ++n) {
        const QString name = line(FirstPhotoLine + n - 1);
        if (!has(FirstPhotoLine + n - 1) || name.isEmpty())
            continue;
        if (!isBareName(name)) {
            m_ignoredNames << name;
            continue;
        }
        if (n == 1) {
            // The photo document and its button are enabled as soon as photo 1 has a name, before
            // its file has been read or decoded.
            m_src.inspection.overview.enablePhotoDocument();
            m_src.bilder.sButton1.setEnabled(true);
        }
        loadPhoto(n, name);
    }
    const QString fotos = QStringLiteral("Fotos");
    if (!ini().hasSection(QStringLiteral("Entwaesserungsplan")) || !ini().hasSection(fotos))
        return;
    // Photos 10 to 20 are named only in the Fotos section. loadPhoto's bitmap branch is closed to
    // them, so for these slots only JPEG names load.
    for (int n = 10; n <= 20; ++n) {
        const QString name = ini().value(fotos, QStringLiteral("Foto%1Name").arg(n));
        if (name.isEmpty())
            continue;
        if (!isBareName(name))
            m_ignoredNames << name;
        else
            loadPhoto(n, name);
    }
}

void Loader::decodePending()
{
    // blockingMapped decodes every pending photo in parallel and returns the results in the order
    // of m_pending, so decoded[i] belongs to m_pending[i]. Setting the photos and showing the
    // messages happen afterwards on the calling thread.
    const auto decoded = QtConcurrent::blockingMapped<std::vector<areas::photos::ReadResult>>(
        m_pending, [](const PendingPhoto &p) { return areas::photos::readPhoto(p.bytes, p.path); });
    for (std::size_t i = 0; i < m_pending.size(); ++i) {
        if (decoded[i].ok())
            m_src.bilder.setPhoto(m_pending[i].n, decoded[i].photo);
        else
            m_src.ui.message(decoded[i].error, {}, core::MessageKind::Warning);
    }
    m_pending.clear();
    // The decoding threads leave their allocator arenas full of freed memory; give it back.
    malloc_trim(0);
}

void Loader::deferredLines()
{
    m_src.ui.progressShow(QStringLiteral("Projekt wird geöffnet..."),
                          QStringLiteral("Daten werden übertragen"), 100);
    areas::Projektkopf &main = m_src.kopf;
    deferred(1, 13);
    m_src.bemessung.showBusinessKind(main.BetreiberBetriebComboBox.index());

    areas::TOrdnungspruefungForm &ordnung = m_src.ordnungspruefung;
    deferred(14, 21);
    // Each presetting handler runs before the answers it presets are restored.
    deferred(28);
    ordnung.BetriebstagebuchRadioGroupClick();
    deferred(23);
    immediate(24);
    deferred(25);
    immediate(26);
    deferred(27);
    ordnung.WasserrechtlicheGenehmigungRadioGroupClick();
    ordnung.ZustimmungdesBetreibersRadioGroupClick();
    ordnung.EntwaesserungsplanRadioGroupClick();
    ordnung.DibtRadioGroupClick();
    ordnung.BedienungsanleitungRadioGroupClick();

    areas::TWaschmittelForm &wasch = m_src.waschmittel;
    deferred(29);
    wasch.WaschmittelRadioGroupClick();
    deferred(31);
    wasch.EnzymeRadioGroupClick();
    deferred(30);
    wasch.BeeintraechtigungRadioGroupClick();
    deferred(32);
    wasch.GrobstoffeRadioGroupClick();
    deferred(33);
    wasch.EinleitungRadioGroupClick();

    areas::TAbscheideranlageForm &anlage = m_src.abscheideranlage;
    deferred(34);
    anlage.AnordnungRadioGroupClick();
    deferred(35);
    anlage.KombianlageRadioGroupClick();
    deferred(36);
    anlage.SchlammfangRadioGroupClick();
    deferred(37);
    anlage.AbscheiderRadioGroupClick();
    deferred(38);
    anlage.ProbenahmeRadioGroupClick();

    deferred(40, 47);
    deferred(58, 65);
    deferred(76, 82);
    deferred(93, 95);
    deferred(97, 104);
    m_src.bemessung.AnwendungsfalleditChange();
    // The sample-taking handler runs only when its choice has a non-negative index.
    if (m_src.p.ProbenahmeArtRadioGroup.index() >= 0)
        m_src.p.ProbenahmeArtRadioGroupClick();

    areas::TWartungform &wartung = m_src.wartung;
    deferred(105, 111);
    wartung.WartungRadioGroupClick();
    deferred(112);
    wartung.SachkundeRadioGroupClick();
    deferred(113);
    wartung.EntsorgungRadioGroupClick();
    deferred(114, 115);
    wartung.EntsorgungsTurnusRadioGroupClick();
    immediate(283);
    wartung.RadioGroup4Click();
    deferred(116);
    wartung.EntsorgungsnachweisRadioGroupClick();

    deferred(157, 171);
    deferred(190, 242);
    deferred(243, 251);
}

void Loader::confirmingHandlers()
{
    m_src.ordnungspruefung.OKButtonClick();
    m_src.waschmittel.OKButtonClick();
    m_src.wartung.OKButtonClick();
    m_src.abscheideranlage.OKButtonClick();
    // Arrangement index 0 confirms the separate sludge trap and separator windows; any other index
    // confirms the combined plant window.
    if (m_src.abscheideranlage.AnordnungRadioGroup.index() != 0) {
        m_src.kombianlage.OKButtonClick();
    } else {
        m_src.sf.OKButtonClick();
        m_src.fa.OKButtonClick();
    }
    m_src.zustand.OKButtonClick();
    m_src.bilder.Button2Click();
    m_src.bautechnErfassen.Button1Click();
    calc::TBemessungForm &sizing = m_src.bemessung;
    // Only pages 0 to 2 of the sizing window have a compute button here; any other page runs none.
    switch (sizing.PageControl1.index()) {
    case 0: sizing.Button1Click(); break;
    case 1: sizing.Button3Click(); break;
    case 2: sizing.Button9Click(); break;
    default: break;
    }
    m_src.bemessung2.OKButtonClick();
    m_src.dichtheit.OKButtonClick();
    m_src.entwasserungsplan.AbbrechenButtonClick();
}

// The order is part of what a project file means. Condition lists come first, so restored
// answers find their texts among the items. Immediate lines follow in file order: restoring a
// choice by code runs no handler, so after the last answer of a group its click handlers run
// once to assess it. Deferred lines come last, in the windows' own order: a handler that presets other
// answers runs before those answers are restored, so the stored answer is the one that stays.
// The windows' OK handlers then compute the classes and the overview from what was restored.
void Loader::run()
{
    core::Ui &ui = m_src.ui;
    ui.progressShow(QStringLiteral("Projekt wird geöffnet..."), QStringLiteral("Daten werden geladen"), 100);
    // The steps must run in this order: photos() only queues JPEGs, and decodePending must finish
    // before the deferred lines and handlers that may depend on the photos.
    conditionLists();
    documentsAndSections();
    immediateLines();
    photos();
    decodePending();
    deferredLines();
    confirmingHandlers();
    if (!m_ignoredNames.isEmpty()) {
        ui.message(QStringLiteral("Diese Namen in der Projektdatei zeigen aus dem Projektordner hinaus und "
                                  "wurden nicht verwendet:\n") +
                       m_ignoredNames.join(u'\n'),
                   {}, core::MessageKind::Warning);
    }
}

} // namespace

namespace {

bool load(const documents::builders::Sources &src, const QString &file, const QString &folder,
          QStringList *convertedBitmaps)
{
    core::Ui &ui = src.ui;
    QString error;
    // A file that cannot be read, or that exceeds the cap, ends the load with an error before
    // anything is decoded or changed.
    const QByteArray bytes = readLimited(file, MaxProjectFileBytes, &error);
    if (!error.isEmpty()) {
        ui.message(error, QStringLiteral("Projekt öffnen"), core::MessageKind::Error);
        return false;
    }
    Loader loader(src, file, folder, decodeProject(bytes));
    // The conversion check runs before LoadingProject is set and before any window changes, so a
    // failure here leaves the open project as it was.
    if (const QString problem = loader.conversionError(); !problem.isEmpty()) {
        ui.message(problem, QStringLiteral("Projekt öffnen"), core::MessageKind::Error);
        return false;
    }

    inspection::Context &ctx = src.inspection.context;
    ctx.LoadingProject = true;
    {
        core::WaitCursor wait(ui);
        // A ConversionError thrown partway through the run is reported, but the load still returns
        // true, and the windows keep whatever was applied until then.
        try {
            loader.run();
        } catch (const core::ConversionError &e) {
            ui.message(e.message(), {}, core::MessageKind::Error);
        }
    }
    ctx.LoadingProject = false;
    ui.progressHide();
    *convertedBitmaps = loader.convertedBitmaps;
    return true;
}

} // namespace

bool loadProject(const documents::builders::Sources &src, const QString &file, const QString &folder)
{
    QStringList bitmaps;
    // The list of converted bitmaps is thrown away here, so this path never deletes old bitmap
    // files.
    return load(src, file, folder, &bitmaps);
}

bool Laden1Click(const documents::builders::Sources &src)
{
    inspection::Context &ctx = src.inspection.context;
    areas::Projektkopf &main = src.kopf;
    QString file;
    // A file named on the command line skips both the discard question and the dialog. The flag is
    // cleared before loading, even if the load then fails, so the next open uses the dialog.
    if (ctx.OpenFromCommandLine) {
        file = ctx.CommandLineFile;
    } else {
        if (!confirmDiscard(src))
            return false;
        // The dialog starts in the folder of the current project file.
        file = src.ui.openFileName(main.OpenDialog1.title, main.OpenDialog1.filter,
                                   QFileInfo(src.inspection.project.path).path());
        if (file.isEmpty())
            return false;
    }
    ctx.OpenFromCommandLine = false;

    const QString fileName = QFileInfo(file).fileName();
    QStringList bitmaps;
    // The project folder is derived from the bare file name, not from the folder the file was
    // opened from.
    if (!load(src, file, projectFolder(src, fileName), &bitmaps))
        return false;
    ctx.ProjectFileName = fileName;
    src.inspection.project.path = QFileInfo(file).absoluteFilePath();
    main.showProjectName(fileName);
    markSaved(src);
    // The bitmaps of an older version go only once their JPEG files are saved.
    if (ctx.ConversionPending && Speichern1Click(src, true)) {
        for (const QString &bitmap : bitmaps)
            QFile::remove(bitmap);
    }
    ctx.ConversionPending = false;
    return true;
}

} // namespace project
