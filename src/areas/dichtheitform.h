#pragma once

#include "app/appform.h"

namespace app {

// Tightness of the system.
class TDichtheitForm : public AppForm {
public:
    explicit TDichtheitForm(App &app) : AppForm(app, QStringLiteral("TDichtheitForm"), QStringLiteral("Dichtheit der Anlage")) {}

    core::DatePicker DateTimePicker1{this, QStringLiteral("DateTimePicker1")};
    core::DatePicker DateTimePicker2{this, QStringLiteral("DateTimePicker2")};
    core::DatePicker DateTimePicker3{this, QStringLiteral("DateTimePicker3")};
};

} // namespace app
