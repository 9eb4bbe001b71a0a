/*
 * Merges the body of one DOCX package into a part of another, at a bookmark. insertAfter stages a
 * copy of the source body inside the target, strips what cannot be carried over, and runs
 * remapRelationships, renumberBookmarks, copyStyles, copyNumbering and mergeNamespaces on the
 * staged content. It then moves the content after the bookmark's block and validates the target.
 * claimPart and copyPart share m_copiedParts, so each source part is copied once.
 * m_relationshipIds maps source relationship ids to new ids in the target part, and failures are
 * thrown as DocxError.
 */
#include "documents/documentmerge.h"

#include "documents/docxerror.h"
#include "documents/validity.h"
#include "documents/wordml.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <set>
#include <sstream>

namespace documents {

using wml::is;

namespace {

constexpr const char *NumberingType =
    "application/vnd.openxmlformats-officedocument.wordprocessingml.numbering+xml";

// The id after the highest one in use; ids that do not fit an int are left to Word's
// rules, so the next id never overflows.
int nextFreeId(pugi::xml_node root, const char *element, const char *attribute)
{
    // A set sorts the ids and counts duplicates once; a missing attribute reads as 0.
    std::set<long long> used;
    for (pugi::xml_node n : wml::elementsInOrder(root, {element}))
        used.insert(n.attribute(attribute).as_llong());
    // Negative ids count as 0. Ids 3 and 7 give 8. When the highest id reaches the int maximum,
    // the search returns the lowest positive id not in use, for example 1 when 1 is free.
    const long long highest = used.empty() ? 0 : std::max(0LL, *used.rbegin());
    if (highest < std::numeric_limits<int>::max())
        return int(highest + 1);
    int free = 1;
    while (used.count(free))
        ++free;
    return free;
}

pugi::xml_node styleById(pugi::xml_node styles, const std::string &id)
{
    // Only direct w:style children of w:styles are searched.
    return styles.find_child_by_attribute("w:style", "w:styleId", id.c_str());
}

} // namespace

DocumentMerge::DocumentMerge(DocxPackage &target, std::string targetPart, DocxPackage &source)
    : m_target(target)
    , m_targetPart(std::move(targetPart))
    , m_source(source)
    , m_sourcePart(source.mainDocumentPart())
{}

std::string DocumentMerge::claimPart(const std::string &sourcePart, std::vector<std::string> &pending)
{
    // A part claimed before keeps its first name, so shared targets and reference cycles resolve
    // to one copy.
    if (auto it = m_copiedParts.find(sourcePart); it != m_copiedParts.end())
        return it->second;
    if (!m_source.hasPart(sourcePart))
        throw DocxError(DocxError::Kind::Document,
                        QStringLiteral("Das Dokument \"%1\" verweist auf den fehlenden Teil \"%2\".")
                            .arg(m_source.label(), QString::fromStdString(sourcePart)));
    std::string name = sourcePart;
    // On a name clash, "_" is added before the extension and freePartName picks a free name; a
    // name without a dot gets the extension bin.
    if (m_target.hasPart(name)) {
        const auto dot = name.rfind('.');
        name = m_target.freePartName(name.substr(0, dot) + "_",
                                     dot == std::string::npos ? "bin" : name.substr(dot + 1));
    }
    m_copiedParts[sourcePart] = name;
    m_target.setBytes(name, {}); // taken now, so the next free name differs
    // Only the source name is queued here; copyPart fills in the bytes later.
    pending.push_back(sourcePart);
    return name;
}

std::string DocumentMerge::copyPart(const std::string &sourcePart)
{
    // A work list instead of recursion: a chain of parts as long as the input likes costs no stack.
    std::vector<std::string> pending;
    const std::string result = claimPart(sourcePart, pending);
    // Each pass copies one part's bytes and sets a content-type override only where the target's
    // default would differ. It also claims the parts that the part's relationships reach, which
    // may add more work to pending.
    while (!pending.empty()) {
        const std::string from = pending.back();
        pending.pop_back();
        const std::string name = m_copiedParts.at(from);
        m_target.setBytes(name, m_source.bytes(from));
        const std::string type = m_source.contentType(from);
        if (m_target.contentType(name) != type)
            m_target.setOverride(name, type);
        const auto relationships = m_source.relationships(from);
        if (relationships.empty())
            continue;
        // The copied part refers to its relationships by their ids, so the ids stay.
        pugi::xml_document &rels = m_target.addXmlPart(DocxPackage::relsPartName(name), {});
        // The new .rels part holds only this part's relationships. Internal targets are resolved
        // against the source part, claimed, and rewritten relative to the new name.
        pugi::xml_node root = rels.append_child("Relationships");
        root.append_attribute("xmlns") = "http://schemas.openxmlformats.org/package/2006/relationships";
        for (const Relationship &r : relationships) {
            pugi::xml_node node = root.append_child("Relationship");
            node.append_attribute("Id") = r.id.c_str();
            node.append_attribute("Type") = r.type.c_str();
            const std::string target =
                r.external ? r.target
                           : DocxPackage::relativeTarget(
                                 name, claimPart(DocxPackage::resolve(from, r.target), pending));
            node.append_attribute("Target") = target.c_str();
            if (r.external)
                node.append_attribute("TargetMode") = "External";
        }
    }
    return result;
}

void DocumentMerge::remapRelationships(pugi::xml_node root)
{
    // The walker collects first and the rewriting happens afterwards, so the traversal never sees
    // changed values; every attribute with the r: prefix is treated as a relationship id.
    struct Walker : pugi::xml_tree_walker {
        std::vector<pugi::xml_attribute> found;
        bool for_each(pugi::xml_node &node) override
        {
            for (pugi::xml_attribute a : node.attributes())
                if (std::strncmp(a.name(), "r:", 2) == 0)
                    found.push_back(a);
            return true;
        }
    } walker;
    root.traverse(walker);
    for (pugi::xml_attribute attribute : walker.found) {
        const std::string old = attribute.value();
        auto it = m_relationshipIds.find(old);
        if (it == m_relationshipIds.end()) {
            const auto r = m_source.relationship(m_sourcePart, old);
            // An id that the source part does not define is left unchanged.
            if (!r)
                continue;
            const std::string target =
                r->external ? r->target
                            : DocxPackage::relativeTarget(
                                  m_targetPart, copyPart(DocxPackage::resolve(m_sourcePart, r->target)));
            // Each source id gets one new relationship in the target part, and later uses of the
            // same id reuse it.
            it = m_relationshipIds
                     .emplace(old, m_target.addRelationship(m_targetPart, r->type, target, r->external))
                     .first;
        }
        attribute = it->second.c_str();
    }
}

void DocumentMerge::renumberBookmarks(pugi::xml_node root)
{
    // Only bookmark names already in the target, outside the staged holder, count as taken.
    pugi::xml_node targetRoot = m_target.xml(m_targetPart);
    std::set<std::string> taken;
    for (pugi::xml_node start : wml::elementsInOrder(targetRoot, {"w:bookmarkStart"})) {
        pugi::xml_node up = start;
        while (up && up != root)
            up = up.parent();
        if (!up) // the staged content itself does not count
            taken.insert(start.attribute("w:name").value());
    }
    int next = nextFreeId(targetRoot, "w:bookmarkStart", "w:id");
    std::map<std::string, std::string> ids; // old id -> new id, empty when the bookmark is dropped
    for (pugi::xml_node mark : wml::elementsInOrder(root, {"w:bookmarkStart", "w:bookmarkEnd"})) {
        const std::string old = mark.attribute("w:id").value();
        if (is(mark, "w:bookmarkStart"))
            ids[old] = taken.insert(mark.attribute("w:name").value()).second ? std::to_string(next++) : "";
        // An end with no start before it, or whose start was dropped, is removed as well. With
        // target ids up to 4 and content bookmarks "a" (id 0) and "b" (id 1), both with free
        // names, the content gets ids 5 and 6.
        auto it = ids.find(old);
        if (it == ids.end() || it->second.empty())
            mark.parent().remove_child(
                mark); // a name the target already has stays with the target, as in Word
        else
            mark.attribute("w:id") = it->second.c_str();
    }
}

void DocumentMerge::copyStyles(pugi::xml_node root)
{
    // Styles are copied only when both packages have a styles part.
    if (!m_source.hasPart("word/styles.xml") || !m_target.hasPart("word/styles.xml"))
        return;
    pugi::xml_node from = m_source.xml("word/styles.xml").child("w:styles");
    pugi::xml_node to = m_target.xml("word/styles.xml").child("w:styles");
    std::vector<std::string> wanted;
    for (pugi::xml_node use : wml::elementsInOrder(root, {"w:pStyle", "w:rStyle", "w:tblStyle"}))
        wanted.push_back(use.attribute("w:val").value());
    // This is a work list: each copied style queues its basedOn, next and link styles. The chain
    // therefore stops at a style that the target already has or that the source lacks.
    while (!wanted.empty()) {
        const std::string id = wanted.back();
        wanted.pop_back();
        pugi::xml_node style = styleById(from, id);
        // A style id that the target already has keeps the target's definition.
        if (!style || styleById(to, id))
            continue;
        pugi::xml_node copy = to.append_copy(style);
        for (const char *link : {"w:basedOn", "w:next", "w:link"})
            if (pugi::xml_node ref = copy.child(link))
                wanted.push_back(ref.attribute("w:val").value());
        // The copied style's own numbering references are renumbered into the target as well.
        copyNumbering(copy);
    }
}

void DocumentMerge::copyNumbering(pugi::xml_node root)
{
    std::vector<pugi::xml_node> uses;
    // Only non-zero numIds directly inside a w:numPr count as uses.
    for (pugi::xml_node use : wml::elementsInOrder(root, {"w:numId"}))
        if (use.attribute("w:val").as_int() != 0 && is(use.parent(), "w:numPr"))
            uses.push_back(use);
    if (uses.empty() || !m_source.hasPart("word/numbering.xml"))
        return;
    // A target without numbering gets a fresh part and a relationship to it from its main document
    // part.
    if (!m_target.hasPart("word/numbering.xml")) {
        pugi::xml_node numbering =
            m_target.addXmlPart("word/numbering.xml", NumberingType).append_child("w:numbering");
        numbering.append_attribute("xmlns:w") = wml::NsW;
        m_target.addRelationship(m_target.mainDocumentPart(), reltype::Numbering, "numbering.xml");
    }
    pugi::xml_node from = m_source.xml("word/numbering.xml").child("w:numbering");
    pugi::xml_node to = m_target.xml("word/numbering.xml").child("w:numbering");
    // Each use gets its own copy of w:num and of its abstract definition, so two uses of one
    // source numId end up with separate target ids.
    for (pugi::xml_node use : uses) {
        pugi::xml_node num = from.find_child_by_attribute("w:num", "w:numId", use.attribute("w:val").value());
        if (!num)
            continue;
        pugi::xml_node abstract = from.find_child_by_attribute(
            "w:abstractNum", "w:abstractNumId", num.child("w:abstractNumId").attribute("w:val").value());
        // Ids are taken from the target as it grows, so each copy gets the id after the highest
        // one present.
        const int numId = nextFreeId(to, "w:num", "w:numId");
        pugi::xml_node newNum = to.append_copy(num);
        newNum.attribute("w:numId") = numId;
        if (abstract) {
            const int abstractId = nextFreeId(to, "w:abstractNum", "w:abstractNumId");
            // Abstract definitions precede every w:num.
            pugi::xml_node firstNum = to.child("w:num");
            pugi::xml_node copy = to.insert_copy_before(abstract, firstNum);
            copy.attribute("w:abstractNumId") = abstractId;
            newNum.child("w:abstractNumId").attribute("w:val") = abstractId;
        }
        use.attribute("w:val") = numId;
    }
}

void DocumentMerge::mergeNamespaces()
{
    pugi::xml_node from = m_source.xml(m_sourcePart).document_element();
    pugi::xml_node to = m_target.xml(m_targetPart).document_element();
    for (pugi::xml_attribute a : from.attributes())
        if (std::strncmp(a.name(), "xmlns:", 6) == 0 && !to.attribute(a.name()))
            to.append_attribute(a.name()) = a.value();
    // Prefixes the source may ignore must stay ignorable in the target.
    pugi::xml_attribute ignorable = from.attribute("mc:Ignorable");
    if (!ignorable)
        return;
    pugi::xml_attribute mine =
        to.attribute("mc:Ignorable") ? to.attribute("mc:Ignorable") : to.append_attribute("mc:Ignorable");
    std::string list = mine.value();
    std::istringstream prefixes(ignorable.value());
    // Target "w14" with source "w14 wp14" gives "w14 wp14"; padding with blanks keeps a prefix
    // from matching inside a longer one.
    for (std::string prefix; prefixes >> prefix;)
        if ((" " + list + " ").find(" " + prefix + " ") == std::string::npos)
            list += (list.empty() ? "" : " ") + prefix;
    mine = list.c_str();
}

unsigned DocumentMerge::insertAfter(pugi::xml_node bookmarkStart, unsigned nextDocPrId, bool newPage)
{
    pugi::xml_node body = m_source.xml(m_sourcePart).child("w:document").child("w:body");
    // pugixml moves nodes only within one document, so the content is staged in
    // the target, in a holder that goes on every path.
    pugi::xml_node targetRoot = m_target.xml(m_targetPart).document_element();
    struct Holder {
        pugi::xml_node parent, node;
        // The destructor removes the holder on normal return and on every throw.
        ~Holder() { parent.remove_child(node); }
    } holder{targetRoot, targetRoot.append_child("sepiro-staging")};
    pugi::xml_node content = holder.node;
    // The body's own trailing section properties are left out; nested ones are removed below.
    for (pugi::xml_node block : body.children())
        if (!is(block, "w:sectPr"))
            content.append_copy(block);
    // The first note or comment reference found aborts the whole insert, and the holder is removed
    // on the way out.
    for (pugi::xml_node note : wml::elementsInOrder(content, {"w:footnoteReference", "w:endnoteReference",
                                                              "w:commentReference", "w:commentRangeStart"}))
        throw DocxError(
            DocxError::Kind::Document,
            QStringLiteral("Das Dokument \"%1\" enthält Fuß-/Endnoten oder Kommentare (%2), die nicht "
                           "eingefügt werden können.")
                .arg(m_source.label(), wml::toQ(note.name())));
    // Section breaks would bring headers of their own; paragraph ids must stay unique.
    for (pugi::xml_node sectPr : wml::elementsInOrder(content, {"w:sectPr"}))
        sectPr.parent().remove_child(sectPr);
    for (pugi::xml_node node : wml::elementsInOrder(content, {"w:p", "w:tr"})) {
        node.remove_attribute("w14:paraId");
        node.remove_attribute("w14:textId");
    }
    // Each drawing gets a new id counting up from nextDocPrId; the value returned is meant for the
    // next insert.
    for (pugi::xml_node docPr : wml::elementsInOrder(content, {"wp:docPr"}))
        docPr.attribute("id") = nextDocPrId++;
    // All rewriting happens while the content is still in the holder, which lets renumberBookmarks
    // tell the staged marks from the target's.
    remapRelationships(content);
    renumberBookmarks(content);
    copyStyles(content);
    copyNumbering(content);
    mergeNamespaces();

    pugi::xml_node block = wml::blockOf(bookmarkStart);
    pugi::xml_node container = block.parent();
    // When the bookmark sits directly in a paragraph, everything after the start moves to a tail
    // paragraph with the same properties, so the inserted blocks land between the two halves. A
    // tail holding nothing but properties is dropped.
    if (is(block, "w:p") && bookmarkStart.parent() == block) {
        pugi::xml_node tail = content.append_child("w:p");
        if (block.child("w:pPr"))
            tail.append_copy(block.child("w:pPr"));
        for (pugi::xml_node n = bookmarkStart.next_sibling(); n;) {
            pugi::xml_node next = n.next_sibling();
            tail.append_move(n);
            n = next;
        }
        if (!tail.find_child([](pugi::xml_node n) { return !is(n, "w:pPr"); }))
            content.remove_child(tail);
    }
    // The page break goes into the first paragraph's properties, after the last of pStyle,
    // keepNext and keepLines that exists. Content that starts with anything else gets a leading
    // paragraph holding a page break.
    if (newPage) {
        pugi::xml_node first = content.first_child();
        if (is(first, "w:p")) {
            pugi::xml_node pPr = first.child("w:pPr") ? first.child("w:pPr") : first.prepend_child("w:pPr");
            pugi::xml_node anchor;
            for (const char *earlier : {"w:pStyle", "w:keepNext", "w:keepLines"})
                anchor = pPr.child(earlier) ? pPr.child(earlier) : anchor;
            if (!pPr.child("w:pageBreakBefore"))
                anchor ? pPr.insert_child_after("w:pageBreakBefore", anchor)
                       : pPr.prepend_child("w:pageBreakBefore");
        } else {
            content.prepend_child("w:p").append_child("w:r").append_child("w:br").append_attribute("w:type") =
                "page";
        }
    }
    pugi::xml_node after = block;
    // Blocks move one by one after the bookmark's block and keep their order; the holder ends up
    // empty.
    while (pugi::xml_node n = content.first_child())
        after = container.insert_move_after(n, after);
    // The cell is made to end with a paragraph whenever the last block moved into it is not one.
    if (is(container, "w:tc") && !is(container.last_child(), "w:p"))
        wml::appendEmptyParagraph(container);

    // The whole target is checked after the insert, so a thrown error leaves the target already
    // changed.
    const QStringList problems = validityProblems(m_target);
    if (!problems.isEmpty())
        throw DocxError(DocxError::Kind::Document,
                        QStringLiteral("Das Einfügen von \"%1\" ergäbe ein fehlerhaftes Dokument: %2")
                            .arg(m_source.label(), problems.join(QStringLiteral("; "))));
    // Returns the docPr id after the last one used.
    return nextDocPrId;
}

} // namespace documents
