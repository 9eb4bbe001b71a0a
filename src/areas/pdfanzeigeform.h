#pragma once

#include "inspection/inspectionform.h"

namespace areas {

// Shows one PDF document (a test protocol, a product data sheet) and prints it.
class TPDFAnzeigeForm : public inspection::InspectionForm {
public:
    TPDFAnzeigeForm(core::Ui &ui, inspection::Inspection &state);

    core::DocumentView WebBrowser1{this, QStringLiteral("WebBrowser1")};
    core::Button Button1{this, QStringLiteral("Button1"), QStringLiteral("Drucken")};
    core::Button AbbrechenButton{this, QStringLiteral("AbbrechenButton"), QStringLiteral("Schließen")};

    // Shows the document at `path` modally.
    void showDocument(const QString &path);
    // Prints the shown document through a print dialog.
    void Button1Click();
    void AbbrechenButtonClick() { close(); }
};

// Prints `path` through the Ui; a document that cannot be printed is reported by name.
void printAttachedDocument(core::Ui &ui, const QString &path);

} // namespace areas
