#pragma once

#include "app/app.h"
#include "app/form1.h"
#include "core/scriptedui.h"
#include "fakes/standardtexts.h"

#include <gtest/gtest.h>

#include <ostream>

// Failures show texts, not bytes.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

// The App of a model test, with the class and deadline texts start-up would read
// from the settings file.
class KonfigurationFixture : public ::testing::Test {
protected:
    KonfigurationFixture() { useStandardTexts(app.inspection().context); }

    // Selects by the control's name, as the user would.
    static void select(core::Form &form, const char *name, int index)
    {
        core::Control *control = form.control(QString::fromUtf8(name));
        ASSERT_NE(control, nullptr) << name;
        ASSERT_TRUE(control->userSelect(index)) << name;
    }

    core::ScriptedUi ui;
    app::App app{ui};
    app::TForm1 &main = app.form1();
};

inline const QString KeineMaengel = QStringLiteral("Keine Mängel");
