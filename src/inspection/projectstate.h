#pragma once

#include "inspection/attachments.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace inspection {

// One entry of the project file's sections.
struct SectionEntry {
    QString section;
    QString key;
    QString value;
};

// What a project held at one moment: its file content without the report stamp, and
// the photos. Two snapshots are equal exactly when saving would write the same project.
struct Snapshot {
    QStringList lines;
    std::vector<SectionEntry> sections;
    std::array<QByteArray, PhotoSlotCount> photos;

    bool operator==(const Snapshot &other) const;
};

// The current project file and the project as it was last saved or opened, so the
// program knows whether closing or opening another project would lose changes.
struct ProjectState {
    QString path; // full path of the current project file; empty until the first save or open
    Snapshot saved;
    Snapshot recovered; // as the last recovery copy holds it
    bool recoveryFailed = false;
};

} // namespace inspection
