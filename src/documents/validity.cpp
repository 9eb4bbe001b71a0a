/*
 * Collects structural problems of a DOCX package as German messages, one per finding.
 * validityProblems first parses every XML part and stops there if any part fails, because the
 * later rules read parsed XML. Otherwise it runs the other rules in a fixed order, each appending
 * to the same list: content types, relationship targets, relationship ids used in markup, table
 * cells ending in a paragraph, unique drawing ids and unique bookmarks. An empty list means none
 * of these checks found anything.
 */
#include "documents/validity.h"

#include "documents/docxerror.h"
#include "documents/wordml.h"

#include <cstring>
#include <set>

namespace documents {

using wml::is;

namespace {

bool isXmlPart(const std::string &name)
{
    return name.ends_with(".xml") || name.ends_with(".rels");
}

bool isRelsPart(const std::string &name)
{
    return name.ends_with(".rels");
}

// The part whose relationships a .rels part holds ("word/_rels/document.xml.rels" -> "word/document.xml").
std::string ownerOf(const std::string &relsPart)
{
    // The name must contain "_rels/" and end in ".rels": 6 is the length of the first, 5 of the
    // second. "_rels/.rels" gives the empty string, the package root.
    const auto folder = relsPart.find("_rels/");
    return relsPart.substr(0, folder) + relsPart.substr(folder + 6, relsPart.size() - folder - 6 - 5);
}

// Content in mc:Fallback repeats what mc:Choice holds, ids and bookmark names included.
bool isFallbackCopy(pugi::xml_node node)
{
    // The walk starts at the node itself and goes through all its ancestors.
    for (; node; node = node.parent())
        if (is(node, "mc:Fallback"))
            return true;
    return false;
}

QString q(const std::string &text)
{
    return QString::fromStdString(text);
}

void wellFormed(DocxPackage &package, QStringList &problems)
{
    for (const std::string &name : package.partNames())
        if (isXmlPart(name)) {
            // Each failing part is recorded and the loop goes on, so every broken part is listed,
            // not only the first.
            try {
                package.xml(name);
            } catch (const DocxError &error) {
                problems << error.message();
            }
        }
}

void contentTypes(DocxPackage &package, QStringList &problems)
{
    // [Content_Types].xml is the one part that is not described by a content type.
    for (const std::string &name : package.partNames())
        if (name != "[Content_Types].xml" && package.contentType(name).empty())
            problems << QStringLiteral("%1: kein Inhaltstyp").arg(q(name));
}

void targetsExist(DocxPackage &package, QStringList &problems)
{
    for (const std::string &name : package.partNames())
        if (isRelsPart(name))
            for (const Relationship &r : package.relationships(ownerOf(name)))
                if (!r.external && !package.hasPart(DocxPackage::resolve(ownerOf(name), r.target)))
                    problems << QStringLiteral("%1: Ziel %2 fehlt").arg(q(name), q(r.target));
}

void knownRelationshipIds(DocxPackage &package, QStringList &problems)
{
    for (const std::string &name : package.partNames()) {
        // Only content parts are checked; .rels parts and [Content_Types].xml hold no r:id
        // references of their own.
        if (!isXmlPart(name) || isRelsPart(name) || name == "[Content_Types].xml")
            continue;
        std::set<std::string> ids;
        for (const Relationship &r : package.relationships(name))
            ids.insert(r.id);
        // One element can carry several of these attributes, and each unknown one is reported on
        // its own.
        for (const pugi::xpath_node &found :
             package.xml(name).select_nodes("//*[@r:id or @r:embed or @r:link]"))
            for (const char *attribute : {"r:id", "r:embed", "r:link"})
                if (pugi::xml_attribute a = found.node().attribute(attribute); a && !ids.count(a.value()))
                    problems << QStringLiteral("%1: Beziehung %2 unbekannt").arg(q(name), q(a.value()));
    }
}

void cellsEndWithParagraph(DocxPackage &package, QStringList &problems)
{
    for (const std::string &name : package.partNames())
        if (isXmlPart(name) && name.starts_with("word/"))
            for (pugi::xml_node cell : wml::elementsInOrder(package.xml(name), {"w:tc"}))
                if (!is(cell.last_child(), "w:p"))
                    problems << QStringLiteral("%1: Tabellenzelle endet nicht mit einem Absatz").arg(q(name));
}

void uniqueDrawingIds(DocxPackage &package, QStringList &problems)
{
    // ids is shared across all word/ parts, so the same id in the body and in a header counts as a
    // duplicate.
    std::set<std::string> ids;
    for (const std::string &name : package.partNames())
        if (isXmlPart(name) && name.starts_with("word/"))
            for (pugi::xml_node docPr : wml::elementsInOrder(package.xml(name), {"wp:docPr"}))
                if (!isFallbackCopy(docPr) && !ids.insert(docPr.attribute("id").value()).second)
                    problems << QStringLiteral("%1: Zeichnungs-ID %2 doppelt")
                                    .arg(q(name), q(docPr.attribute("id").value()));
}

void uniqueBookmarks(DocxPackage &package, QStringList &problems)
{
    // Only the main document part is checked. Names and ids are tracked apart, so one bookmark can
    // be reported twice.
    const std::string main = package.mainDocumentPart();
    std::set<std::string> names, ids;
    for (pugi::xml_node start : wml::elementsInOrder(package.xml(main), {"w:bookmarkStart"})) {
        if (isFallbackCopy(start))
            continue;
        if (!names.insert(start.attribute("w:name").value()).second)
            problems << QStringLiteral("Textmarke %1 doppelt").arg(q(start.attribute("w:name").value()));
        if (!ids.insert(start.attribute("w:id").value()).second)
            problems << QStringLiteral("Textmarken-ID %1 doppelt").arg(q(start.attribute("w:id").value()));
    }
}

} // namespace

QStringList validityProblems(DocxPackage &package)
{
    QStringList problems;
    wellFormed(package, problems);
    // Every later rule calls package.xml, which throws on a part that does not parse, so the list
    // is returned as soon as any part fails.
    if (!problems.isEmpty())
        return problems;
    for (auto rule : {contentTypes, targetsExist, knownRelationshipIds, cellsEndWithParagraph,
                      uniqueDrawingIds, uniqueBookmarks})
        rule(package, problems);
    return problems;
}

} // namespace documents
