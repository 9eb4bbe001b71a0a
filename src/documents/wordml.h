#pragma once

#include <QString>

#include <pugixml.hpp>

#include <string>
#include <vector>

// Thin helpers over pugi nodes named after the WordprocessingML elements they
// handle. Documents from Word and LibreOffice both use the customary prefixes
// (w:, r:, wp:, a:, pic:), which the engine relies on.
namespace documents::wml {

inline constexpr const char *NsW = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
inline constexpr const char *NsR = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
inline constexpr const char *NsWp = "http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing";
inline constexpr const char *NsA = "http://schemas.openxmlformats.org/drawingml/2006/main";
inline constexpr const char *NsPic = "http://schemas.openxmlformats.org/drawingml/2006/picture";

std::string toStd(const QString &text);
QString toQ(const char *text);
bool is(pugi::xml_node node, const char *name);

// Every element of `root` with one of `names`, in document order.
std::vector<pugi::xml_node> elementsInOrder(pugi::xml_node root, const std::vector<std::string> &names);

// The ancestor of `node` (or the node) that is a direct child of a block
// container: w:body, w:tc, w:txbxContent, w:hdr, w:ftr, w:footnote, w:endnote, w:sdtContent.
pugi::xml_node blockOf(pugi::xml_node node);
bool isBlockContainer(pugi::xml_node node);

// Appends the text to the run as w:t pieces; "\n" becomes w:br, "\t" w:tab, and
// characters XML cannot hold are dropped.
void appendText(pugi::xml_node run, const QString &text);
// Concatenated text of the w:t, w:br and w:tab below `node`.
QString textOf(pugi::xml_node node);

// A new w:r before `before` (appended when `before` is null) with a copy of `rPr`.
pugi::xml_node insertRun(pugi::xml_node parent, pugi::xml_node before, pugi::xml_node rPr);
pugi::xml_node appendEmptyParagraph(pugi::xml_node container);

// Makes sure the root element declares `prefix` for `uri`.
void declareNamespace(pugi::xml_node root, const char *prefix, const char *uri);

} // namespace documents::wml
