#pragma once

#include "core/controls.h"

#include <QString>

#include <optional>
#include <vector>

namespace masterdata {

// A row of a list window: its key and the text the list shows.
struct NamedRow {
    qint64 id = 0;
    QString name;
};

class Database;

// The rows (key, text) a query gives, the key bound to its one parameter when given.
std::vector<NamedRow> namedRows(Database &db, const char *sql, std::optional<qint64> key = std::nullopt);

// German alphabetical order whatever the host's locale: case and accents folded, ä as a, ß as ss.
QString sortKey(const QString &text);

// A list box showing rows whose text contains the search field's text, each item
// keeping its row key, so a choice never depends on two rows having different names.
// It takes over the search field's change handler.
class FilteredList {
public:
    FilteredList(core::ListBox &list, core::TextField &search, bool sorted);
    FilteredList(const FilteredList &) = delete;
    FilteredList &operator=(const FilteredList &) = delete;

    // Shows the rows that match the search, none selected.
    void setRows(std::vector<NamedRow> rows);
    void clear() { setRows({}); }
    std::optional<qint64> selectedId() const;
    // Selects the row when it is shown; runs nothing.
    void select(qint64 id);
    std::size_t rowCount() const { return m_rows.size(); }

private:
    void show(std::optional<qint64> keep);

    core::ListBox &m_list;
    core::TextField &m_search;
    bool m_sorted;
    std::vector<NamedRow> m_rows;
    std::vector<QString> m_keys;
    std::vector<qint64> m_shown;
};

} // namespace masterdata
