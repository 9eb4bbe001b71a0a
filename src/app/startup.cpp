// The main window's creation and first show: the start-up sequence.
#include "app/app.h"
#include "app/form1.h"
#include "areas/dichtheitform.h"
#include "areas/zustandform.h"
#include "core/formats.h"
#include "core/inifile.h"
#include "core/platform.h"
#include "core/settings.h"
#include "core/textfile.h"
#include "documents/forms/berichtsvorlageform.h"
#include "documents/forms/drucken.h"
#include "documents/forms/templateinstallation.h"
#include "masterdata/abscheiderdatenbankform.h"
#include "masterdata/auftraggebersqlform.h"
#include "project/autosave.h"
#include "project/projectloader.h"
#include "project/projectstate.h"
#include "utilities/einstellungenform.h"
#include "utilities/infoform.h"
#include "utilities/onlineupdate.h"
#include "utilities/splashform.h"

#include <QDir>
#include <QFileInfo>

#include <filesystem>

namespace app {

namespace {

using core::platform::joinPath;

// Creates a folder with its parents; false when it cannot be made.
bool makeFolder(const QString &path)
{
    // mkpath also returns true when the folder already exists.
    return QDir().mkpath(path);
}

} // namespace

// Sets the inspection date to today and the next inspection date to 60 months later.
void TForm1::FormCreate()
{
    inspection::Context &ctx = inspection().context;
    // Today's date is passed through the app's date text format and back, so it holds only what
    // that format can express. If parsing fails, the raw current date is used.
    const QDate today =
        core::parseDate(core::formatDate(QDate::currentDate())).value_or(QDate::currentDate());
    DatumEdit.setDate(today);
    ctx.InspectionDate = DatumEdit.date();
    ctx.NextInspectionDate = core::addMonthsClipped(ctx.InspectionDate, 60);
    // setUpTemplates later offers this caption as the first entry of report.ComboBox3, so
    // FormCreate has to run before FormShow.
    Label28.setCaption(core::formatDate(ctx.NextInspectionDate));
}

// The steps depend on one another: folders come before the settings files, the files before they
// are read, and templates and project after the settings. When setUpFolders returns nothing, the
// program is closing and every later step is skipped.
void TForm1::FormShow()
{
    showSplashAndReset();
    const std::optional<QString> documentsFolder = setUpFolders();
    if (!documentsFolder)
        return;
    // True only when both default files could be written. The readers then fall back to empty
    // values, because the files already hold the defaults; otherwise they use built-in texts.
    const bool defaultsWritten = prepareSettingsFiles(*documentsFolder);
    readMachineSettings(*documentsFolder, defaultsWritten);
    readUserSettings(defaultsWritten);
    setUpTemplates(*documentsFolder);
    copyCatalogue();
    // 26. Inspector.
    utilities::TEinstellungenForm &prefs = app().einstellungen();
    // readUserSettings has filled these fields by now, so the settings dialog opens only when both
    // name and company are still empty.
    if (prefs.PruferEdit.text().isEmpty() && prefs.PruferFirmaEdit.text().isEmpty()) {
        ui().message(QStringLiteral("Bitte machen Sie Angaben zum Prüfer."));
        prefs.showModal();
    }
    openStartProject();
    // 28. Update check.
    if (inspection().context.CheckUpdatesOnStart)
        utilities::onlineupdate::silentCheck(app().onlineUpdate());
}

void TForm1::showSplashAndReset()
{
    App &a = app();
    inspection::Context &ctx = inspection().context;
    // 1. Splash window.
    ui().showFor(a.form2(), 3000);

    // 2-5.
    FormResize(m_width);
    // Cleared here, before any project can be loaded.
    ctx.LoadingProject = false;
    ctx.OpenFromCommandLine = false;
    // The Dichtheit form's three date pickers take the inspection date set in FormCreate.
    for (core::DatePicker *picker :
         {&a.dichtheit().DateTimePicker1, &a.dichtheit().DateTimePicker2, &a.dichtheit().DateTimePicker3}) {
        picker->setFormat(QStringLiteral("dd.MM.yyyy"));
        picker->setDate(ctx.InspectionDate);
    }
    ctx.DeficiencyClass = {QStringLiteral("geringfügiger Mangel"), QStringLiteral("erheblicher Mangel"),
                           QStringLiteral("gefährlicher Mangel")};
}

std::optional<QString> TForm1::setUpFolders()
{
    App &a = app();
    inspection::Context &ctx = inspection().context;
    namespace platform = core::platform;
    // 6. Program and skins folders.
    ctx.ProgramFolder = platform::programFolder();
    ctx.SkinsFolder = joinPath(ctx.ProgramFolder, QStringLiteral("Skins"));
    // Listed before the user settings are read, because those select a background entry by index.
    a.einstellungen().listSkins(ctx.SkinsFolder);

    // 7-10. Environment, as it is on this platform. Which program opens .docx is asked only
    // when the info window opens, so that start-up never waits for another program.
    utilities::TInfoForm &info = a.info();
    // Without a PDF viewer, both PDF export entries are disabled.
    if (platform::pdfViewAvailable()) {
        info.Label12.setCaption(QStringLiteral("PDF-Anzeige: eingebauter Betrachter"));
    } else {
        info.Label12.setCaption(QStringLiteral(
            "PDF-Anzeige: nicht verfügbar! Import + Anzeige von DP-Protokollen nicht möglich!"));
        PDFExport1.setEnabled(false);
        PDFExport2.setEnabled(false);
    }
    // The decisions below compare this reported name, not distributionName.
    const QString osName = platform::osName(a.options().version);
    // The rules above decide by the reported name; the user is shown the real system.
    info.Label10.setCaption(QStringLiteral("Betriebssystem: ") + platform::distributionName());
    info.Label13.setCaption(
        QStringLiteral("Entwässerungspläne und DP-Protokolle: Anzeige und Druck im Programm"));

    // 11. Photo folder.
    const QString documentsFolder = platform::specialFolder(platform::CsidlCommonDocuments);
    const QString photoFolder = joinPath(documentsFolder, QStringLiteral("Veltrion/Sepyro-4040 Fotos"));
    makeFolder(photoFolder);
    // A trailing slash is added because later code appends file names with plain concatenation.
    ctx.PhotoFolder = photoFolder + u'/';
    a.auftraggeberSQL().DatabaseFile =
        joinPath(documentsFolder, QStringLiteral("Veltrion/AuftraggeberFA.db"));
    masterdata::TAbscheiderDatenbankForm &catalogue = a.abscheiderDatenbank();
    catalogue.DatabaseFile = joinPath(documentsFolder, QStringLiteral("Veltrion/AbscheiderFA.db"));
    catalogue.PdfFolder = joinPath(documentsFolder, QStringLiteral("Veltrion/FAUnterlagen"));

    // 12-13. Settings folders; unsupported systems end here.
    if (osName == u"WinXP") {
        // On WinXP, user and machine settings both live in the program folder.
        ctx.SettingsFolder = ctx.MachineSettingsFolder = ctx.ProgramFolder;
    } else if (platform::isSupported(osName)) {
        const QString user =
            joinPath(platform::specialFolder(platform::CsidlAppData), QStringLiteral("Veltrion/Sepyro-4040"));
        const QString machine =
            joinPath(platform::specialFolder(platform::CsidlCommonAppData), QStringLiteral("Veltrion"));
        makeFolder(user);
        makeFolder(machine);
        ctx.SettingsFolder = user + u'/';
        ctx.MachineSettingsFolder = machine + u'/';
    }
    // Checked after the folder branches, so WinXP is only accepted here if isSupported accepts it.
    // On failure, the close runs without asking, the observer is told, and nullopt stops FormShow.
    if (!platform::isSupported(osName)) {
        ui().message(QStringLiteral(
            "Sie haben kein unterstütztes Betriebssystem installiert!! Die Anwendung wird geschlossen."));
        ctx.CloseWithoutAsking = true;
        m_closeRequested = true;
        if (m_closeRequestObserver)
            m_closeRequestObserver();
        return std::nullopt;
    }
    return documentsFolder;
}

bool TForm1::prepareSettingsFiles(const QString &documentsFolder)
{
    const inspection::Context &ctx = inspection().context;
    // Computed as in setUpFolders and passed in as the machine file's default photo folder.
    const QString photoFolder = joinPath(documentsFolder, QStringLiteral("Veltrion/Sepyro-4040 Fotos"));
    // 14. Default files; a folder that cannot be written is reported once and the defaults stand.
    const QString userPath = ctx.SettingsFolder + core::settings::UserFileName;
    const QString machinePath = ctx.MachineSettingsFolder + core::settings::MachineFileName;
    // An empty or damaged file counts as missing, so it never stands for settings.
    QStringList writeErrors, damaged;
    // Both files are prepared before anything is shown, so damaged files and write failures each
    // produce one combined warning rather than one per file.
    for (const core::IniFile &defaults : {core::settings::defaultUserFile(userPath),
                                          core::settings::defaultMachineFile(machinePath, photoFolder)}) {
        const core::settings::PreparedFile prepared = core::settings::prepareFile(defaults);
        if (!prepared.notice.isEmpty())
            damaged << prepared.notice;
        if (!prepared.written.ok)
            writeErrors << prepared.written.error;
    }
    if (!damaged.isEmpty())
        ui().message(damaged.join(u'\n'), {}, core::MessageKind::Warning);
    if (!writeErrors.isEmpty()) {
        ui().message(
            QStringLiteral("Die Einstellungen können nicht gespeichert werden. Das Programm arbeitet mit den "
                           "Standardwerten.\n\n") +
                writeErrors.join(u'\n'),
            {}, core::MessageKind::Warning);
    }
    return writeErrors.isEmpty();
}

void TForm1::readMachineSettings(const QString &documentsFolder, bool defaultsWritten)
{
    namespace platform = core::platform;
    inspection::Context &ctx = inspection().context;
    const QString photoFolder = joinPath(documentsFolder, QStringLiteral("Veltrion/Sepyro-4040 Fotos"));
    // 15. Machine file.
    core::IniFile machine(ctx.MachineSettingsFolder + core::settings::MachineFileName);
    // Falls back to the default photo folder when the key is missing.
    const QString configured = machine.value(QStringLiteral("FotoPfad"), QStringLiteral("Pfad"), photoFolder);
    // A relative folder would depend on where the program was started from, and the photos with it.
    if (QDir::isRelativePath(platform::nativePath(configured))) {
        ui().message(QStringLiteral("Der Fotoordner \"%1\" in den Einstellungen ist kein vollständiger Pfad. "
                                    "Fotos, Prüfprotokolle und Pläne werden in \"%2\" abgelegt.")
                         .arg(configured, QDir::toNativeSeparators(photoFolder)),
                     {}, core::MessageKind::Warning);
        ctx.PhotoFolder = photoFolder + u'/';
    } else {
        ctx.PhotoFolder = configured + u'/';
    }
    // With defaults written, a missing name stays empty; otherwise it falls back to "Vorlage 1" to
    // "Vorlage 3".
    for (int i = 0; i < 3; ++i)
        ctx.TemplateName[i] =
            machine.value(QStringLiteral("WordVorlage"), QStringLiteral("Vorlage%1").arg(i + 1),
                          defaultsWritten ? QString() : QStringLiteral("Vorlage %1").arg(i + 1));
    // Empty when the key is missing, and setUpTemplates then installs the templates into a new
    // folder.
    ctx.TemplatesFolder =
        platform::nativePath(machine.value(QStringLiteral("WordVorlage"), QStringLiteral("Pfad")));
    // Update checks are on unless OnStart is set to 0.
    ctx.CheckUpdatesOnStart = machine.intValue(QStringLiteral("Update"), QStringLiteral("OnStart"), 1) != 0;
    documents::TDrucken &report = app().drucken();
    QStringList inspectors;
    // All seven entries are listed, empty ones included, and the first is selected.
    for (int i = 1; i <= 7; ++i)
        inspectors << machine.value(QStringLiteral("Prufer"), QStringLiteral("Prufer%1").arg(i));
    report.ComboBox2.setItems(inspectors);
    report.ComboBox2.setIndex(0);
}

void TForm1::readUserSettings(bool defaultsWritten)
{
    inspection::Context &ctx = inspection().context;
    core::Ui &ui = this->ui();
    // 16. Per-user file.
    core::IniFile user(ctx.SettingsFolder + core::settings::UserFileName);
    utilities::TEinstellungenForm &prefs = app().einstellungen();
    // Each text field is paired with its key in the User section.
    const std::pair<core::TextField *, const char *> userKeys[] = {
        {&prefs.PruferEdit, "Fachkundiger"},   {&prefs.PruferFirmaEdit, "Firma"},
        {&prefs.PruferStrasseEdit, "Strasse"}, {&prefs.PruferPLZOrtEdit, "Ort"},
        {&prefs.PruferTelefonEdit, "Tel"},     {&prefs.PruferFAxEdit, "Fax"},
        {&prefs.PruferemailEdit, "Email"}};
    for (const auto &[field, key] : userKeys)
        field->setText(user.value(QStringLiteral("User"), QString::fromLatin1(key)));
    prefs.SachvertaendigeStelleCheckBox.setChecked(
        user.intValue(QStringLiteral("User"), QStringLiteral("SachverständigeStelle"), 0) != 0);
    // The stored background index, 5 by default, is applied only when it lies inside the list. The
    // click handler is then called so the choice takes effect as if clicked.
    const int look = user.intValue(QStringLiteral("Einstellungen"), QStringLiteral("Hintergrundbild"), 5);
    if (look >= 0 && look < static_cast<int>(prefs.FileListBox1.items().size())) {
        prefs.FileListBox1.setIndex(look);
        prefs.FileListBox1Click();
    }
    ctx.AlsoSavePdf =
        user.intValue(QStringLiteral("Einstellungen"), QStringLiteral("ZusaetzlichPDF"), 0) != 0;
    // Called after AlsoSavePdf is set, so the display matches the stored value.
    showAlsoSavePdf();
    const char *deadlineDefaults[] = {"1 Monat", "3 Monate", "6 Monate", "max. 5 Jahre"};
    // Four deadline texts; the built-in defaults are used only when the defaults file could not be
    // written.
    for (int i = 0; i < 4; ++i)
        ctx.DeadlineText[i] =
            user.value(QStringLiteral("Befristung"), QStringLiteral("Frist%1").arg(i + 1),
                       defaultsWritten ? QString() : QString::fromUtf8(deadlineDefaults[i]));

    // 17. Sketch locations of older installations.
    if (core::settings::migrateSketchLocations(user)) {
        const auto result = user.save();
        if (!result.ok)
            ui.message(result.error, {}, core::MessageKind::Warning);
    }

    // 18. Remembered condition texts.
    for (int n = 1; n <= areas::TZustandForm::FreeTextSections; ++n) {
        const QString section = core::settings::freeTextSection(n);
        if (!user.hasSection(section))
            continue;
        const int count = user.intValue(section, QStringLiteral("Anzahl"), 0);
        const int first = core::settings::freeTextFirstKey(n);
        for (int k = first; k < first + count; ++k)
            app().zustand().freeTextList(n).addItem(user.value(section, QString::number(k)));
    }
}

void TForm1::setUpTemplates(const QString &documentsFolder)
{
    inspection::Context &ctx = inspection().context;
    core::Ui &ui = this->ui();
    documents::TDrucken &report = app().drucken();
    // 19. Report dialog lists and template buttons.
    report.ComboBox1.setItems({ctx.TemplateName[0], ctx.TemplateName[1], ctx.TemplateName[2]});
    report.ComboBox1.setIndex(0);
    documents::TBerichtsVorlageBearbeitenForm &editor = app().berichtsVorlage();
    editor.showTemplateNames({ctx.TemplateName[0], ctx.TemplateName[1], ctx.TemplateName[2]});
    // The first entry is the next inspection date from Label28.
    report.ComboBox3.setItems(
        {Label28.caption(), QStringLiteral("nach Mängelbeseitigung"), QStringLiteral("nach Sanierung")});
    report.ComboBox3.setIndex(0);

    // 20-21. Templates.
    if (!ctx.TemplatesFolder.isEmpty()) {
        editor.JvDirectoryEdit1.setText(ctx.TemplatesFolder);
    } else {
        ctx.TemplateSourceFolder = ctx.ProgramFolder;
        ctx.TemplatesFolder = joinPath(documentsFolder, QStringLiteral("Veltrion/Berichtsvorlagen"));
        makeFolder(ctx.TemplatesFolder);
        documents::templates::install(ui, ctx);
        editor.JvDirectoryEdit1.setText(ctx.TemplatesFolder);
    }
    // Refreshed in both cases, so an existing folder is brought up to date too.
    documents::templates::refresh(ui, ctx);

    // 22-23. Operating log and photo document.
    documents::templates::refreshSketchFolderTemplate(
        ui, ctx, QStringLiteral("Betriebstagebuch_FA.docx"),
        QStringLiteral("Die MS Word-Vorlage \"Betriebstagebuch\" wurde Ihren Vorlagen hinzugefügt!"),
        QStringLiteral("Eine aktualisierte Version des Betriebstagebuches ist verfügbar.\n\rMöchten Sie die "
                       "\"alte\" Vorlage nun überschreiben? "));
    // Each call takes a template file name, the message shown when it is added and the question
    // asked before an older copy is overwritten.
    documents::templates::refreshSketchFolderTemplate(
        ui, ctx, QStringLiteral("Fotodokumentation.docx"),
        QStringLiteral("Die MS Word-Vorlage \"Fotodokumentation\" wurde Ihren Vorlagen hinzugefügt!"),
        QStringLiteral("Eine aktualisierte Version der Fotodokumentation ist verfügbar.\n\rMöchten Sie die "
                       "\"alte\" Vorlage nun überschreiben? "));
}

void TForm1::copyCatalogue()
{
    const inspection::Context &ctx = inspection().context;
    core::Ui &ui = this->ui();
    masterdata::TAbscheiderDatenbankForm &catalogue = app().abscheiderDatenbank();
    // 24. Product documents and the separator database; existing copies stay.
    const auto copyWhenMissing = [&](const QString &from, const QString &to, auto &&copy) {
        if (QFileInfo::exists(to) || !QFileInfo::exists(from))
            return;
        std::error_code ec;
        copy(from.toStdString(), to.toStdString(), ec);
        if (ec)
            ui.message(QStringLiteral("\"%1\" kann nicht nach \"%2\" kopiert werden: %3.")
                           .arg(QDir::toNativeSeparators(from), QDir::toNativeSeparators(to),
                                core::fileErrorReason(ec.value())),
                       {}, core::MessageKind::Warning);
    };
    // The product documents are a folder, so they are copied recursively.
    copyWhenMissing(joinPath(ctx.ProgramFolder, QStringLiteral("Anlagen/FAUnterlagen")), catalogue.PdfFolder,
                    [](const std::string &from, const std::string &to, std::error_code &ec) {
                        std::filesystem::copy(from, to, std::filesystem::copy_options::recursive, ec);
                    });
    copyWhenMissing(joinPath(ctx.ProgramFolder, QStringLiteral("Anlagen/AbscheiderFA.db")),
                    catalogue.DatabaseFile,
                    [](const std::string &from, const std::string &to, std::error_code &ec) {
                        std::filesystem::copy_file(from, to, ec);
                    });

    // 25. Template editor's file list.
    documents::TBerichtsVorlageBearbeitenForm &editor = app().berichtsVorlage();
    // Lists the .docx files of the SkizzenFA folder sorted by name and selects the first.
    editor.JvFileListBox1.setItems(QDir(joinPath(ctx.TemplatesFolder, QStringLiteral("SkizzenFA")))
                                       .entryList({QStringLiteral("*.docx")}, QDir::Files, QDir::Name));
    editor.JvFileListBox1.setIndex(0);
}

void TForm1::openStartProject()
{
    App &a = app();
    inspection::Context &ctx = inspection().context;
    // The project as start-up leaves it is the unchanged one; a recovery copy left by a
    // program that did not end normally comes before a project named on the command line.
    project::markSaved(a.sources());
    const bool recovered = project::offerRecovery(a.sources());
    if (recovered && !a.inspection().project.path.isEmpty())
        Neu1.setEnabled(true);

    // 27. Project named on the command line.
    const QStringList &args = a.options().arguments;
    // The first argument is opened only when no recovery was taken and it names an existing file.
    // OpenFromCommandLine is set before Laden1Click so the load can tell where the request came
    // from.
    if (!recovered && !args.isEmpty() && QFileInfo(args.first()).isFile()) {
        ctx.OpenFromCommandLine = true;
        ctx.CommandLineFile = args.first();
        Laden1Click();
    }
}

} // namespace app
