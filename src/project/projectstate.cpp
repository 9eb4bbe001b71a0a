#include "project/projectstate.h"

#include "app/app.h"
#include "project/projectcontent.h"

namespace app::project {

Snapshot snapshotOf(const App &app)
{
    ProjectContent content = collect(app, QString());
    Snapshot s{std::move(content.lines), std::move(content.sections), {}};
    for (std::size_t i = 0; i < s.photos.size(); ++i)
        s.photos[i] = app.inspection().photos[i].bytes;
    return s;
}

void markSaved(App &app)
{
    app.inspection().project.saved = snapshotOf(app);
    app.inspection().project.recovered = app.inspection().project.saved;
}

bool isModified(const App &app)
{
    return !(snapshotOf(app) == app.inspection().project.saved);
}

} // namespace app::project
