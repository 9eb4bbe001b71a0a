#pragma once

#include "inspection/assessments.h"
#include "inspection/attachments.h"
#include "inspection/constructionrecord.h"
#include "inspection/context.h"
#include "inspection/overview.h"
#include "inspection/projectstate.h"
#include "inspection/published.h"
#include "inspection/sizingstate.h"
#include "inspection/solutionpath.h"

namespace inspection {

// Everything of one inspection that more than one window reads or writes. The windows
// get it through their constructor; none of it belongs to a window.
struct Inspection {
    Context context;
    Assessments assessments;
    PublishedValues published;
    SizingState sizing;
    // Separator and sludge trap, read by the sketches, the operating log and the report.
    ConstructionRecord constructionFA;
    ConstructionRecord constructionSF;
    // The "LÖSUNGSWEGE" memo's lines, shared by both construction windows.
    SolutionPath solutionPath;
    PhotoSlots photos;
    DocumentReferences documents;
    ProjectState project;
    Overview overview;

    // Every value as "name=value", in a stable order.
    QStringList values() const;
};

} // namespace inspection
