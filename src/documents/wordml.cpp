/*
 * Small helpers for reading and writing WordprocessingML through pugixml: conversions between
 * QString and UTF-8 strings, element-name tests, a document-order search, finding the block-level
 * element that holds a node, and writing or reading run text. appendText and textOf are inverses
 * for the characters appendText keeps: line breaks become w:br and tabs become w:tab on the way
 * in, and back again on the way out. Callers locate paragraphs with blockOf and add runs with
 * insertRun before filling them with appendText.
 */
#include "documents/wordml.h"

#include <algorithm>
#include <cstring>

namespace documents::wml {

std::string toStd(const QString &text)
{
    return text.toStdString();
}

QString toQ(const char *text)
{
    return QString::fromUtf8(text);
}

bool is(pugi::xml_node node, const char *name)
{
    return std::strcmp(node.name(), name) == 0;
}

// Visits descendants only, so `root` itself is never in the result even when its name matches.
std::vector<pugi::xml_node> elementsInOrder(pugi::xml_node root, const std::vector<std::string> &names)
{
    struct Walker : pugi::xml_tree_walker {
        const std::vector<std::string> *names = nullptr;
        std::vector<pugi::xml_node> found;
        bool for_each(pugi::xml_node &node) override
        {
            if (node.type() == pugi::node_element &&
                std::find(names->begin(), names->end(), node.name()) != names->end())
                found.push_back(node);
            return true;
        }
    } walker;
    walker.names = &names;
    root.traverse(walker);
    return walker.found;
}

// Nine containers, w:comment among them; the test compares the full prefixed name, so it depends
// on the customary prefixes.
bool isBlockContainer(pugi::xml_node node)
{
    static const char *const containers[] = {"w:body",     "w:tc",      "w:txbxContent", "w:hdr",    "w:ftr",
                                             "w:footnote", "w:endnote", "w:sdtContent",  "w:comment"};
    return std::any_of(std::begin(containers), std::end(containers),
                       [&](const char *c) { return is(node, c); });
}

// Climbs until the parent is a container, e.g. a w:t in w:r in w:p in w:body yields the w:p. A
// node with no container above it, or a null node, yields a null node.
pugi::xml_node blockOf(pugi::xml_node node)
{
    while (node && node.parent() && !isBlockContainer(node.parent()))
        node = node.parent();
    return node.parent() ? node : pugi::xml_node();
}

// Text is collected into one w:t per stretch between breaks, e.g. "a\tb" gives w:t "a", w:tab, w:t
// "b". Control characters other than newline and tab, U+FFFE and U+FFFF are skipped; an empty text
// appends nothing.
void appendText(pugi::xml_node run, const QString &text)
{
    QString piece;
    auto flush = [&] {
        if (piece.isEmpty())
            return;
        pugi::xml_node t = run.append_child("w:t");
        // Without this, Word trims leading and trailing spaces of each piece.
        t.append_attribute("xml:space") = "preserve";
        t.text() = toStd(piece).c_str();
        piece.clear();
    };
    for (const QChar c : text) {
        if (c == u'\n' || c == u'\t') {
            flush();
            run.append_child(c == u'\n' ? "w:br" : "w:tab");
        } else if (c.unicode() >= 0x20 && c.unicode() != 0xFFFE && c.unicode() != 0xFFFF) {
            piece += c;
        }
    }
    flush();
}

QString textOf(pugi::xml_node node)
{
    QString text;
    // w:cr is read as a newline too, the same as w:br.
    for (pugi::xml_node n : elementsInOrder(node, {"w:t", "w:br", "w:tab", "w:cr"})) {
        if (is(n, "w:t"))
            text += toQ(n.text().get());
        else
            text += is(n, "w:tab") ? u'\t' : u'\n';
    }
    return text;
}

pugi::xml_node insertRun(pugi::xml_node parent, pugi::xml_node before, pugi::xml_node rPr)
{
    // A copy of `rPr` goes in first, so the run keeps the formatting of the run it was taken from.
    pugi::xml_node run = before ? parent.insert_child_before("w:r", before) : parent.append_child("w:r");
    if (rPr)
        run.append_copy(rPr);
    return run;
}

pugi::xml_node appendEmptyParagraph(pugi::xml_node container)
{
    return container.append_child("w:p");
}

void declareNamespace(pugi::xml_node root, const char *prefix, const char *uri)
{
    const std::string name = std::string("xmlns:") + prefix;
    // An existing declaration is left as it is, even if it binds the prefix to another URI.
    if (!root.attribute(name.c_str()))
        root.append_attribute(name.c_str()) = uri;
}

} // namespace documents::wml
