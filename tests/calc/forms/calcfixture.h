#pragma once

#include "app/app.h"
#include "core/scriptedui.h"
#include "fakes/standardtexts.h"

#include <gtest/gtest.h>

// A program with the default class and deadline texts, as start-up leaves them.
class CalcFormsTest : public ::testing::Test {
protected:
    CalcFormsTest() { useStandardTexts(app.inspection().context); }

    core::ScriptedUi ui;
    app::App app{ui};
};
