#pragma once

#include "inspection/inspectionform.h"

#include <memory>
#include <vector>

namespace areas {

struct ProtocolRow;

// Attached test protocols of the inflow pipes, ten rows "Prüfung Leitung 1" .. 10.
class TPDFAnzeigeForm;

class TPrufProtokoll2Form : public inspection::InspectionForm {
public:
    static constexpr int RowCount = 10;
    TPrufProtokoll2Form(core::Ui &ui, inspection::Inspection &state, TPDFAnzeigeForm &pdfAnzeige);
    ~TPrufProtokoll2Form() override;

    core::Panel TitelPanel{this, QStringLiteral("TitelPanel"),
                           QStringLiteral("Protokolle der durchgeführten Prüfungen")};
    core::Button AbbrechenButton{this, QStringLiteral("AbbrechenButton"), QStringLiteral("Schließen")};
    const QString OpenDialog1Filter = QStringLiteral("PDF Dokumente|*.PDF;*.pdf");

    // Row k (1..10): caption Label2k, name Label(2k-1), select Button(2k-1), show Button2k,
    // detach EntfernenButtonk.
    core::Label &rowCaption(int k) const;
    core::Label &nameLabel(int k) const;
    core::Button &selectButton(int k) const;
    core::Button &showButton(int k) const;
    core::Button &removeButton(int k) const;

    // The opener: name labels and show buttons follow the attached documents; shows modally.
    void open();
    void selectClick(int k);
    void showClick(int k);
    void removeClick(int k);
    void AbbrechenButtonClick() { close(); }

private:
    TPDFAnzeigeForm &m_pdfAnzeige;
    QString &reference(int k) const;
    void showRow(int k, const QString &namePrefix);

    std::vector<std::unique_ptr<ProtocolRow>> m_rows;
};

} // namespace areas
