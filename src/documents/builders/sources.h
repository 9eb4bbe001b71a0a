#pragma once

#include "documents/pdfconversion.h"
#include "inspection/inspection.h"

#include <vector>

namespace core {
class Form;
class Ui;
} // namespace core
namespace areas {
class Projektkopf;
class TAbscheideranlageForm;
class TAnlagenGepr;
class TBilderForm;
class TDichtheitForm;
class TEntwasserungsplanForm;
class TFAForm;
class TKombianlageForm;
class TOrdnungspruefungForm;
class TPDFAnzeigeForm;
class TPForm;
class TSFForm;
class TWartungform;
class TWaschmittelForm;
class TZustandForm;
} // namespace areas
namespace calc {
class TBautechnErfassen;
class TBautechnikFA;
class TBautechnikSF;
class TBemessung2Form;
class TBemessungForm;
} // namespace calc
namespace utilities {
class TEinstellungenForm;
} // namespace utilities
namespace documents {
class TDrucken;
} // namespace documents

namespace documents::builders {

struct Sources;

// What the documents and the project file read: the inspection's shared state and the
// windows that hold its answers.
struct Sources {
    core::Ui &ui;
    inspection::Inspection &inspection;
    // Every window in creation order, for the project file's lines that name their window.
    const std::vector<core::Form *> &forms;
    areas::Projektkopf &kopf;
    areas::TOrdnungspruefungForm &ordnungspruefung;
    areas::TWaschmittelForm &waschmittel;
    areas::TAbscheideranlageForm &abscheideranlage;
    areas::TSFForm &sf;
    areas::TFAForm &fa;
    areas::TKombianlageForm &kombianlage;
    areas::TPForm &p;
    areas::TWartungform &wartung;
    areas::TZustandForm &zustand;
    areas::TDichtheitForm &dichtheit;
    areas::TBilderForm &bilder;
    areas::TEntwasserungsplanForm &entwasserungsplan;
    areas::TAnlagenGepr &anlagenGepr;
    areas::TPDFAnzeigeForm &pdfAnzeige;
    calc::TBemessungForm &bemessung;
    calc::TBemessung2Form &bemessung2;
    calc::TBautechnikSF &bautechnikSF;
    calc::TBautechnikFA &bautechnikFA;
    calc::TBautechnErfassen &bautechnErfassen;
    utilities::TEinstellungenForm &einstellungen;
    TDrucken &drucken;
    // What the document commands convert to PDF with; tests put a fake here.
    PdfConverter &pdfConverter;

    // The window of that class name; nullptr if there is none.
    core::Form *form(const QString &className) const;
};

} // namespace documents::builders
