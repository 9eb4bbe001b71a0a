#pragma once

#include <QString>

#include <array>
#include <span>

// The layout of a project file: 401 positional lines, each described once here and
// read by both the writer and the loader, then the ini sections in their order.
namespace project {

// How a line's value is written: T text, I index, I1 index + 1, C "1"/empty,
// B "-1"/"0", D date, G active page; P/L reserved literals, S report stamp,
// F file name of photos 1 to 9.
enum class Code { T, I, I1, C, B, D, G, P, L, S, F };

inline constexpr int LineCount = 401;

struct LineSpec {
    int line;            // 1-based
    const char *form;    // window class
    const char *control; // control name (UTF-8, exact spelling)
    Code code;
};

// Every line that holds a control's value, in line order.
std::span<const LineSpec> controlLines();

// The code of any line 1..401, including the reserved and photo lines.
Code codeOf(int line);

// Deferred lines are collected and applied after the photos; missing ones count
// as empty. Immediate lines are applied at once and only when the file has them.
bool isDeferred(int line);

inline constexpr int StampLine = 180;
inline constexpr int FirstPhotoLine = 181; // photos 1..9: lines 181..189

// The seventeen condition-list sections with the list each one holds.
struct ListSection {
    const char *section;
    const char *list;
};
extern const std::array<ListSection, 17> ConditionSections;

} // namespace project
