#pragma once

#include <QString>

class QPrinter;
class QWidget;

namespace gui {

// Prints the PDF or picture at `path` after the user chose a printer in a print
// dialog. False when the file cannot be read or printed; a cancelled dialog is no failure.
bool printDocument(QWidget *parent, const QString &path);

// Draws the document onto a printer that is already set up: the PDF's pages
// `first`..`last` (from 0; -1 for the last page), or the picture on one page, each
// fitted to the printable area at the printer's resolution.
bool printOnto(QPrinter &printer, const QString &path, int first = 0, int last = -1);

} // namespace gui
