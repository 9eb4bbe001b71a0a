#pragma once

#include "project/projectfile.h"
#include "project/projectlines.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace core {
class Control;
}

namespace documents::builders {
struct Sources;
}

namespace project {

// The control a table line names; the table is checked against the windows by a test.
core::Control &controlOf(const documents::builders::Sources &src, const LineSpec &spec);
core::Control &controlOf(const documents::builders::Sources &src, const char *form, const char *control);

// What a project holds, read from the windows and the program-wide values: the 401
// positional values (line breaks encoded) and the section entries in file order.
struct ProjectContent {
    QStringList lines;
    std::vector<inspection::SectionEntry> sections;
};

// `stamp` becomes line 180.
ProjectContent collect(const documents::builders::Sources &src, const QString &stamp);

// The value a control holds, written as its code says.
QString valueOf(const core::Control &control, Code code);

// Why a line's value cannot be restored ("eine ganze Zahl", ...); nullopt when it can.
std::optional<QString> conversionProblem(Code code, const QString &value);

// Restores one value as the loader does; the value passed the conversion check.
void restore(core::Control &control, Code code, const QString &value);

// The field a message names: the label the window shows, else the control's name.
QString fieldName(const documents::builders::Sources &src, const LineSpec &spec);

} // namespace project
