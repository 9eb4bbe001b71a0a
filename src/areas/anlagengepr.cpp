/*
 * Sets up the checklist of inspected parts: the two free-text fields start disabled and each
 * follows its checkbox, and Button1 closes the window.
 */
#include "areas/anlagengepr.h"

namespace areas {

TAnlagenGepr::TAnlagenGepr(core::Ui &ui, inspection::Inspection &state)
    : inspection::InspectionForm(ui, state, QStringLiteral("TAnlagenGepr"),
                                 QStringLiteral("Geprüfte Anlagenteile"))
{
    Edit1.setEnabled(false);
    Edit2.setEnabled(false);
    // Unticking a box disables its field again; the text is not cleared here.
    CheckBox5.onClick = [this] { Edit1.setEnabled(CheckBox5.checked()); };
    CheckBox6.onClick = [this] { Edit2.setEnabled(CheckBox6.checked()); };
    Button1.onClick = [this] { close(); };
    LabeledEdit1.setLabel(QStringLiteral("Abscheideranlage:"));
    LabeledEdit2.setLabel(QStringLiteral("Zuläufe:"));
    LabeledEdit3.setLabel(QStringLiteral("Ablauf:"));
}

} // namespace areas
