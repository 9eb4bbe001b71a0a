#pragma once

#include <QByteArray>
#include <QString>

// The PDF twin of a reference document: the same template source the .docx is built
// from, laid out by Qt on A4 with its header, footer and page numbers, so no office
// suite is needed to build it. Needs a QGuiApplication (any platform, offscreen will do).
namespace templategen {

struct HtmlPage {
    QString header;
    QString footer;
    QString body; // HTML of the headings, paragraphs and tables
};

// Throws SourceError naming the line for what a reference document cannot hold
// (form fields, bookmarks, pictures, text boxes).
HtmlPage referenceHtml(const QString &source);

// The PDF bytes; empty when Qt could not produce them.
QByteArray referencePdf(const QString &source, const QString &title);

} // namespace templategen
