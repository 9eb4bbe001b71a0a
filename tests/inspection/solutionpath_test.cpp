#include "inspection/solutionpath.h"

#include <gtest/gtest.h>

namespace inspection {
namespace {

QStringList calculation(int n)
{
    return {QStringLiteral("Rechnung %1 a").arg(n), QStringLiteral("Rechnung %1 b").arg(n)};
}

TEST(SolutionPath, ManyRecalculations_KeepOnlyTheMostRecent)
{
    // GIVEN a memo that keeps three calculations
    inspection::SolutionPath path(3);
    // WHEN seven calculations append their lines
    for (int n = 1; n <= 7; ++n)
        path.append(calculation(n));
    // THEN the lines of calculations 5 to 7 remain, in order
    EXPECT_EQ(path.lines(), calculation(5) + calculation(6) + calculation(7));
    EXPECT_EQ(path.text(), (calculation(5) + calculation(6) + calculation(7)).join(u'\n'));
}

TEST(SolutionPath, DefaultKeepsFive_ClearEmpties)
{
    inspection::SolutionPath path;
    for (int n = 1; n <= 6; ++n)
        path.append(calculation(n));
    EXPECT_EQ(path.lines().first(), QStringLiteral("Rechnung 2 a"));
    EXPECT_EQ(path.lines().size(), 10);

    path.clear();
    path.append(calculation(8));
    EXPECT_EQ(path.lines(), calculation(8));
}

} // namespace
} // namespace inspection
