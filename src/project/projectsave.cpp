/*
 * Writes a project to disk. It first checks that the file does not sit where its own project
 * folder goes, then collects and encodes every value, so an unstorable character aborts before
 * anything on disk changes. After that it creates the project folder, writes the photos as Full_
 * and Print_ JPEGs, copies the attached documents into the folder, and writes the project file
 * last, each write atomic. Speichern1Click picks the target, asking when needed, stamps the report
 * date, runs writeProject, and on success records the name and path, marks the project saved and
 * removes the recovery data. Only WriteMode::Save writes print copies, reports progress and
 * repoints document paths at their copies.
 */
#include "project/projectsave.h"

#include "areas/bilderform.h"
#include "areas/photos.h"
#include "areas/projektkopf.h"
#include "core/formats.h"
#include "core/textfile.h"
#include "documents/builders/sources.h"
#include "project/autosave.h"
#include "project/projectcontent.h"
#include "project/projectstate.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace project {

namespace {

constexpr int ProgressMaximum = 130;
QString fileContentsError(const QString &path)
{
    return QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden.").arg(path);
}

// True when `path` holds exactly `bytes`, so the file need not be written again.
bool holds(const QString &path, const QByteArray &bytes)
{
    // The sizes are compared before opening, so a file of a different size is never read; a file
    // that cannot be opened counts as differing and is rewritten.
    QFile file(path);
    if (file.size() != bytes.size() || !file.open(QIODevice::ReadOnly))
        return false;
    return file.readAll() == bytes;
}

QString writePhotos(const documents::builders::Sources &src, const QString &folder, WriteMode mode)
{
    core::Ui &ui = src.ui;
    // Returns at the first failure, leaving the photos already written in place. Full_ is
    // rewritten only when its content differs. In Save mode, Print_ is written when Full_ changed
    // or the print copy is missing.
    for (int n = 1; n <= inspection::PhotoSlotCount; ++n) {
        const inspection::PhotoSlot &slot = src.inspection.photos[static_cast<std::size_t>(n - 1)];
        if (slot.isFilled()) {
            const QByteArray full = areas::photos::jpegBytes(slot);
            const QString fullPath = QDir(folder).filePath(QStringLiteral("Full_") + slot.FotoName);
            const QString printPath = QDir(folder).filePath(QStringLiteral("Print_") + slot.FotoName);
            if (full.isEmpty())
                return QStringLiteral("Foto %1 kann nicht als JPEG gespeichert werden.").arg(n);
            const bool unchanged = holds(fullPath, full);
            if (!unchanged) {
                const core::WriteResult written = core::writeFileAtomically(fullPath, full);
                if (!written.ok)
                    return written.error;
            }
            if (mode == WriteMode::Save && (!unchanged || !QFileInfo::exists(printPath))) {
                const QByteArray print = areas::photos::printCopyJpeg(slot);
                if (print.isEmpty())
                    return QStringLiteral("Die Druckkopie von Foto %1 kann nicht erzeugt werden.").arg(n);
                const core::WriteResult written = core::writeFileAtomically(printPath, print);
                if (!written.ok)
                    return written.error;
            }
            // A photo that was no JPEG is kept as the JPEG just written, so it is encoded only once.
            if (slot.format != "jpeg")
                src.bilder.loadPhoto(n, full, slot.FotoName);
        }
        // Progress advances once per slot, filled or not.
        if (mode == WriteMode::Save)
            ui.progressSet(n);
    }
    return {};
}

// Every attached document's path, in the order they are copied.
std::vector<QString *> documentPaths(inspection::DocumentReferences &docs)
{
    // The entries point into docs, so copyDocuments can rewrite the paths in place; they stay
    // valid only as long as docs does.
    std::vector<QString *> paths;
    for (int group : {0, 1, 2}) {
        for (QString &p : docs.Pruefprotokoll[static_cast<std::size_t>(group)])
            paths.push_back(&p);
    }
    for (QString &p : docs.Zulaufleitung)
        paths.push_back(&p);
    for (int group : {3, 4}) {
        for (QString &p : docs.Pruefprotokoll[static_cast<std::size_t>(group)])
            paths.push_back(&p);
    }
    paths.push_back(&docs.Entwaesserungsplan);
    return paths;
}

QString copyDocuments(const documents::builders::Sources &src, const QString &folder, WriteMode mode)
{
    // A document whose folder already is the target is not copied again; every other one is read
    // in full and written atomically under the same file name.
    const QString target = QFileInfo(folder).absoluteFilePath();
    for (QString *path : documentPaths(src.inspection.documents)) {
        if (path->isEmpty())
            continue;
        const QFileInfo source(*path);
        const QString copy = QDir(target).filePath(source.fileName());
        if (source.absolutePath() != target) {
            QFile in(*path);
            if (!in.open(QIODevice::ReadOnly))
                return QStringLiteral("Das angehängte Dokument \"%1\" kann nicht gelesen werden.").arg(*path);
            const QByteArray bytes = in.readAll();
            if (bytes.size() != in.size())
                return fileContentsError(*path);
            const core::WriteResult written = core::writeFileAtomically(copy, bytes);
            if (!written.ok)
                return written.error;
        }
        // Only a Save points the path at the copy, so the next save finds the document already in
        // the folder and skips the copy.
        if (mode == WriteMode::Save)
            *path = copy;
    }
    return {};
}

QString encodingError(const documents::builders::Sources &src, const ProjectContent &content,
                      const EncodeFailure &failure)
{
    QString field;
    // A positional failure is named by the field of its line; a section entry is shown as its
    // value with its key in parentheses.
    if (failure.line > 0) {
        for (const LineSpec &spec : controlLines()) {
            if (spec.line == failure.line)
                field = fieldName(src, spec);
        }
    } else {
        const inspection::SectionEntry &e = content.sections[static_cast<std::size_t>(failure.entry)];
        field = QStringLiteral("%1 (%2)").arg(e.value, e.key);
    }
    return QStringLiteral("Das Zeichen \"%1\" in %2 kann in der Projektdatei nicht gespeichert werden. "
                          "Bitte ersetzen Sie es; es wurde nichts gespeichert.")
        .arg(failure.character, field);
}

// The file name proposed by "Speichern unter": company, location and inspection date.
QString proposedName(areas::Projektkopf &main)
{
    // This also changes the window fields themselves: "Müller/Sohn" becomes "Müller-Sohn", so the
    // proposed name can contain no folder part.
    for (core::TextField *field : {&main.AuftraggeberFirmaEdit, &main.Standortedit}) {
        QString text = field->text();
        text.replace(u'/', u'-').replace(u'\\', u'-');
        field->setText(text);
    }
    return main.AuftraggeberFirmaEdit.text() + u'-' + main.Standortedit.text() + u'-' +
           core::formatDate(main.DatumEdit.date());
}

} // namespace

QString projectFolder(const documents::builders::Sources &src, const QString &fileName)
{
    // Plain concatenation with no separator added, so the folder carries the project file's own
    // name inside PhotoFolder.
    return src.inspection.context.PhotoFolder + fileName;
}

QString writeProject(const documents::builders::Sources &src, const QString &file, const QString &folder,
                     WriteMode mode)
{
    // The project folder has the file's own name, so the file cannot live in the photo folder.
    if (QFileInfo(file).absoluteFilePath() == QFileInfo(folder).absoluteFilePath())
        return QStringLiteral(
                   "Die Projektdatei \"%1\" kann nicht im Fotoordner gespeichert werden, dort "
                   "liegt unter ihrem Namen der Projektordner. Bitte wählen Sie einen anderen Ordner.")
            .arg(file);
    // Collecting and encoding come before mkpath and any photo write, so an encoding failure
    // leaves the disk untouched.
    const ProjectContent content = collect(src, src.inspection.context.ReportDateStamp);
    const Encoded encoded = encodeProject(content.lines, content.sections);
    if (encoded.failure)
        return encodingError(src, content, *encoded.failure);
    if (!QDir().mkpath(folder))
        return QStringLiteral("Der Projektordner \"%1\" kann nicht angelegt werden.").arg(folder);
    if (const QString error = writePhotos(src, folder, mode); !error.isEmpty())
        return error;
    if (mode == WriteMode::Save)
        src.ui.progressShow(QStringLiteral("Projekt speichern"), QStringLiteral("Daten werden gespeichert"),
                            ProgressMaximum);
    if (const QString error = copyDocuments(src, folder, mode); !error.isEmpty())
        return error;
    // The project file is written last, after its photos and documents are in place.
    const core::WriteResult written = core::writeFileAtomically(file, encoded.bytes);
    return written.ok ? QString() : written.error;
}

bool confirmDiscard(const documents::builders::Sources &src)
{
    // An unmodified project is discarded without asking. "Yes" saves to the current file when
    // there is one, otherwise through "Speichern unter", and the save's result decides; cancel and
    // any other answer keep the project.
    if (!isModified(src))
        return true;
    switch (src.ui.question(QStringLiteral("Änderungen am Projekt speichern?"),
                            areas::Projektkopf::mainCaption(), core::Buttons::YesNoCancel)) {
    case core::Answer::Yes: return Speichern1Click(src, !src.inspection.project.path.isEmpty());
    case core::Answer::No: return true;
    default: return false;
    }
}

bool Speichern1Click(const documents::builders::Sources &src, bool toCurrentFile)
{
    inspection::Context &ctx = src.inspection.context;
    areas::Projektkopf &main = src.kopf;
    core::Ui &ui = src.ui;
    // The stamp is set before the dialog, so it changes even when the user then cancels.
    ctx.ReportDateStamp = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));

    QString target = src.inspection.project.path;
    // The dialog is shown when there is no current file, or when neither toCurrentFile nor a
    // pending conversion asks for the current file. A name without ".fai" gets it appended:
    // "Bericht" becomes "Bericht.fai".
    if (!(toCurrentFile || ctx.ConversionPending) || target.isEmpty()) {
        const QString proposal = proposedName(main);
        const QString folder = target.isEmpty() ? proposal : QFileInfo(target).dir().filePath(proposal);
        target = ui.saveFileName(main.SaveDialog1.title, main.SaveDialog1.filter, folder,
                                 main.SaveDialog1.confirmOverwrite);
        if (target.isEmpty())
            return false;
        if (!target.endsWith(QStringLiteral(".fai")))
            target += QStringLiteral(".fai");
    }
    const QString fileName = QFileInfo(target).fileName();

    core::WaitCursor wait(ui);
    ui.progressShow(ctx.ConversionPending ? QStringLiteral("Projekt-Konvertierung auf Vers. 2.1")
                                          : QStringLiteral("Projekt speichern"),
                    QStringLiteral("Fotos werden gespeichert"), ProgressMaximum);
    const QString error = writeProject(src, target, projectFolder(src, fileName), WriteMode::Save);
    ui.progressHide();
    if (!error.isEmpty()) {
        ui.message(error, QStringLiteral("Projekt speichern"), core::MessageKind::Error);
        return false;
    }
    ctx.ProjectFileName = fileName;
    src.inspection.project.path = QFileInfo(target).absoluteFilePath();
    // The photo document is enabled when the first photo slot is filled, matching what the loader
    // does for photo 1.
    if (src.inspection.photos[0].isFilled()) {
        src.inspection.overview.enablePhotoDocument();
        src.bilder.sButton1.setEnabled(true);
    }
    main.showProjectName(fileName);
    markSaved(src);
    removeRecovery(src);
    return true;
}

} // namespace project
