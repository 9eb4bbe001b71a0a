#pragma once

#include "inspection/inspectionform.h"

namespace areas {

// The free-text dialog of the condition window: a confirmed text becomes the
// last item of the follow-up list that opened the dialog.
class TFreierTextForm : public inspection::InspectionForm {
public:
    TFreierTextForm(core::Ui &ui, inspection::Inspection &state);

    core::TextField LabeledEdit1{this, QStringLiteral("LabeledEdit1")};
    core::Button Button1{this, QStringLiteral("Button1"), QStringLiteral("OK")};
    core::Button Button2{this, QStringLiteral("Button2"), QStringLiteral("Abbrechen")};

    // The opening handler names the list the next confirmation appends to.
    void setList(core::ChoiceList *list) { m_list = list; }
    core::ChoiceList *list() const { return m_list; }

    void Button1Click();
    void Button2Click();
    // Closing by the frame is a cancel: without it a text left from the last
    // confirmation would be taken as confirmed again.
    bool canClose() override;

private:
    core::ChoiceList *m_list = nullptr;
};

} // namespace areas
