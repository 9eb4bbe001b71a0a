#pragma once

#include "inspection/inspectionform.h"

namespace calc {

// Two further questions on the sizing that the report assesses.
class TBemessung2Form : public inspection::InspectionForm {
public:
    TBemessung2Form(core::Ui &ui, inspection::Inspection &state);

    core::ChoiceList RadioGroup1{
        this, QStringLiteral("RadioGroup1"), {QStringLiteral("Ja"), QStringLiteral("Nein")}};
    core::Label Label2{this, QStringLiteral("Label2")};
    core::ChoiceList RadioGroup2{
        this, QStringLiteral("RadioGroup2"), {QStringLiteral("Ja"), QStringLiteral("Nein")}};
    core::Label Label7{this, QStringLiteral("Label7")};
    core::TextField LabeledEdit1{this, QStringLiteral("LabeledEdit1")};
    core::Button OKButton{this, QStringLiteral("OKButton"), QStringLiteral("OK")};

    void OKButtonClick();
    // No close button: OK is the only way out.
    bool canClose() override { return false; }
    // Assess the two choices; the project loader re-runs them.
    void RadioGroup1Click();
    void RadioGroup2Click();
};

} // namespace calc
