#pragma once

#include "inspection/assessments.h"

#include <QString>

#include <algorithm>
#include <array>

namespace core {
class ChoiceList;
class Label;
class Ui;
} // namespace core

namespace inspection {
struct Context;
}

namespace areas {

// Writes the slot and shows its result text in the question's label.
void assess(const inspection::Context &ctx, inspection::Bewertung &slot, core::Label &resultLabel, int klasse,
            int frist, int nachpruefung = 0);

// How an OK handler points at the first list still unanswered, besides its message.
enum class Missing { DropDown, DropDownFirst, PaintRed, MessageOnly };

// A list an OK handler insists on, with its message.
struct Required {
    core::ChoiceList *list;
    const char *message;
    Missing show = Missing::DropDown;
};

// Reports the first list with no choice and returns false; true when every list has one.
bool allAnswered(core::Ui &ui, std::initializer_list<Required> required);

// The caption of every result label before its question is answered.
inline QString unassessedCaption()
{
    return QStringLiteral("Klassifizierung und Frist zur Mängelbehebung");
}

} // namespace areas
