#pragma once

#include "inspection/inspectionform.h"

#include <array>
#include <memory>
#include <vector>

namespace areas {

// The rows of a protocol window: caption, document name, select, show and detach.
struct ProtocolRow;

// Attached test protocols of one test block: four rows working on the group that the
// context number selects (1 joint test or compact unit, 2 sludge trap, 3 separator,
// 4 sampling shaft, 5 outflow pipes). Opened by the tightness window's protocol buttons.
class TPDFAnzeigeForm;

class TPrufProtokoll1Form : public inspection::InspectionForm {
public:
    static constexpr int RowCount = 4;
    TPrufProtokoll1Form(core::Ui &ui, inspection::Inspection &state, TPDFAnzeigeForm &pdfAnzeige);
    ~TPrufProtokoll1Form() override;

    core::Panel TitelPanel{this, QStringLiteral("TitelPanel"),
                           QStringLiteral("Protokolle der durchgeführten Prüfungen")};
    core::Button AbbrechenButton{this, QStringLiteral("AbbrechenButton"), QStringLiteral("Schließen")};
    const QString OpenDialog1Filter = QStringLiteral("PDF Dokumente|*.PDF;*.pdf");

    // Row r (1..4): caption Label2/4/6/8, name Label1/3/5/7, select Button1/3/5/7,
    // show Button2/4/6/8, detach EntfernenButton1..4.
    core::Label &rowCaption(int r) const;
    core::Label &nameLabel(int r) const;
    core::Button &selectButton(int r) const;
    core::Button &showButton(int r) const;
    core::Button &removeButton(int r) const;

    // The opener: sets the context number, the row captions, name labels and show
    // buttons for that group, then shows the window modally.
    void openFor(int context);
    // Attaches a PDF chosen in the file dialog to row r of the current group.
    void selectClick(int r);
    // Shows row r's PDF in the protocol viewer.
    void showClick(int r);
    // Detaches row r's document.
    void removeClick(int r);
    void AbbrechenButtonClick() { close(); }

    // The group's row captions: "Prüfung 1    -  Schlammfang   -" and the like.
    static QString rowCaptionText(int context, int r);

private:
    TPDFAnzeigeForm &m_pdfAnzeige;
    // Reference r of the current group; nullptr when the context number selects none.
    QString *reference(int r) const;
    void showRow(int r, const QString &namePrefix);

    std::vector<std::unique_ptr<ProtocolRow>> m_rows;
};

} // namespace areas
