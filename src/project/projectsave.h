#pragma once

#include <QString>

namespace documents::builders {
struct Sources;
}

namespace project {

// "Projekt Speichern" (`toCurrentFile`, also used after converting an old project) and
// "Projekt Speichern unter...": the project file and its project folder with the photos
// and attached documents. False when cancelled or when a German message said why
// nothing (or not everything) was written; the previous project file is then unchanged.
bool Speichern1Click(const documents::builders::Sources &src, bool toCurrentFile);

// Before the project is closed or replaced: unsaved changes are offered for saving
// ("Änderungen am Projekt speichern?" Ja / Nein / Abbrechen). True when it may go on.
bool confirmDiscard(const documents::builders::Sources &src);

// The folder that holds the photos and documents of the project file named `fileName`.
QString projectFolder(const documents::builders::Sources &src, const QString &fileName);

enum class WriteMode {
    Save,     // print copies too; attached documents move to the project folder
    Recovery, // the file and the whole photos only; the project's paths stay as they are
};

// Writes the project into `file` with its photos and documents in `folder`: the folder's
// files first, the project file last, each to a temporary name and renamed. An empty
// result means success, otherwise the German message naming the file or field.
QString writeProject(const documents::builders::Sources &src, const QString &file, const QString &folder,
                     WriteMode mode);

} // namespace project
