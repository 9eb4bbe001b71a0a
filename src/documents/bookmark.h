#pragma once

#include <QString>

#include <pugixml.hpp>

#include <map>
#include <optional>

namespace documents {

// A bookmark of one story part: its w:bookmarkStart and the matching
// w:bookmarkEnd (same w:id; null when the template lacks it).
class Bookmark {
public:
    static std::optional<Bookmark> find(pugi::xml_node root, const QString &name);

    pugi::xml_node start() const { return m_start; }
    pugi::xml_node end() const { return m_end; }

    // The paragraph where content put "at" the bookmark goes: the one holding the
    // start, or the next one when the start stands between paragraphs. Null when
    // none follows.
    pugi::xml_node paragraph() const;

    // Removes every block (paragraph, table) from the one holding the start to the
    // one holding the end, and bookmark marks left without their partner.
    void removeRange(pugi::xml_node root);

    // Every bookmark of the story by name, in one pass (the first of a name wins, as find does).
    static std::map<QString, Bookmark> all(pugi::xml_node root);

private:
    Bookmark(pugi::xml_node start, pugi::xml_node end)
        : m_start(start)
        , m_end(end)
    {}

    pugi::xml_node m_start;
    pugi::xml_node m_end;
};

} // namespace documents
