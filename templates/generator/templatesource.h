#pragma once

#include <QByteArray>
#include <QString>

#include <stdexcept>

// Builds a .docx template from our line-based template source (UTF-8):
//
//   # comment                      header TEXT / footer TEXT
//   h1 TEXT / h2 TEXT / p TEXT / small TEXT / p   (empty paragraph)
//   table 30 70                    column widths in percent of the text width,
//   | cell | cell                  then rows; "|!" starts a heading row,
//                                  "|@60" a picture row of exactly 60 mm: cells
//                                  centred, single-spaced, kept with the next row;
//                                  "|~9" a row at least 9 mm high
//   end                            closes the table
//   pagebreak
//   bookmark NAME ... endbookmark NAME      range around whole paragraphs
//   picture FILE WIDTHmm HEIGHTmm           (FILE relative to the source)
//   textbox WIDTHmm HEIGHTmm TEXT
//
// TEXT may hold **bold**, [[Name]] text field, [[Name=Vorgabe]] with a default
// result ("|" splits the result over runs), [[x:Name]] / [[ :Name]] check box
// ticked / cleared, {{Name}} bookmark at this point, <<PAGE>> / <<NUMPAGES>>
// the page number / page count. Form fields get a bookmark
// of their name around them, as Word writes them.
namespace templategen {

class SourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws SourceError naming the line.
QByteArray buildTemplate(const QString &source, const QString &sourceFolder);

} // namespace templategen
