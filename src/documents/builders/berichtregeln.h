#pragma once

#include <QString>

#include <span>

namespace core {
class Control;
}

namespace documents {
class WordSession;
}

namespace documents::builders::bericht {

// How a row of the report tables writes its field(s):
//   Text    the text of the source, when the source applies
//   State   the check box ticked or cleared as the source is on or off
//   Tick    the check box ticked when the source is on, else left as the template has it
//   Choice  of the blank-separated fields, the one at the source's index is ticked
//   Class   item "2_4" writes Klasse2_4 and Frist2_4 when the source applies
//   Empty   a class rule that clears both fields of the item when the source applies
enum class Rule { Text, State, Tick, Choice, Class, Empty };

struct Source {
    QString text;
    bool on = true;
    int index = -1;
    QString deadline;
};

struct Row {
    const char *field;
    Rule rule;
    Source source;
};

// Sources read from a control or a condition.
Source text(const core::Control &control);
Source textIf(bool applies, const core::Control &control);
Source value(const QString &text, bool applies = true);
Source on(bool condition);
Source on(const core::Control &checkBox);
Source at(const core::Control &list);
Source at(int index);
// A class and deadline text written when the condition holds.
Source when(bool condition, const QString &klasse, const QString &deadline);
Source none();

void write(documents::WordSession &session, std::span<const Row> rows);

} // namespace documents::builders::bericht
