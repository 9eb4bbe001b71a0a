/*
 * A read-only memo window titled LÖSUNGSWEGE, built on InspectionForm; its OK button only closes
 * it.
 */
#pragma once

#include "inspection/inspectionform.h"

namespace calc {

// Shows the solution path of the construction calculations.
class TFAErweitert : public inspection::InspectionForm {
public:
    TFAErweitert(core::Ui &ui, inspection::Inspection &state)
        : inspection::InspectionForm(ui, state, QStringLiteral("TFAErweitert"), QStringLiteral("LÖSUNGSWEGE"))
    {
        Memo.setReadOnly(true);
        // Closing is the button's only action.
        Button1.onClick = [this] { close(); };
    }

    core::Memo Memo{this, QStringLiteral("Memo")};
    core::Button Button1{this, QStringLiteral("Button1"), QStringLiteral("OK")};
};

} // namespace calc
