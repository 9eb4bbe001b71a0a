#pragma once

#include <QStringList>

#include <deque>

namespace inspection {

// The "LÖSUNGSWEGE" memo shared by both construction windows. Every recalculation adds
// its lines; only the most recent calculations are kept, so the memo stays bounded while
// the inspector types.
class SolutionPath {
public:
    static constexpr int DefaultKeep = 5;

    explicit SolutionPath(int keepCalculations = DefaultKeep);

    void clear();
    void append(const QStringList &calculationLines);

    QStringList lines() const;
    QString text() const; // lines joined by "\n", as the memo shows them

private:
    int m_keep;
    std::deque<QStringList> m_calculations;
};

} // namespace inspection
