#pragma once

#include "app/app.h"
#include "core/scriptedui.h"

#include <gtest/gtest.h>

// A program with the default class and deadline texts, as start-up leaves them.
class CalcFormsTest : public ::testing::Test {
protected:
    CalcFormsTest()
    {
        app.inspection().context.DeficiencyClass = {QStringLiteral("geringfügiger Mangel"),
                                                    QStringLiteral("erheblicher Mangel"),
                                                    QStringLiteral("gefährlicher Mangel")};
        app.inspection().context.DeadlineText = {QStringLiteral("1 Monat"), QStringLiteral("3 Monate"),
                                                 QStringLiteral("6 Monate"), QStringLiteral("max. 5 Jahre")};
    }

    core::ScriptedUi ui;
    app::App app{ui};
};
