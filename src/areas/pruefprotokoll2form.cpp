/*
 * Runs the inflow-pipe protocol window. Each of its ten rows is bound for good to one entry of the
 * inspection's Zulaufleitung references, so unlike the block window no context number is involved.
 * Captions are fixed at construction; open() refreshes each row from its stored path and then
 * shows the window modally.
 */
#include "areas/pruefprotokoll2form.h"

#include "areas/pdfanzeigeform.h"
#include "areas/protocolrow.h"

namespace areas {

TPrufProtokoll2Form::TPrufProtokoll2Form(core::Ui &ui, inspection::Inspection &state,
                                         TPDFAnzeigeForm &pdfAnzeige)
    : inspection::InspectionForm(ui, state, QStringLiteral("TPrufProtokoll2Form"), {})
    , m_pdfAnzeige(pdfAnzeige)
{
    for (int k = 1; k <= RowCount; ++k) {
        auto &row = *m_rows.emplace_back(
            std::make_unique<ProtocolRow>(this, k, QStringLiteral("Prüfung Leitung %1").arg(k)));
        row.select.onClick = [this, k] { selectClick(k); };
        row.show.onClick = [this, k] { showClick(k); };
        row.remove.onClick = [this, k] { removeClick(k); };
    }
    AbbrechenButton.onClick = [this] { AbbrechenButtonClick(); };
}

// Defined here, where ProtocolRow is complete, so unique_ptr can delete it.
TPrufProtokoll2Form::~TPrufProtokoll2Form() = default;

core::Label &TPrufProtokoll2Form::rowCaption(int k) const
{
    return m_rows.at(static_cast<std::size_t>(k - 1))->caption;
}

core::Label &TPrufProtokoll2Form::nameLabel(int k) const
{
    return m_rows.at(static_cast<std::size_t>(k - 1))->name;
}

core::Button &TPrufProtokoll2Form::selectButton(int k) const
{
    return m_rows.at(static_cast<std::size_t>(k - 1))->select;
}

core::Button &TPrufProtokoll2Form::showButton(int k) const
{
    return m_rows.at(static_cast<std::size_t>(k - 1))->show;
}

core::Button &TPrufProtokoll2Form::removeButton(int k) const
{
    return m_rows.at(static_cast<std::size_t>(k - 1))->remove;
}

QString &TPrufProtokoll2Form::reference(int k) const
{
    // Row k maps to entry k-1; at() throws std::out_of_range when k is below 1 or Zulaufleitung
    // has fewer than k entries.
    return inspection().documents.Zulaufleitung.at(static_cast<std::size_t>(k - 1));
}

void TPrufProtokoll2Form::showRow(int k, const QString &namePrefix)
{
    m_rows[static_cast<std::size_t>(k - 1)]->display(reference(k), namePrefix);
}

void TPrufProtokoll2Form::open()
{
    for (int k = 1; k <= RowCount; ++k)
        showRow(k, openerNamePrefix());
    showModal();
}

void TPrufProtokoll2Form::selectClick(int k)
{
    const QString path = chooseProtocol(ui(), OpenDialog1Filter);
    if (path.isEmpty())
        return;
    // The reference changes only after a PDF was actually chosen; a cancelled or refused choice
    // leaves the old one.
    reference(k) = path;
    showRow(k, selectedNamePrefix());
}

void TPrufProtokoll2Form::showClick(int k)
{
    if (!reference(k).isEmpty())
        m_pdfAnzeige.showDocument(reference(k));
}

void TPrufProtokoll2Form::removeClick(int k)
{
    reference(k).clear();
    m_rows[static_cast<std::size_t>(k - 1)]->clear();
}

} // namespace areas
