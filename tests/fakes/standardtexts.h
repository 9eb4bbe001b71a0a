#pragma once

#include "inspection/context.h"

// The class and deadline texts a fresh installation starts with, as start-up sets them.
inline void useStandardTexts(inspection::Context &ctx)
{
    ctx.DeficiencyClass = {QStringLiteral("geringfügiger Mangel"), QStringLiteral("erheblicher Mangel"),
                           QStringLiteral("gefährlicher Mangel")};
    ctx.DeadlineText = {QStringLiteral("1 Monat"), QStringLiteral("3 Monate"), QStringLiteral("6 Monate"),
                        QStringLiteral("max. 5 Jahre")};
}
