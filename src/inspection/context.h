#pragma once

#include "core/platform.h"

#include <QDate>
#include <QString>

#include <array>

namespace inspection {

// The program-wide values that many windows read: folders, template names, the
// class and deadline texts, the inspection dates and the run's flags.
struct Context {
    QString ProgramFolder;
    QString SkinsFolder;
    QString SettingsFolder;
    QString MachineSettingsFolder;
    QString PhotoFolder;
    QString TemplatesFolder;
    QString TemplateSourceFolder;
    std::array<QString, 3> TemplateName;    // TemplateName1..3
    std::array<QString, 4> DeadlineText;    // DeadlineText1..4
    std::array<QString, 3> DeficiencyClass; // DeficiencyClass1..3
    QDate InspectionDate;
    QDate NextInspectionDate;
    QString ProjectFileName;
    QString ReportDateStamp;
    bool LoadingProject = false;
    bool ConversionPending = false;
    bool OpenFromCommandLine = false;
    bool CloseWithoutAsking = false;
    bool CheckUpdatesOnStart = true;
    // "zusätzlich als PDF speichern" of the document commands (per-user settings).
    bool AlsoSavePdf = false;
    // Whether PDF documents can be shown (IsAcrobatInstalled).
    bool PdfViewerInstalled = core::platform::pdfViewAvailable();
    // The project named by the first command-line argument, for the loader.
    QString CommandLineFile;
};

} // namespace inspection
