/*
 * Declares the controls of the inspected-parts window as public members, each created with its
 * object name and caption, so the constructor and any reader of the answers reach them by name.
 */
#pragma once

#include "inspection/inspectionform.h"

namespace areas {

// Which parts of the system the technical inspection covered.
class TAnlagenGepr : public inspection::InspectionForm {
public:
    TAnlagenGepr(core::Ui &ui, inspection::Inspection &state);

    core::Label Label1{this, QStringLiteral("Label1"), QStringLiteral("Welche Anlagenteile wurden geprüft?")};
    core::CheckBox CheckBox1{this, QStringLiteral("CheckBox1"), QStringLiteral("Abscheideranlage")};
    core::CheckBox CheckBox2{this, QStringLiteral("CheckBox2"), QStringLiteral("Zulaufleitungen")};
    core::CheckBox CheckBox3{this, QStringLiteral("CheckBox3"), QStringLiteral("Ablaufleitungen")};
    core::CheckBox CheckBox4{this, QStringLiteral("CheckBox4"), QStringLiteral("Einlaufpunkte")};
    // Gates Edit1: the field is enabled only while this box is checked.
    core::CheckBox CheckBox5{this, QStringLiteral("CheckBox5"), QStringLiteral("Sonstige:")};
    core::TextField Edit1{this, QStringLiteral("Edit1")};
    // Gates Edit2 the same way.
    core::CheckBox CheckBox6{this, QStringLiteral("CheckBox6"), QStringLiteral("Bauwerke oberhalb:")};
    core::TextField Edit2{this, QStringLiteral("Edit2")};
    core::Label Label2{this, QStringLiteral("Label2"),
                       QStringLiteral("Individuelle Bezeichnung der gerüften Objekte:")};
    core::TextField LabeledEdit1{this, QStringLiteral("LabeledEdit1")};
    core::TextField LabeledEdit2{this, QStringLiteral("LabeledEdit2")};
    core::TextField LabeledEdit3{this, QStringLiteral("LabeledEdit3")};
    // Apart from the two gating boxes, the only control wired to a handler; it closes the window.
    core::Button Button1{this, QStringLiteral("Button1"), QStringLiteral("OK")};
};

} // namespace areas
