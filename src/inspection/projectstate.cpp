/*
 * Compares project snapshots field by field, with a pointer shortcut for photo bytes, so checking
 * for unsaved changes stays cheap while photos are untouched.
 */
#include "inspection/projectstate.h"

namespace inspection {

namespace {

bool sameBytes(const QByteArray &a, const QByteArray &b)
{
    // Unchanged photos share their buffer, so most comparisons end here.
    return (a.constData() == b.constData() && a.size() == b.size()) || a == b;
}

} // namespace

bool Snapshot::operator==(const Snapshot &other) const
{
    // Sections are compared in order, so the same entries in another order count as a change.
    if (lines != other.lines || sections.size() != other.sections.size())
        return false;
    for (std::size_t i = 0; i < sections.size(); ++i) {
        const SectionEntry &a = sections[i], &b = other.sections[i];
        if (a.section != b.section || a.key != b.key || a.value != b.value)
            return false;
    }
    // photos is a fixed-size array, so both sides always have the same number of slots.
    for (std::size_t i = 0; i < photos.size(); ++i) {
        if (!sameBytes(photos[i], other.photos[i]))
            return false;
    }
    return true;
}

} // namespace inspection
