/*
 * Takes a comparable snapshot of the project's current content and photo bytes, and uses it to
 * tell whether the project changed since it was last marked saved. markSaved stores the snapshot,
 * and isModified compares a fresh one against it.
 */
#include "project/projectstate.h"

#include "documents/builders/sources.h"
#include "project/projectcontent.h"

namespace project {

inspection::Snapshot snapshotOf(const documents::builders::Sources &src)
{
    ProjectContent content = collect(src, QString());
    inspection::Snapshot s{std::move(content.lines), std::move(content.sections), {}};
    for (std::size_t i = 0; i < s.photos.size(); ++i)
        s.photos[i] = src.inspection.photos[i].bytes;
    return s;
}

void markSaved(const documents::builders::Sources &src)
{
    src.inspection.project.saved = snapshotOf(src);
    // The recovery baseline is reset to the saved state as well.
    src.inspection.project.recovered = src.inspection.project.saved;
}

bool isModified(const documents::builders::Sources &src)
{
    return !(snapshotOf(src) == src.inspection.project.saved);
}

} // namespace project
