/*
 * Supplies the rows that list windows show and the filter behind them. namedRows reads (key, text)
 * pairs from a query, and sortKey folds a text for ordering and searching. FilteredList keeps the
 * full rows with their folded keys and rebuilds the list box from them whenever the rows or the
 * search text change. The list shows names while m_shown holds the keys at the same positions, so
 * a selection is turned into a key through m_shown.
 */
#include "masterdata/namedrows.h"

#include "masterdata/sqlitedb.h"

#include <algorithm>
#include <numeric>

namespace masterdata {

std::vector<NamedRow> namedRows(Database &db, const char *sql, std::optional<qint64> key)
{
    Statement query = db.prepare(sql);
    if (key)
        query.bind(1, *key);
    std::vector<NamedRow> rows;
    // Column 0 must be the key and column 1 the text.
    while (query.step())
        rows.push_back({query.integer(0), query.text(1)});
    return rows;
}

QString sortKey(const QString &text)
{
    QString key;
    key.reserve(text.size() + 2);
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x80) {
            key += (u >= 'A' && u <= 'Z') ? QChar(u + 32) : c;
            continue;
        }
        switch (u) {
        case u'ß': key += QStringLiteral("ss"); continue;
        case u'Æ':
        case u'æ': key += QStringLiteral("ae"); continue;
        case u'Œ':
        case u'œ': key += QStringLiteral("oe"); continue;
        default: break;
        }
        // Other letters lose their accent through Unicode decomposition: Ä decomposes to A plus a
        // diaeresis and only the A is kept, so "Äpfel" folds to "apfel".
        const QString base = c.decomposition();
        key += (base.isEmpty() ? c : base.front()).toLower();
    }
    return key;
}

FilteredList::FilteredList(core::ListBox &list, core::TextField &search, bool sorted)
    : m_list(list)
    , m_search(search)
    , m_sorted(sorted)
{
    // Each change of the search text rebuilds the list and reselects the current row if it is
    // still shown.
    m_search.onChange = [this] { show(selectedId()); };
}

void FilteredList::setRows(std::vector<NamedRow> rows)
{
    m_keys.clear();
    m_keys.reserve(rows.size());
    for (const NamedRow &row : rows)
        m_keys.push_back(sortKey(row.name));
    if (m_sorted) {
        // Rows are sorted through an index order so that m_keys stays aligned with m_rows. The
        // stable sort keeps the query's order for equal keys.
        std::vector<std::size_t> order(rows.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(),
                         [this](std::size_t a, std::size_t b) { return m_keys[a] < m_keys[b]; });
        std::vector<NamedRow> sortedRows;
        std::vector<QString> sortedKeys;
        sortedRows.reserve(rows.size());
        sortedKeys.reserve(rows.size());
        for (std::size_t i : order) {
            sortedRows.push_back(std::move(rows[i]));
            sortedKeys.push_back(std::move(m_keys[i]));
        }
        rows = std::move(sortedRows);
        m_keys = std::move(sortedKeys);
    }
    m_rows = std::move(rows);
    show(std::nullopt);
}

std::optional<qint64> FilteredList::selectedId() const
{
    const int index = m_list.index();
    // The list index points into m_shown, not m_rows, because filtering hides rows.
    if (index < 0 || index >= static_cast<int>(m_shown.size()))
        return std::nullopt;
    return m_shown[index];
}

void FilteredList::select(qint64 id)
{
    const auto it = std::find(m_shown.begin(), m_shown.end(), id);
    if (it != m_shown.end())
        m_list.setIndex(static_cast<int>(it - m_shown.begin()));
}

void FilteredList::show(std::optional<qint64> keep)
{
    // The search text is folded the same way as the rows, so "strasse" finds "Straße".
    const QString needle = sortKey(m_search.text().trimmed());
    QStringList items;
    m_shown.clear();
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        if (needle.isEmpty() || m_keys[i].contains(needle)) {
            items << m_rows[i].name;
            m_shown.push_back(m_rows[i].id);
        }
    }
    m_list.setItems(items);
    if (keep)
        select(*keep);
}

} // namespace masterdata
