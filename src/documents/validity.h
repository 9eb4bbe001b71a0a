#pragma once

#include "documents/docxpackage.h"

#include <QStringList>

namespace documents {

// The rules Word checks when it opens a file and repairs (or refuses) when they
// fail: well-formed parts, a content type for every part, existing relationship
// targets, known relationship ids, a paragraph closing every table cell, unique
// drawing ids and bookmark names. Returns one line per violation.
QStringList validityProblems(DocxPackage &package);

} // namespace documents
