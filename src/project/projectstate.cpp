#include "project/projectstate.h"

#include "app/app.h"
#include "project/projectcontent.h"

namespace app::project {

namespace {

bool sameBytes(const QByteArray &a, const QByteArray &b)
{
    // Unchanged photos share their buffer, so most comparisons end here.
    return (a.constData() == b.constData() && a.size() == b.size()) || a == b;
}

} // namespace

bool Snapshot::operator==(const Snapshot &other) const
{
    if (lines != other.lines || sections.size() != other.sections.size())
        return false;
    for (std::size_t i = 0; i < sections.size(); ++i) {
        const SectionEntry &a = sections[i], &b = other.sections[i];
        if (a.section != b.section || a.key != b.key || a.value != b.value)
            return false;
    }
    for (std::size_t i = 0; i < photos.size(); ++i) {
        if (!sameBytes(photos[i], other.photos[i]))
            return false;
    }
    return true;
}

Snapshot snapshotOf(const App &app)
{
    ProjectContent content = collect(app, QString());
    Snapshot s{std::move(content.lines), std::move(content.sections), {}};
    for (std::size_t i = 0; i < s.photos.size(); ++i)
        s.photos[i] = app.photos()[i].bytes;
    return s;
}

void markSaved(App &app)
{
    app.projectState().saved = snapshotOf(app);
    app.projectState().recovered = app.projectState().saved;
}

bool isModified(const App &app)
{
    return !(snapshotOf(app) == app.projectState().saved);
}

} // namespace app::project
