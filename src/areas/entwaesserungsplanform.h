#pragma once

#include "inspection/inspectionform.h"

namespace areas {

// The drainage plan of the site: a PDF or a picture attached to the project, shown and printed.
class TEntwasserungsplanForm : public inspection::InspectionForm {
public:
    TEntwasserungsplanForm(core::Ui &ui, inspection::Inspection &state);

    core::MenuItem Lgeplanhinzuggen1{this, QStringLiteral("Lgeplanhinzuggen1"),
                                     QStringLiteral("Entwässerungsplan hinzufügen ...")};
    core::MenuItem Entfernen1{this, QStringLiteral("Entfernen1"),
                              QStringLiteral("Entwässerungsplan entfernen")};
    core::MenuItem Drucken1{this, QStringLiteral("Drucken1"), QStringLiteral("Drucken")};
    core::MenuItem Schlieen1{this, QStringLiteral("Schlieen1"), QStringLiteral("Schließen")};
    core::DocumentView WebBrowser1{this, QStringLiteral("WebBrowser1")};
    const QString OpenDialog1Filter = QStringLiteral(
        "Kompatible Dateitypen (PDF, BMP, JPG, TIFF, PNG)|*.PDF;*.BMP;*.JPG;*.JPEG;*.TIF;*.TIFF;*.PNG;"
        "*.pdf;*.bmp;*.jpg;*.jpeg;*.tif;*.tiff;*.png");

    // Attaches a plan chosen in the file dialog and shows it.
    void Lgeplanhinzuggen1Click();
    // Detaches the plan.
    void Entfernen1Click();
    // Prints the plan through a print dialog.
    void Button1Click();
    // Marks the area done in the main window when a plan is attached, closes.
    void AbbrechenButtonClick();
    // Closing by the window frame is the same as "Schließen".
    bool canClose() override;

    // For the project loader: the plan at `path` (empty: none) becomes the attached plan and is shown.
    void showPlan(const QString &path);

private:
    void refreshMenu();
    void markDone();
};

} // namespace areas
