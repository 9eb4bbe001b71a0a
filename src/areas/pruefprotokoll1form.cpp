/*
 * Runs the protocol window for one test block. openFor() stores the context number in the
 * inspection's document references, and every row action then finds its slot through reference(),
 * which reads that number. Rows are built once with empty captions. openFor() gives them the
 * group's captions and shows each row's stored path before opening modally.
 */
#include "areas/pruefprotokoll1form.h"

#include "areas/pdfanzeigeform.h"
#include "areas/protocolrow.h"

namespace areas {

TPrufProtokoll1Form::TPrufProtokoll1Form(core::Ui &ui, inspection::Inspection &state,
                                         TPDFAnzeigeForm &pdfAnzeige)
    : inspection::InspectionForm(ui, state, QStringLiteral("TPrufProtokoll1Form"), {})
    , m_pdfAnzeige(pdfAnzeige)
{
    for (int r = 1; r <= RowCount; ++r) {
        // The lambdas capture r by value, so each button acts on its own row. The rows live behind
        // unique_ptr, so the header needs only a declaration of ProtocolRow.
        auto &row = *m_rows.emplace_back(std::make_unique<ProtocolRow>(this, r, QString()));
        row.select.onClick = [this, r] { selectClick(r); };
        row.show.onClick = [this, r] { showClick(r); };
        row.remove.onClick = [this, r] { removeClick(r); };
    }
    AbbrechenButton.onClick = [this] { AbbrechenButtonClick(); };
}

// Defined here, where ProtocolRow is complete, so unique_ptr can delete it.
TPrufProtokoll1Form::~TPrufProtokoll1Form() = default;

core::Label &TPrufProtokoll1Form::rowCaption(int r) const
{
    // at() throws std::out_of_range for r outside 1..4.
    return m_rows.at(static_cast<std::size_t>(r - 1))->caption;
}

core::Label &TPrufProtokoll1Form::nameLabel(int r) const
{
    return m_rows.at(static_cast<std::size_t>(r - 1))->name;
}

core::Button &TPrufProtokoll1Form::selectButton(int r) const
{
    return m_rows.at(static_cast<std::size_t>(r - 1))->select;
}

core::Button &TPrufProtokoll1Form::showButton(int r) const
{
    return m_rows.at(static_cast<std::size_t>(r - 1))->show;
}

core::Button &TPrufProtokoll1Form::removeButton(int r) const
{
    return m_rows.at(static_cast<std::size_t>(r - 1))->remove;
}

QString TPrufProtokoll1Form::rowCaptionText(int context, int r)
{
    // Context 5 with row 3 gives "Prüfung Ablaufleitung 3"; a context outside 1..5 gives an empty
    // caption.
    switch (context) {
    case 1: return QStringLiteral("Prüfung %1    -  Kompaktanlage  -").arg(r);
    case 2: return QStringLiteral("Prüfung %1    -  Schlammfang   -").arg(r);
    case 3: return QStringLiteral("Prüfung %1    -  Fettabscheider   -").arg(r);
    case 4: return QStringLiteral("Prüfung %1    -  Probenahmeschacht  -").arg(r);
    case 5: return QStringLiteral("Prüfung Ablaufleitung %1").arg(r);
    default: return {};
    }
}

QString *TPrufProtokoll1Form::reference(int r) const
{
    inspection::DocumentReferences &docs = inspection().documents;
    // Context 3 with r = 2 reaches Pruefprotokoll[2][1]; a context outside 1..GroupCount has no
    // group.
    if (docs.context < 1 || docs.context > inspection::DocumentReferences::GroupCount)
        return nullptr;
    return &docs.Pruefprotokoll[static_cast<std::size_t>(docs.context - 1)][static_cast<std::size_t>(r - 1)];
}

void TPrufProtokoll1Form::showRow(int r, const QString &namePrefix)
{
    const QString *ref = reference(r);
    // Without a group the row is shown as empty, with show and detach disabled.
    m_rows[static_cast<std::size_t>(r - 1)]->display(ref ? *ref : QString(), namePrefix);
}

void TPrufProtokoll1Form::openFor(int context)
{
    // Set first, since reference() reads it for every row shown below.
    inspection().documents.context = context;
    for (int r = 1; r <= RowCount; ++r) {
        rowCaption(r).setCaption(rowCaptionText(context, r));
        showRow(r, openerNamePrefix());
    }
    showModal();
}

void TPrufProtokoll1Form::selectClick(int r)
{
    // Without a group there is nowhere to keep the document.
    QString *ref = reference(r);
    if (!ref)
        return;
    const QString path = chooseProtocol(ui(), OpenDialog1Filter);
    if (path.isEmpty())
        return;
    *ref = path;
    showRow(r, selectedNamePrefix());
}

void TPrufProtokoll1Form::showClick(int r)
{
    const QString *ref = reference(r);
    if (ref && !ref->isEmpty())
        m_pdfAnzeige.showDocument(*ref);
}

void TPrufProtokoll1Form::removeClick(int r)
{
    // The row is cleared even when there is no group whose reference could be cleared.
    if (QString *ref = reference(r))
        ref->clear();
    m_rows[static_cast<std::size_t>(r - 1)]->clear();
}

} // namespace areas
