#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QTextStream;

namespace app {

// What `sepiro4040 --export` is asked to produce.
struct ExportRequest {
    QString kind;         // bericht, bemessung, fotos, skizze-fa, skizze-sf, betriebstagebuch
    QStringList projects; // project files
    QString target;       // the document (one project) or, with `targetIsFolder`, a folder
    bool targetIsFolder = false;
    bool pdfInFolder = false; // a folder target gets PDFs as well
    // The report dialog's choices; unset keeps the dialog's defaults.
    std::optional<int> vorlage; // 1..3
    std::optional<QString> pruefer;
    std::optional<QString> naechsterTermin;
    std::optional<QString> befristung;
    bool quiet = false;
};

// The export kinds in the order `--help` lists them.
QStringList exportKinds();

// Parses the arguments after "--export"; an empty result means success, else the German error.
QString parseExportArguments(const QStringList &arguments, ExportRequest &request);

// Opens each project as "Projekt Öffnen..." does, runs the menu command of the kind and
// writes its document to the target. One failing project does not stop the others.
// Returns 0 when every project succeeded, 1 otherwise; a summary line per project goes to `out`,
// messages of the program to `err`.
int runExport(const ExportRequest &request, QTextStream &out, QTextStream &err);

} // namespace app
