#pragma once

#include "core/form.h"
#include "inspection/inspection.h"

namespace inspection {

// A window that works on the inspection's shared state.
class InspectionForm : public core::Form {
public:
    InspectionForm(core::Ui &ui, Inspection &inspection, QString className, QString caption)
        : core::Form(ui, std::move(className), std::move(caption))
        , m_inspection(inspection)
    {}
    Inspection &inspection() const { return m_inspection; }

private:
    Inspection &m_inspection;
};

} // namespace inspection
