#pragma once

#include "documents/docxpackage.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace documents {

// Inserts the body of one package into a story part of another: the parts it
// refers to (media, embeddings) are copied under free names, relationship ids,
// drawing ids, bookmark ids and numbering ids are renumbered, styles the target
// lacks are copied. The target passes the validity rules afterwards or the
// merge throws.
class DocumentMerge {
public:
    DocumentMerge(DocxPackage &target, std::string targetPart, DocxPackage &source);

    // Inserts after the block that holds `bookmarkStart`, splitting its paragraph
    // there; returns the next free drawing id.
    unsigned insertAfter(pugi::xml_node bookmarkStart, unsigned nextDocPrId, bool newPage);

private:
    std::string copyPart(const std::string &sourcePart);
    // The target name of a source part; a part not yet copied is queued on `pending`.
    std::string claimPart(const std::string &sourcePart, std::vector<std::string> &pending);
    void remapRelationships(pugi::xml_node root);
    void renumberBookmarks(pugi::xml_node root);
    void copyStyles(pugi::xml_node root);
    void copyNumbering(pugi::xml_node root);
    void mergeNamespaces();

    DocxPackage &m_target;
    std::string m_targetPart;
    DocxPackage &m_source;
    std::string m_sourcePart;
    std::map<std::string, std::string> m_copiedParts;
    std::map<std::string, std::string> m_relationshipIds;
};

} // namespace documents
