#include "documents/forms/templateinstallation.h"

#include "app/app.h"
#include "app/settings.h"
#include "core/inifile.h"

#include <QFileInfo>

#include <filesystem>

namespace app::templates {

namespace {

using core::platform::joinPath;

const char *const ReportTemplates[] = {"BerichtSolo.docx", "BerichtSolo2.docx", "BerichtSolo3.docx",
                                       "Bemessung.docx"};

// Copies quietly; a failed copy is not reported, as the installer never did.
void copyFile(const QString &from, const QString &to, bool overwrite)
{
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(to.toStdString()).parent_path(), ec);
    std::filesystem::copy_file(from.toStdString(), to.toStdString(),
                               overwrite ? std::filesystem::copy_options::overwrite_existing
                                         : std::filesystem::copy_options::skip_existing,
                               ec);
}

} // namespace

int CompareFileCreationTimeUtc(const QString &first, const QString &second)
{
    const QDateTime a = QFileInfo(first).lastModified().toUTC();
    const QDateTime b = QFileInfo(second).lastModified().toUTC();
    return a > b ? 1 : (a == b ? 0 : -1);
}

void install(App &app)
{
    AppContext &ctx = app.ctx();
    for (const char *name : ReportTemplates) {
        const QString target = joinPath(ctx.TemplatesFolder, QString::fromLatin1(name));
        if (!QFileInfo::exists(target))
            copyFile(joinPath(ctx.TemplateSourceFolder, QString::fromLatin1(name)), target, true);
    }
    const QString sketches = joinPath(ctx.TemplatesFolder, QStringLiteral("SkizzenFA"));
    if (!QFileInfo::exists(sketches)) {
        std::error_code ec;
        std::filesystem::copy(joinPath(ctx.TemplateSourceFolder, QStringLiteral("SkizzenFA")).toStdString(),
                              sketches.toStdString(), std::filesystem::copy_options::recursive, ec);
    }
    app.ui().message(QStringLiteral("Die Berichtsvorlagen wurden in folgenden Ordner installiert: ") +
                         ctx.TemplatesFolder,
                     {}, core::MessageKind::Information);
    core::IniFile machine(ctx.MachineSettingsFolder + settings::MachineFileName);
    const auto written =
        machine.write(QStringLiteral("WordVorlage"), QStringLiteral("Pfad"), ctx.TemplatesFolder);
    if (!written.ok)
        app.ui().message(written.error, {}, core::MessageKind::Warning);
}

void refresh(App &app)
{
    struct Offer {
        const char *file;
        const char *question;
        const char *done;
    };
    static const Offer offers[] = {
        {"BerichtSolo.docx",
         "Eine aktualisierte Version der Prüfberichtsvorlage 1 ist verfügbar.\n\rMöchten Sie die \"alte\" "
         "Vorlage nun überschreiben? ",
         "Die MS Word-Vorlage \"BerichtSolo\" wurde aktualisiert!"},
        {"BerichtSolo2.docx",
         "Eine aktualisierte Version der Prüfberichtsvorlage \"BerichtSolo 2\" ist verfügbar.\n\rMöchten Sie "
         "die \"alte\" Vorlage nun überschreiben? ",
         "Die MS Word-Vorlage \"BerichtSolo2\" wurde aktualisiert!"},
        {"BerichtSolo3.docx",
         "Eine aktualisierte Version der Prüfberichtsvorlage \"BerichtSolo 3\" ist verfügbar.\n\rMöchten Sie "
         "die \"alte\" Vorlage nun überschreiben? ",
         "Die MS Word-Vorlage \"BerichtSolo3\" wurde aktualisiert!"},
        {"Bemessung.docx",
         "Eine aktualisierte Version der Vorlage \"Bemessung\" ist verfügbar.\n\rMöchten Sie die \"alte\" "
         "Vorlage nun überschreiben? ",
         "Die MS Word-Vorlage \"Bemessung\" wurde aktualisiert!"},
    };
    const AppContext &ctx = app.ctx();
    for (const Offer &offer : offers) {
        const QString source = joinPath(ctx.ProgramFolder, QString::fromLatin1(offer.file));
        const QString inUse = joinPath(ctx.TemplatesFolder, QString::fromLatin1(offer.file));
        if (!QFileInfo::exists(source) || !QFileInfo::exists(inUse) ||
            CompareFileCreationTimeUtc(source, inUse) != 1)
            continue;
        if (app.ui().question(QString::fromUtf8(offer.question), {}, core::Buttons::YesNoCancel) ==
            core::Answer::Yes) {
            copyFile(source, inUse, true);
            app.ui().message(QString::fromUtf8(offer.done));
        }
    }
}

void refreshSketchFolderTemplate(App &app, const QString &fileName, const QString &addedMessage,
                                 const QString &updateQuestion)
{
    const AppContext &ctx = app.ctx();
    const QString file = joinPath(ctx.TemplatesFolder, QStringLiteral("SkizzenFA/") + fileName);
    const QString source = joinPath(ctx.ProgramFolder, QStringLiteral("SkizzenFA/") + fileName);
    if (!QFileInfo::exists(source))
        return;
    if (!QFileInfo::exists(file)) {
        copyFile(source, file, true);
        app.ui().message(addedMessage);
    }
    if (CompareFileCreationTimeUtc(source, file) == 1 &&
        app.ui().question(updateQuestion, {}, core::Buttons::YesNoCancel) == core::Answer::Yes) {
        copyFile(source, file, true);
        app.ui().message(addedMessage);
    }
}

} // namespace app::templates
