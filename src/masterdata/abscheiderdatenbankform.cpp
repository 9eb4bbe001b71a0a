/*
 * Lets the inspector browse, add, change and delete separator products in a catalogue of makers,
 * types and nominal sizes, and link DiBt and info PDFs to sizes. It also imports or exports the
 * catalogue as CSV and hands a chosen product back to one of two data windows. showFromMenu and
 * chooseFor set or clear a DatenbankZiel mark, which FormShow turns into m_target for sButton2.
 * The three lists fill the edits and the ids m_maker and m_type, and showSelection reloads the
 * lists after each database change. PDFs chosen here are copied into the PDF folder only by
 * storePdfs, when a size is added or changed.
 */
#include "masterdata/abscheiderdatenbankform.h"

#include "areas/faform.h"
#include "areas/kombianlageform.h"
#include "areas/pdfanzeigeform.h"
#include "core/platform.h"
#include "masterdata/guarded.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>

namespace masterdata {

namespace {

using masterdata::guarded;
using masterdata::SizeData;

const QString NoMakerChosen = QStringLiteral("Bitte wählen Sie zuerst einen Hersteller aus der Liste.");

// Copies `source` over `target` so that a failure leaves the previous file: the copy
// is made beside the target and renamed over it. Returns the German error, or nothing.
QString copyOver(const QString &source, const QString &target)
{
    // A missing source is reported before anything at the target is touched.
    const QFileInfo from(source);
    if (!from.isFile())
        return QStringLiteral("Die Datei \"%1\" wurde nicht gefunden.").arg(QDir::toNativeSeparators(source));
    // When both paths resolve to the same file, there is nothing to copy. This happens when a link
    // already points at its stored copy and is stored again under the same name.
    if (from.canonicalFilePath() == QFileInfo(target).canonicalFilePath())
        return {};
    // A leftover copy from an earlier failed run is removed first, because QFile::copy does not
    // overwrite an existing file.
    const QString temporary = target + QStringLiteral(".kopie");
    QFile::remove(temporary);
    std::error_code ec;
    if (QFile::copy(source, temporary)) {
        // The rename puts the finished copy in place of the target in one step, so the old file
        // stays until the new one is complete. Passing ec turns a failure into a return value
        // instead of an exception.
        std::filesystem::rename(QFile::encodeName(temporary).toStdString(),
                                QFile::encodeName(target).toStdString(), ec);
        if (!ec)
            return {};
    }
    // On any failure the partial copy is removed, and the target is left as it was.
    QFile::remove(temporary);
    return QStringLiteral("Die Datei \"%1\" kann nicht nach \"%2\" kopiert werden.")
        .arg(QDir::toNativeSeparators(source), QDir::toNativeSeparators(target));
}

} // namespace

TAbscheiderDatenbankForm::TAbscheiderDatenbankForm(core::Ui &ui, inspection::Inspection &state,
                                                   areas::TFAForm &fa, areas::TKombianlageForm &kombianlage,
                                                   areas::TPDFAnzeigeForm &pdfAnzeige)
    : inspection::InspectionForm(ui, state, QStringLiteral("TAbscheiderDatenbankForm"),
                                 QStringLiteral("Abscheider Datenbank"))
    , m_fa(fa)
    , m_kombianlage(kombianlage)
    , m_pdfAnzeige(pdfAnzeige)
{
    const std::pair<core::Control *, const char *> labels[] = {
        {&ListBox1, "Hersteller"},   {&ListBox2, "Typenbezeichnung"}, {&ListBox3, "Nenngröße"},
        {&Suche1Edit, "Suchen"},     {&Suche2Edit, "Suchen"},         {&Suche3Edit, "Suchen"},
        {&sEdit1, "Hersteller"},     {&sEdit2, "Typenbezeichnung"},   {&sEdit3, "Nenngröße"},
        {&sEdit4, "DiBt-Zulassung"}, {&sEdit5, "Schichtdicke (mm)"},  {&sEdit6, "Fettpeicher (l)"},
    };
    for (const auto &[control, label] : labels)
        control->setLabel(QString::fromUtf8(label));
    HinweisLabel.setCaption(QStringLiteral(
        "Neue Produkte: Hersteller, Typenbezeichnung und Nenngröße eintragen und mit \"Neu\" speichern."));

    const std::pair<core::Button *, const char *> hints[] = {
        {&sButton3, "Neuen Datensatz erstellen"},
        {&sButton6, "Diesen Datensatz ändern"},
        {&sButton2, "Daten übernehmen und zurück zum BA Varuno"},
        {&sButton8, "DiBt Zulassung ansehen"},
        {&sButton9, "Infoblatt ansehen"},
        {&sButton10, "DiBt PDF importieren"},
        {&sButton11, "Info PDF importieren"},
        {&sButton12, "DiBt PDF entfernen"},
        {&sButton13, "Info PDF entfernen"},
        {&sButton5, "Datenbank verlassen"},
        {&ImportButton, "Hersteller, Typen und Nenngrößen aus einer CSV-Datei hinzufügen"},
        {&ExportButton, "Den ganzen Katalog als CSV-Datei speichern"},
    };
    for (const auto &[button, hint] : hints)
        button->setHint(QString::fromUtf8(hint));
    // Delete, change, view and remove buttons start disabled. A list selection, a shown PDF link
    // or a typed change enables them later.
    for (core::Button *b :
         {&sButton6, &sButton1, &sButton4, &sButton7, &sButton8, &sButton9, &sButton12, &sButton13})
        b->setEnabled(false);

    ListBox1.onClick = [this] { ListBox1Click(); };
    ListBox2.onClick = [this] { ListBox2Click(); };
    ListBox3.onClick = [this] { ListBox3Click(); };
    // Typing into any of the six edits counts as a change to store with sButton6. Values filled in
    // by setField do not count.
    for (core::TextField *edit : {&sEdit1, &sEdit2, &sEdit3, &sEdit4, &sEdit5, &sEdit6})
        edit->onChange = [this] {
            if (!m_showingValues)
                sButton6.setEnabled(true);
        };
    sButton1.onClick = [this] { sButton1Click(); };
    sButton2.onClick = [this] { sButton2Click(); };
    sButton3.onClick = [this] { sButton3Click(); };
    sButton4.onClick = [this] { sButton4Click(); };
    sButton5.onClick = [this] { sButton5Click(); };
    sButton6.onClick = [this] { sButton6Click(); };
    sButton7.onClick = [this] { sButton7Click(); };
    sButton8.onClick = [this] { sButton8Click(); };
    sButton9.onClick = [this] { sButton9Click(); };
    sButton10.onClick = [this] { sButton10Click(); };
    sButton11.onClick = [this] { sButton11Click(); };
    sButton12.onClick = [this] { sButton12Click(); };
    sButton13.onClick = [this] { sButton13Click(); };
    ImportButton.onClick = [this] { ImportButtonClick(); };
    ExportButton.onClick = [this] { ExportButtonClick(); };
}

// Clears the hand-back mark on both data windows, so that when the window shows, only the mark set
// by chooseFor can be present.
void TAbscheiderDatenbankForm::forgetTarget()
{
    m_fa.DatenbankZiel = false;
    m_kombianlage.DatenbankZiel = false;
}

void TAbscheiderDatenbankForm::showFromMenu()
{
    forgetTarget();
    showModal();
}

// The target's mark is set after both marks are cleared, so FormShow finds exactly this window.
void TAbscheiderDatenbankForm::chooseFor(areas::AbscheiderDatenForm &target)
{
    forgetTarget();
    target.DatenbankZiel = true;
    showModal();
}

void TAbscheiderDatenbankForm::FormShow()
{
    // The mark is taken over here, so however the window closes none is left behind.
    if (m_fa.DatenbankZiel)
        m_target = &m_fa;
    else if (m_kombianlage.DatenbankZiel)
        m_target = &m_kombianlage;
    else
        m_target = nullptr;
    forgetTarget();
    // Handing data back is offered only when a data window asked for it. Opening from the menu
    // leaves sButton2 disabled.
    sButton2.setEnabled(m_target != nullptr);
    QDir().mkpath(PdfFolder);
    // Each showing starts with no PDF links, no selection and a freshly loaded maker list.
    clearPdfs();
    m_maker.reset();
    m_type.reset();
    guarded(ui(), [this] { showSelection(std::nullopt, std::nullopt, std::nullopt); });
}

void TAbscheiderDatenbankForm::setField(core::TextField &field, const QString &text)
{
    // While the flag is set, the edits' change handler leaves sButton6 alone, so values shown by
    // the program are not taken for user changes.
    m_showingValues = true;
    field.setText(text);
    m_showingValues = false;
}

void TAbscheiderDatenbankForm::setPdf(QString &path, const QString &value, core::Button &view,
                                      core::Button &remove)
{
    // The link and both of its buttons follow one value; an empty value disables viewing and
    // removing.
    path = value;
    view.setEnabled(!value.isEmpty());
    remove.setEnabled(!value.isEmpty());
}

void TAbscheiderDatenbankForm::clearPdfs()
{
    // A path left from another size would otherwise be attached to the next new one.
    setPdf(m_dibtPdf, {}, sButton8, sButton12);
    setPdf(m_infoPdf, {}, sButton9, sButton13);
}

void TAbscheiderDatenbankForm::showSelection(std::optional<qint64> maker, std::optional<qint64> type,
                                             std::optional<qint64> size)
{
    const masterdata::ProductDatabase db = database();
    m_makers.setRows(db.manufacturers());
    if (maker)
        m_makers.select(*maker);
    m_maker = maker;
    // Types load only under a given maker, and sizes only under a type that passed that check, so
    // a type id given without a maker is dropped.
    m_type = maker ? type : std::nullopt;
    if (maker) {
        m_types.setRows(db.typesOf(*maker));
        if (type)
            m_types.select(*type);
    } else {
        m_types.clear();
    }
    if (m_type) {
        m_sizes.setRows(db.sizesOf(*m_type));
        if (size)
            m_sizes.select(*size);
    } else {
        m_sizes.clear();
    }
    // The three delete buttons follow whatever ended up selected. For example, after deleting a
    // type, showSelection(m_maker, nullopt, nullopt) leaves the type and size delete buttons off.
    sButton1.setEnabled(m_makers.selectedId().has_value());
    sButton4.setEnabled(m_types.selectedId().has_value());
    sButton7.setEnabled(m_sizes.selectedId().has_value());
}

void TAbscheiderDatenbankForm::ListBox1Click()
{
    const std::optional<qint64> id = m_makers.selectedId();
    if (!id)
        return;
    // Ändern starts off because the edits are about to show stored values. The lower edits and PDF
    // links are emptied so nothing from the previous maker stays.
    sButton1.setEnabled(true);
    sButton6.setEnabled(false);
    clearPdfs();
    for (core::TextField *edit : {&sEdit2, &sEdit3, &sEdit4, &sEdit5, &sEdit6})
        setField(*edit, QString());
    guarded(ui(), [&] {
        const masterdata::ProductDatabase db = database();
        setField(sEdit1, db.manufacturer(*id).value_or(QString()));
        m_maker = id;
        m_type.reset();
        m_types.setRows(db.typesOf(*id));
        m_sizes.clear();
    });
    // The freshly loaded type list and the emptied size list have no selection, so their delete
    // buttons go off.
    sButton4.setEnabled(false);
    sButton7.setEnabled(false);
}

void TAbscheiderDatenbankForm::ListBox2Click()
{
    const std::optional<qint64> id = m_types.selectedId();
    if (!id)
        return;
    sButton4.setEnabled(true);
    sButton6.setEnabled(false);
    // PDF links and the size edits belong to the previous type's size and are emptied before this
    // type's sizes load.
    clearPdfs();
    for (core::TextField *edit : {&sEdit3, &sEdit4, &sEdit5, &sEdit6})
        setField(*edit, QString());
    guarded(ui(), [&] {
        const masterdata::ProductDatabase db = database();
        setField(sEdit2, db.type(*id).value_or(QString()));
        m_type = id;
        m_sizes.setRows(db.sizesOf(*id));
    });
    sButton7.setEnabled(false);
}

void TAbscheiderDatenbankForm::ListBox3Click()
{
    const std::optional<qint64> id = m_sizes.selectedId();
    if (!id)
        return;
    sButton7.setEnabled(true);
    sButton6.setEnabled(false);
    // No separate PDF clearing is needed here, because showSize sets both links and an empty
    // stored name clears one.
    guarded(ui(), [&] {
        if (const std::optional<masterdata::Size> size = database().size(*id))
            showSize(*size);
    });
}

void TAbscheiderDatenbankForm::showSize(const masterdata::Size &size)
{
    setField(sEdit3, size.data.NS);
    setField(sEdit4, size.data.DiBt);
    setField(sEdit5, size.data.Schicht);
    setField(sEdit6, size.data.Oel);
    const QString &folder = PdfFolder;
    // A stored name such as "sub/x.pdf" becomes PdfFolder joined with "x.pdf". An empty name gives
    // an empty path, which disables view and remove.
    const auto pathOf = [&folder](const QString &name) {
        // A name from a foreign file must not lead out of the PDF folder.
        return name.isEmpty() ? QString() : core::platform::joinPath(folder, QFileInfo(name).fileName());
    };
    setPdf(m_dibtPdf, pathOf(size.data.DiBtPDF), sButton8, sButton12);
    setPdf(m_infoPdf, pathOf(size.data.InfoPDF), sButton9, sButton13);
}

// Copies each linked PDF into the PDF folder under a name that pdfFileName builds from the maker,
// type and size edits and the kind. Only that file name is written into data, and an empty link
// clears the name. After a successful copy the link points at the stored file. A failed copy warns
// and returns false, and the callers then store nothing. A DiBt copy made before a failed Info
// copy stays in the folder.
bool TAbscheiderDatenbankForm::storePdfs(SizeData &data)
{
    const QString &folder = PdfFolder;
    QDir().mkpath(folder);
    const std::pair<QString *, const char *> pdfs[] = {{&m_dibtPdf, "DiBt"}, {&m_infoPdf, "Info"}};
    QString *names[] = {&data.DiBtPDF, &data.InfoPDF};
    for (std::size_t i = 0; i < 2; ++i) {
        QString &path = *pdfs[i].first;
        if (path.isEmpty()) {
            names[i]->clear();
            continue;
        }
        const QString name = masterdata::pdfFileName(sEdit1.text(), sEdit2.text(), sEdit3.text(),
                                                     QString::fromLatin1(pdfs[i].second));
        const QString target = core::platform::joinPath(folder, name);
        const QString error = copyOver(path, target);
        if (!error.isEmpty()) {
            ui().message(error, {}, core::MessageKind::Warning);
            return false;
        }
        path = target;
        *names[i] = name;
    }
    return true;
}

void TAbscheiderDatenbankForm::sButton3Click()
{
    sButton6.setEnabled(false);
    const QString maker = sEdit1.text();
    const QString type = sEdit2.text();
    const QString ns = sEdit3.text();
    guarded(ui(), [&] {
        const masterdata::ProductDatabase db = database();
        // Each lookup runs only if the level above exists by name. A new maker name therefore
        // leaves h, t and n all empty.
        const std::optional<qint64> h = db.manufacturerByName(maker);
        const std::optional<qint64> t = h ? db.typeByName(*h, type) : std::nullopt;
        const std::optional<qint64> n = t ? db.sizeByName(*t, ns) : std::nullopt;
        // An empty maker, or an existing maker with no type named, gives nothing new to add and
        // ends here.
        if (maker.isEmpty() || (h && type.isEmpty())) {
            ui().message(
                QStringLiteral("Ein Datensatz mit diesem Hersteller existiert bereits, bzw. es wurde kein "
                               "Hersteller angegeben"));
            return;
        }
        if ((t || type.isEmpty()) && ns.isEmpty())
            ui().message(
                QStringLiteral("Ein Datensatz mit dieser Typenbezeichnung existiert bereits, bzw. es wurde "
                               "keine Bezeichnung angegeben"));
        else if (n)
            ui().message(QStringLiteral("Ein Datensatz mit dieser Nenngröße existiert bereits"));
        SizeData size{ns, sEdit4.text(), sEdit5.text(), sEdit6.text(), {}, {}};
        // PDFs are copied only for a new size with both type and size named. Otherwise the size
        // goes to db.add without links.
        if (!n && !type.isEmpty() && !ns.isEmpty() && !storePdfs(size))
            return;
        const masterdata::ProductKeys keys = db.add(maker, type, size);
        // keys.hersteller is selected as is, while keys.typ and keys.size become a selection only
        // when non-zero.
        showSelection(keys.hersteller, keys.typ ? std::optional(keys.typ) : std::nullopt,
                      keys.size ? std::optional(keys.size) : std::nullopt);
    });
}

void TAbscheiderDatenbankForm::sButton6Click()
{
    const std::optional<qint64> maker = m_makers.selectedId();
    if (!maker) {
        ui().message(NoMakerChosen);
        return;
    }
    const std::optional<qint64> type = m_types.selectedId();
    const std::optional<qint64> size = m_sizes.selectedId();
    // A level that is selected, and is therefore being renamed, must not get an empty name.
    if (sEdit1.text().isEmpty() || (type && sEdit2.text().isEmpty()) || (size && sEdit3.text().isEmpty())) {
        ui().message(QStringLiteral("Hersteller, Typenbezeichnung und Nenngröße dürfen nicht leer sein."));
        return;
    }
    SizeData data{sEdit3.text(), sEdit4.text(), sEdit5.text(), sEdit6.text(), {}, {}};
    // PDF links belong to sizes, so they are copied only when a size is selected. A failed copy
    // returns before the database is touched.
    if (size && !storePdfs(data))
        return;
    guarded(ui(), [&] {
        database().change(*maker, sEdit1.text(), type, sEdit2.text(), size, data);
        showSelection(maker, type, size);
        sButton6.setEnabled(false);
    });
}

void TAbscheiderDatenbankForm::sButton1Click()
{
    const std::optional<qint64> maker = m_makers.selectedId();
    if (!maker) {
        ui().message(NoMakerChosen);
        return;
    }
    if (ui().question(
            QStringLiteral("Es werden ALLE dem Hersteller zugehörigen Typen und Nenngrößen gelöscht! "
                           "Möchten Sie den Hersteller wirklich entfernen?"),
            {}, core::Buttons::YesNo) == core::Answer::No)
        return;
    guarded(ui(), [&] {
        database().deleteManufacturer(*maker);
        clearPdfs();
        sButton6.setEnabled(false);
        // After the maker is gone, the lists reload with nothing selected.
        showSelection(std::nullopt, std::nullopt, std::nullopt);
    });
}

void TAbscheiderDatenbankForm::sButton4Click()
{
    const std::optional<qint64> type = m_types.selectedId();
    if (!type) {
        ui().message(QStringLiteral("Bitte wählen Sie zuerst eine Typenbezeichnung aus der Liste."));
        return;
    }
    if (ui().question(
            QStringLiteral("Es werden ALLE dem Typ zugehörigen Nenngrößen gelöscht! Möchten Sie die "
                           "Typenbezeichnung wirklich entfernen?"),
            {}, core::Buttons::YesNo) == core::Answer::No)
        return;
    guarded(ui(), [&] {
        database().deleteType(*type);
        clearPdfs();
        sButton6.setEnabled(false);
        // The maker stays selected, so its remaining types are shown.
        showSelection(m_maker, std::nullopt, std::nullopt);
    });
}

void TAbscheiderDatenbankForm::sButton7Click()
{
    const std::optional<qint64> size = m_sizes.selectedId();
    if (!size) {
        ui().message(QStringLiteral("Bitte wählen Sie zuerst eine Nenngröße aus der Liste."));
        return;
    }
    if (ui().question(
            QStringLiteral("Nenngröße und alle damit verbundenen Daten (DiBt, Schicht, etc) wirklich "
                           "löschen?"),
            {}, core::Buttons::YesNo) == core::Answer::No)
        return;
    guarded(ui(), [&] {
        database().deleteSize(*size);
        clearPdfs();
        sButton6.setEnabled(false);
        // Maker and type stay selected, so the remaining sizes of that type are shown.
        showSelection(m_maker, m_type, std::nullopt);
    });
}

void TAbscheiderDatenbankForm::sButton2Click()
{
    // Hands maker, type, DiBt approval and nominal size to the window that asked, as text in its
    // fields. The approval goes to PruefzeichenEdit.
    if (areas::AbscheiderDatenForm *form = m_target) {
        form->HerstellerComboBox.setText(sEdit1.text());
        form->TypenbezeichnungEdit.setText(sEdit2.text());
        form->PruefzeichenEdit.setText(sEdit4.text());
        form->NenngroesseComboBox.setText(sEdit3.text());
    }
    sButton6.setEnabled(false);
    // The target is dropped so the next showing decides anew from the marks.
    m_target = nullptr;
    close();
}

void TAbscheiderDatenbankForm::sButton5Click()
{
    sButton6.setEnabled(false);
    m_target = nullptr;
    close();
}

void TAbscheiderDatenbankForm::showPdf(const QString &path)
{
    // A stored name can point at a file that is not in the folder, so the file's existence is
    // checked before the viewer gets the path.
    if (!QFileInfo(path).isFile()) {
        ui().message(
            QStringLiteral("Die Datei \"%1\" wurde nicht gefunden.").arg(QDir::toNativeSeparators(path)), {},
            core::MessageKind::Warning);
        return;
    }
    m_pdfAnzeige.showDocument(path);
}

void TAbscheiderDatenbankForm::importPdf(QString &path, core::Button &view, core::Button &remove)
{
    // A cancelled dialog gives an empty name and leaves the current link as it was. The chosen
    // file is only linked here, and storePdfs copies it later.
    const QString chosen = ui().openFileName({}, QStringLiteral("PDF Dokumente|*.PDF"), PdfFolder);
    if (chosen.isEmpty())
        return;
    setPdf(path, chosen, view, remove);
    // The new link is a change of the shown size, stored with "Ändern".
    sButton6.setEnabled(true);
}

void TAbscheiderDatenbankForm::removePdf(QString &path, core::Button &view, core::Button &remove)
{
    if (ui().question(QStringLiteral("Möchten Sie diese PDF-Verknüpfung wirklich löschen?"), {},
                      core::Buttons::YesNo) != core::Answer::Yes)
        return;
    // Only the link in the window is removed. The stored name is cleared when Ändern runs
    // storePdfs with the empty link.
    setPdf(path, {}, view, remove);
    sButton6.setEnabled(true);
}

void TAbscheiderDatenbankForm::ImportButtonClick()
{
    const masterdata::ProductDatabase db = database();
    // The file dialog starts in the database's folder. After the import, the number of added sizes
    // is shown and the lists reload with nothing selected.
    masterdata::importCsvFile(ui(), QStringLiteral("Katalog importieren"), QFileInfo(db.path()).path(),
                              [&](const QByteArray &content) {
                                  const int added = db.importCsv(content);
                                  ui().message(QStringLiteral("Hinzugefügt: %1 Nenngrößen.").arg(added), {},
                                               core::MessageKind::Information);
                                  clearPdfs();
                                  showSelection(std::nullopt, std::nullopt, std::nullopt);
                              });
}

void TAbscheiderDatenbankForm::ExportButtonClick()
{
    const masterdata::ProductDatabase db = database();
    QByteArray content;
    // The save dialog opens only when guarded reports that the export ran, so a failed export
    // writes no file.
    if (guarded(ui(), [&] { content = db.exportCsv(); }))
        masterdata::exportCsvFile(ui(), QStringLiteral("Katalog exportieren"), QFileInfo(db.path()).path(),
                                  content);
}

} // namespace masterdata
