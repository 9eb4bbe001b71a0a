/*
 * Installs the four Word report templates and the SkizzenFA folder into ctx.TemplatesFolder from
 * ctx.TemplateSourceFolder, and offers to replace templates in use with newer copies from
 * ctx.ProgramFolder. Copies are given their source's last-write time, because the newer-than tests
 * here and the templates window's status compare these times through CompareFileCreationTimeUtc.
 * install copies only what is missing and records the folder in the machine settings; the refresh
 * functions copy only after the user answers Yes.
 */
#include "documents/forms/templateinstallation.h"

#include "core/inifile.h"
#include "core/settings.h"
#include "core/textfile.h"
#include "inspection/context.h"
#include "utilities/transfer.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <filesystem>

namespace documents::templates {

namespace {

using core::platform::joinPath;

const char *const ReportTemplates[] = {"BerichtSolo.docx", "BerichtSolo2.docx", "BerichtSolo3.docx",
                                       "Bemessung.docx"};

// The copy keeps the source's last-write time, as the Windows copy did: the refresh and
// the templates window tell an original from an edited template by it.
void keepTime(const std::filesystem::path &from, const std::filesystem::path &to)
{
    // Errors go into ec rather than being thrown, so a time that cannot be read or set leaves the
    // copy as it is.
    std::error_code ec;
    const auto time = std::filesystem::last_write_time(from, ec);
    if (!ec)
        std::filesystem::last_write_time(to, time, ec);
}

// A replaced template is never left half-written: the copy takes its name only when complete.
core::WriteResult copyFile(const QString &from, const QString &to)
{
    // The target's parent folder is made first, e.g. TemplatesFolder/SkizzenFA for a single sketch
    // template.
    if (!QDir().mkpath(QFileInfo(to).path()))
        return {false, QStringLiteral("Der Ordner \"%1\" kann nicht angelegt werden.")
                           .arg(QDir::toNativeSeparators(QFileInfo(to).path()))};
    core::WriteResult written = core::copyFileAtomically(from, to);
    if (written.ok)
        keepTime(from.toStdString(), to.toStdString());
    return written;
}

// Built under a temporary name like every folder copy, so an interrupted copy is tried again
// next time; the files keep their times as the single templates do.
core::WriteResult copyFolder(core::Ui &ui, const QString &from, const QString &to)
{
    utilities::transfer::TreeCopy copy(ui, {});
    if (!copy.copyFolder(from, to))
        return {false, copy.error()};
    // Times are set afterwards by walking the source tree and mapping each file to the same
    // relative path under to.
    for (QDirIterator it(from, QDir::Files | QDir::NoSymLinks, QDirIterator::Subdirectories); it.hasNext();) {
        const QString file = it.next();
        keepTime(file.toStdString(), (to + u'/' + QDir(from).relativeFilePath(file)).toStdString());
    }
    return {};
}

// Success is announced only when the copy was written.
void reportCopy(core::Ui &ui, const core::WriteResult &written, const QString &done)
{
    if (written.ok)
        ui.message(done);
    else
        ui.message(written.error, {}, core::MessageKind::Warning);
}

} // namespace

int CompareFileCreationTimeUtc(const QString &first, const QString &second)
{
    // Compares last-modified times in UTC: 1 when first is newer, 0 when equal, -1 when older;
    // callers check that both files exist first.
    const QDateTime a = QFileInfo(first).lastModified().toUTC();
    const QDateTime b = QFileInfo(second).lastModified().toUTC();
    return a > b ? 1 : (a == b ? 0 : -1);
}

void install(core::Ui &ui, inspection::Context &ctx)
{
    QStringList failures;
    for (const char *name : ReportTemplates) {
        const QString target = joinPath(ctx.TemplatesFolder, QString::fromLatin1(name));
        const QString source = joinPath(ctx.TemplateSourceFolder, QString::fromLatin1(name));
        // An existing template is not replaced here, even if older; refresh handles updates.
        if (QFileInfo::exists(target))
            continue;
        if (const core::WriteResult written = copyFile(source, target); !written.ok)
            failures << written.error;
    }
    const QString sketches = joinPath(ctx.TemplatesFolder, QStringLiteral("SkizzenFA"));
    const QString sketchSource = joinPath(ctx.TemplateSourceFolder, QStringLiteral("SkizzenFA"));
    // The sketch folder is copied as a whole, only when it is missing and the source has one; a
    // source without it is not a failure.
    if (!QFileInfo::exists(sketches) && QFileInfo(sketchSource).isDir())
        if (const core::WriteResult written = copyFolder(ui, sketchSource, sketches); !written.ok)
            failures << written.error;
    // All copy failures are reported together in one warning.
    if (failures.isEmpty())
        ui.message(QStringLiteral("Die Berichtsvorlagen wurden in folgenden Ordner installiert: ") +
                       ctx.TemplatesFolder,
                   {}, core::MessageKind::Information);
    else
        ui.message(QStringLiteral("Die Berichtsvorlagen konnten nicht vollständig installiert werden:\n") +
                       failures.join(u'\n'),
                   {}, core::MessageKind::Warning);
    // The folder is written to the machine settings even when some copies failed.
    core::IniFile machine(ctx.MachineSettingsFolder + core::settings::MachineFileName);
    const auto written =
        machine.write(QStringLiteral("WordVorlage"), QStringLiteral("Pfad"), ctx.TemplatesFolder);
    if (!written.ok)
        ui.message(written.error, {}, core::MessageKind::Warning);
}

void refresh(core::Ui &ui, inspection::Context &ctx)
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
    for (const Offer &offer : offers) {
        const QString source = joinPath(ctx.ProgramFolder, QString::fromLatin1(offer.file));
        const QString inUse = joinPath(ctx.TemplatesFolder, QString::fromLatin1(offer.file));
        // A template is offered only when both files exist and the program copy is strictly newer.
        if (!QFileInfo::exists(source) || !QFileInfo::exists(inUse) ||
            CompareFileCreationTimeUtc(source, inUse) != 1)
            continue;
        // No and Cancel both skip only this template; the loop goes on to the next offer.
        if (ui.question(QString::fromUtf8(offer.question), {}, core::Buttons::YesNoCancel) ==
            core::Answer::Yes) {
            reportCopy(ui, copyFile(source, inUse), QString::fromUtf8(offer.done));
        }
    }
}

void refreshSketchFolderTemplate(core::Ui &ui, inspection::Context &ctx, const QString &fileName,
                                 const QString &addedMessage, const QString &updateQuestion)
{
    const QString file = joinPath(ctx.TemplatesFolder, QStringLiteral("SkizzenFA/") + fileName);
    const QString source = joinPath(ctx.ProgramFolder, QStringLiteral("SkizzenFA/") + fileName);
    if (!QFileInfo::exists(source))
        return;
    // A missing file is copied with its source's time, so the test below finds equal times and
    // asks nothing after such a copy.
    if (!QFileInfo::exists(file))
        reportCopy(ui, copyFile(source, file), addedMessage);
    // An update uses addedMessage as its notice too.
    if (QFileInfo::exists(file) && CompareFileCreationTimeUtc(source, file) == 1 &&
        ui.question(updateQuestion, {}, core::Buttons::YesNoCancel) == core::Answer::Yes)
        reportCopy(ui, copyFile(source, file), addedMessage);
}

} // namespace documents::templates
