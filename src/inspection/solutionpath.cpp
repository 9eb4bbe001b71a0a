/*
 * Keeps the memo as a queue of per-calculation line groups. The oldest group is dropped once more
 * than the kept count are stored, and the rest are flattened in order for display.
 */
#include "inspection/solutionpath.h"

#include <algorithm>

namespace inspection {

// A count below 1 is raised to 1, so the latest calculation always stays.
SolutionPath::SolutionPath(int keepCalculations)
    : m_keep(std::max(1, keepCalculations))
{}

void SolutionPath::clear()
{
    m_calculations.clear();
}

void SolutionPath::append(const QStringList &calculationLines)
{
    m_calculations.push_back(calculationLines);
    // With a keep of 5, the sixth append drops the first calculation.
    while (int(m_calculations.size()) > m_keep)
        m_calculations.pop_front();
}

QStringList SolutionPath::lines() const
{
    QStringList all;
    for (const QStringList &calculation : m_calculations)
        all += calculation;
    return all;
}

QString SolutionPath::text() const
{
    return lines().join(u'\n');
}

} // namespace inspection
