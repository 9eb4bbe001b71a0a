#pragma once

#include <QString>

#include <functional>

namespace documents {

// What turns a written .docx into a PDF: the path of the PDF, or empty and a German message.
using PdfConverter = std::function<QString(const QString &docxPath, QString *error)>;

// Converts a written .docx into a PDF beside it (same base name) with LibreOffice in
// headless mode, in a private profile folder so that a running LibreOffice does not block it.
// Returns the PDF's path, or an empty path and a German message in `error`.
QString convertToPdf(const QString &docxPath, QString *error, int timeoutSeconds = 120);

// convertToPdf with its default timeout.
PdfConverter libreOfficeConverter();

// The LibreOffice program, empty when none is installed.
QString libreOfficeProgram();

} // namespace documents
