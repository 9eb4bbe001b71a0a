#pragma once

#include "core/platform.h"
#include "core/ui.h"
#include "documents/pdfconversion.h"
#include "inspection/inspection.h"

#include <QStringList>

#include <memory>
#include <vector>

namespace core {
class Form;
}

namespace areas {
class Projektkopf;
class TAbscheideranlageForm;
class TAnlagenGepr;
class TBilderForm;
class TDichtheitForm;
class TEntwasserungsplanForm;
class TFAForm;
class TFreierTextForm;
class TGroesserForm;
class TKombianlageForm;
class TOrdnungspruefungForm;
class TPDFAnzeigeForm;
class TPForm;
class TPrufProtokoll1Form;
class TPrufProtokoll2Form;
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
class TFAErweitert;
} // namespace calc
namespace documents {
class TBerichtsVorlageBearbeitenForm;
class TDrucken;
namespace builders {
struct Sources;
}
} // namespace documents
namespace masterdata {
class TAbscheiderDatenbankForm;
class TAuftraggeberSQLForm;
} // namespace masterdata
namespace utilities {
class TEinstellungenForm;
class TForm2;
class TInfoForm;
class TOnlineUpdateForm;
class TTransferdisklesenForm;
class TTransfersdiskerstellenForm;
} // namespace utilities

namespace app {

class TForm1;

struct StartOptions {
    QStringList arguments; // without the program name
    core::platform::VersionRecord version = core::platform::hostVersion();
};

// The window registry: owns every window of the program, created in the fixed start-up
// order, and the inspection they share. Each window gets that state and the few windows
// it talks to through its constructor; only the main window reaches the others through here.
class App {
public:
    App(core::Ui &ui, StartOptions options = {});
    ~App();
    App(const App &) = delete;
    App &operator=(const App &) = delete;

    core::Ui &ui() const { return m_ui; }
    // The open inspection, shared by every window.
    inspection::Inspection &inspection() { return m_inspection; }
    const inspection::Inspection &inspection() const { return m_inspection; }
    const StartOptions &options() const { return m_options; }

    // What the document commands convert to PDF with; tests put a fake here.
    documents::PdfConverter &pdfConverter() { return m_pdfConverter; }
    // The windows and state the documents and the project file read.
    const documents::builders::Sources &sources() const { return *m_sources; }

    // All windows in start-up order, and one by class name (nullptr if unknown).
    const std::vector<core::Form *> &forms() const { return m_forms; }
    core::Form *form(const QString &className) const;
    // The window of class T; each class has exactly one.
    template <class T> T &window() const
    {
        for (core::Form *f : m_forms) {
            if (auto *w = dynamic_cast<T *>(f))
                return *w;
        }
        qFatal("Kein Fenster dieser Klasse");
    }

    TForm1 &form1() const;
    utilities::TForm2 &form2() const;
    areas::TOrdnungspruefungForm &ordnungspruefung() const;
    areas::TWaschmittelForm &waschmittel() const;
    areas::TAbscheideranlageForm &abscheideranlage() const;
    areas::TSFForm &sf() const;
    areas::TFAForm &fa() const;
    areas::TKombianlageForm &kombianlage() const;
    areas::TPForm &p() const;
    calc::TBemessungForm &bemessung() const;
    utilities::TInfoForm &info() const;
    areas::TWartungform &wartung() const;
    areas::TZustandForm &zustand() const;
    utilities::TEinstellungenForm &einstellungen() const;
    areas::TDichtheitForm &dichtheit() const;
    areas::TBilderForm &bilder() const;
    areas::TGroesserForm &groesser() const;
    documents::TDrucken &drucken() const;
    calc::TBautechnikSF &bautechnikSF() const;
    calc::TBautechnikFA &bautechnikFA() const;
    calc::TBautechnErfassen &bautechnErfassen() const;
    calc::TFAErweitert &faErweitert() const;
    utilities::TTransfersdiskerstellenForm &transferErstellen() const;
    utilities::TTransferdisklesenForm &transferLesen() const;
    areas::TAnlagenGepr &anlagenGepr() const;
    calc::TBemessung2Form &bemessung2() const;
    areas::TFreierTextForm &freierText() const;
    areas::TPDFAnzeigeForm &pdfAnzeige() const;
    areas::TPrufProtokoll1Form &prufProtokoll1() const;
    areas::TPrufProtokoll2Form &prufProtokoll2() const;
    areas::TEntwasserungsplanForm &entwasserungsplan() const;
    documents::TBerichtsVorlageBearbeitenForm &berichtsVorlage() const;
    utilities::TOnlineUpdateForm &onlineUpdate() const;
    masterdata::TAuftraggeberSQLForm &auftraggeberSQL() const;
    masterdata::TAbscheiderDatenbankForm &abscheiderDatenbank() const;

private:
    template <class T, class... Args> T &add(Args &&...args);

    core::Ui &m_ui;
    StartOptions m_options;
    inspection::Inspection m_inspection;
    documents::PdfConverter m_pdfConverter = documents::libreOfficeConverter();
    std::vector<core::Form *> m_forms;
    std::unique_ptr<documents::builders::Sources> m_sources;

    // Every window, owned in creation order.
    std::vector<std::unique_ptr<core::Form>> m_owned;
};

} // namespace app
