/*
 * Locates WordprocessingML bookmarks in one story part and deletes the blocks a bookmark spans.
 * Every lookup walks w:bookmarkStart and w:bookmarkEnd elements in document order through
 * wml::elementsInOrder, and pairs a start with the first later end carrying the same w:id. find
 * resolves one name and all maps every name in one pass. removeRange edits the tree in place, so
 * later lookups see the removed blocks and marks gone.
 */
#include "documents/bookmark.h"

#include "documents/docxerror.h"
#include "documents/wordml.h"

#include <cstring>
#include <set>
#include <string>

namespace documents {

using wml::is;

std::optional<Bookmark> Bookmark::find(pugi::xml_node root, const QString &name)
{
    const std::string wanted = wml::toStd(name);
    pugi::xml_node start;
    // Ends are skipped until the named start is found, so an end before its start never matches.
    // After that only an end with the same w:id closes it, and other starts are ignored.
    for (pugi::xml_node mark : wml::elementsInOrder(root, {"w:bookmarkStart", "w:bookmarkEnd"})) {
        if (!start && is(mark, "w:bookmarkStart") && wanted == mark.attribute("w:name").value())
            start = mark;
        else if (start && is(mark, "w:bookmarkEnd") &&
                 std::strcmp(mark.attribute("w:id").value(), start.attribute("w:id").value()) == 0)
            return Bookmark(start, mark);
    }
    // A start without a matching end still yields a bookmark with a null end; removeRange throws
    // for such a one.
    if (start)
        return Bookmark(start, {});
    return std::nullopt;
}

std::map<QString, Bookmark> Bookmark::all(pugi::xml_node root)
{
    std::map<QString, Bookmark> marks;
    std::map<std::string, QString> open; // w:id -> name of a start still waiting for its end
    for (pugi::xml_node mark : wml::elementsInOrder(root, {"w:bookmarkStart", "w:bookmarkEnd"})) {
        const std::string id = mark.attribute("w:id").value();
        if (is(mark, "w:bookmarkStart")) {
            const QString name = wml::toQ(mark.attribute("w:name").value());
            // emplace fails for a repeated name, so the later start is never put into open and its
            // end is skipped; the first bookmark of a name is kept.
            if (marks.emplace(name, Bookmark(mark, {})).second)
                open[id] = name;
        } else if (const auto waiting = open.find(id); waiting != open.end()) {
            marks.at(waiting->second).m_end = mark;
            open.erase(waiting);
        }
    }
    return marks;
}

pugi::xml_node Bookmark::paragraph() const
{
    // The walk begins at the mark itself and climbs through its ancestors, so a start inside a run
    // returns its enclosing w:p.
    for (pugi::xml_node n = m_start; n; n = n.parent())
        if (is(n, "w:p"))
            return n;
    // For a start standing directly between blocks, this returns the next sibling paragraph or the
    // first paragraph nested in a sibling. A start followed by a table therefore yields the
    // paragraph of its first cell.
    for (pugi::xml_node n = m_start.next_sibling(); n; n = n.next_sibling()) {
        if (is(n, "w:p"))
            return n;
        if (pugi::xml_node p = n.find_node([](pugi::xml_node c) { return is(c, "w:p"); }))
            return p;
    }
    return {};
}

void Bookmark::removeRange(pugi::xml_node root)
{
    const QString name = wml::toQ(m_start.attribute("w:name").value());
    pugi::xml_node first = wml::blockOf(m_start);
    pugi::xml_node last = m_end ? wml::blockOf(m_end) : pugi::xml_node();
    // Both marks must lie in blocks with the same parent. A missing end, or marks in different
    // containers such as a body paragraph and a table cell, throws before anything is removed.
    if (!first || !last || first.parent() != last.parent())
        throw DocxError(
            DocxError::Kind::Bookmark,
            QStringLiteral("Die Textmarke \"%1\" umschließt keinen entfernbaren Bereich.").arg(name), name);
    pugi::xml_node container = first.parent();
    for (pugi::xml_node n = first;;) {
        // next is read before remove_child because a removed node no longer links to its siblings.
        pugi::xml_node next = n.next_sibling();
        const bool done = n == last;
        container.remove_child(n);
        if (done)
            break;
        n = next;
    }
    // A container left with no paragraph or table gets an empty paragraph, and so does a table
    // cell that no longer ends in one, since a cell must end with a paragraph.
    if (!container.find_child([](pugi::xml_node c) { return is(c, "w:p") || is(c, "w:tbl"); }) ||
        (is(container, "w:tc") && !is(container.last_child(), "w:p"))) {
        // A trailing w:sectPr has to stay last, so the new paragraph goes before it.
        if (is(container.last_child(), "w:sectPr"))
            container.insert_child_before("w:p", container.last_child());
        else
            wml::appendEmptyParagraph(container);
    }
    // Marks whose partner went with the range would leave a dangling bookmark.
    std::set<std::string> starts, ends;
    // The marks are gathered once, before any of them is removed. The check covers all of root, so
    // unpaired marks that existed before this removal are dropped as well.
    const auto marks = wml::elementsInOrder(root, {"w:bookmarkStart", "w:bookmarkEnd"});
    for (pugi::xml_node mark : marks)
        (is(mark, "w:bookmarkStart") ? starts : ends).insert(mark.attribute("w:id").value());
    for (pugi::xml_node mark : marks) {
        const std::string id = mark.attribute("w:id").value();
        if (!(is(mark, "w:bookmarkStart") ? ends : starts).count(id))
            mark.parent().remove_child(mark);
    }
}

} // namespace documents
