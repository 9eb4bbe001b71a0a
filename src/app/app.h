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

    // All windows in creation order, and one by class name (nullptr if unknown).
    const std::vector<core::Form *> &forms() const { return m_forms; }
    core::Form *form(const QString &className) const;

    TForm1 &form1() const { return *m_form1; }
    utilities::TForm2 &form2() const { return *m_form2; }
    areas::TOrdnungspruefungForm &ordnungspruefung() const { return *m_ordnungspruefung; }
    areas::TWaschmittelForm &waschmittel() const { return *m_waschmittel; }
    areas::TAbscheideranlageForm &abscheideranlage() const { return *m_abscheideranlage; }
    areas::TSFForm &sf() const { return *m_sf; }
    areas::TFAForm &fa() const { return *m_fa; }
    areas::TKombianlageForm &kombianlage() const { return *m_kombianlage; }
    areas::TPForm &p() const { return *m_p; }
    calc::TBemessungForm &bemessung() const { return *m_bemessung; }
    utilities::TInfoForm &info() const { return *m_info; }
    areas::TWartungform &wartung() const { return *m_wartung; }
    areas::TZustandForm &zustand() const { return *m_zustand; }
    utilities::TEinstellungenForm &einstellungen() const { return *m_einstellungen; }
    areas::TDichtheitForm &dichtheit() const { return *m_dichtheit; }
    areas::TBilderForm &bilder() const { return *m_bilder; }
    areas::TGroesserForm &groesser() const { return *m_groesser; }
    documents::TDrucken &drucken() const { return *m_drucken; }
    calc::TBautechnikSF &bautechnikSF() const { return *m_bautechnikSF; }
    calc::TBautechnikFA &bautechnikFA() const { return *m_bautechnikFA; }
    calc::TBautechnErfassen &bautechnErfassen() const { return *m_bautechnErfassen; }
    calc::TFAErweitert &faErweitert() const { return *m_faErweitert; }
    utilities::TTransfersdiskerstellenForm &transferErstellen() const { return *m_transferErstellen; }
    utilities::TTransferdisklesenForm &transferLesen() const { return *m_transferLesen; }
    areas::TAnlagenGepr &anlagenGepr() const { return *m_anlagenGepr; }
    calc::TBemessung2Form &bemessung2() const { return *m_bemessung2; }
    areas::TFreierTextForm &freierText() const { return *m_freierText; }
    areas::TPDFAnzeigeForm &pdfAnzeige() const { return *m_pdfAnzeige; }
    areas::TPrufProtokoll1Form &prufProtokoll1() const { return *m_prufProtokoll1; }
    areas::TPrufProtokoll2Form &prufProtokoll2() const { return *m_prufProtokoll2; }
    areas::TEntwasserungsplanForm &entwasserungsplan() const { return *m_entwasserungsplan; }
    documents::TBerichtsVorlageBearbeitenForm &berichtsVorlage() const { return *m_berichtsVorlage; }
    utilities::TOnlineUpdateForm &onlineUpdate() const { return *m_onlineUpdate; }
    masterdata::TAuftraggeberSQLForm &auftraggeberSQL() const { return *m_auftraggeberSQL; }
    masterdata::TAbscheiderDatenbankForm &abscheiderDatenbank() const { return *m_abscheiderDatenbank; }

private:
    core::Ui &m_ui;
    StartOptions m_options;
    inspection::Inspection m_inspection;
    documents::PdfConverter m_pdfConverter = documents::libreOfficeConverter();
    std::vector<core::Form *> m_forms;
    std::unique_ptr<documents::builders::Sources> m_sources;

    std::unique_ptr<TForm1> m_form1;
    std::unique_ptr<utilities::TForm2> m_form2;
    std::unique_ptr<areas::TOrdnungspruefungForm> m_ordnungspruefung;
    std::unique_ptr<areas::TWaschmittelForm> m_waschmittel;
    std::unique_ptr<areas::TAbscheideranlageForm> m_abscheideranlage;
    std::unique_ptr<areas::TSFForm> m_sf;
    std::unique_ptr<areas::TFAForm> m_fa;
    std::unique_ptr<areas::TKombianlageForm> m_kombianlage;
    std::unique_ptr<areas::TPForm> m_p;
    std::unique_ptr<calc::TBemessungForm> m_bemessung;
    std::unique_ptr<utilities::TInfoForm> m_info;
    std::unique_ptr<areas::TWartungform> m_wartung;
    std::unique_ptr<areas::TZustandForm> m_zustand;
    std::unique_ptr<utilities::TEinstellungenForm> m_einstellungen;
    std::unique_ptr<areas::TDichtheitForm> m_dichtheit;
    std::unique_ptr<areas::TBilderForm> m_bilder;
    std::unique_ptr<areas::TGroesserForm> m_groesser;
    std::unique_ptr<documents::TDrucken> m_drucken;
    std::unique_ptr<calc::TBautechnikSF> m_bautechnikSF;
    std::unique_ptr<calc::TBautechnikFA> m_bautechnikFA;
    std::unique_ptr<calc::TBautechnErfassen> m_bautechnErfassen;
    std::unique_ptr<calc::TFAErweitert> m_faErweitert;
    std::unique_ptr<utilities::TTransfersdiskerstellenForm> m_transferErstellen;
    std::unique_ptr<utilities::TTransferdisklesenForm> m_transferLesen;
    std::unique_ptr<areas::TAnlagenGepr> m_anlagenGepr;
    std::unique_ptr<calc::TBemessung2Form> m_bemessung2;
    std::unique_ptr<areas::TFreierTextForm> m_freierText;
    std::unique_ptr<areas::TPDFAnzeigeForm> m_pdfAnzeige;
    std::unique_ptr<areas::TPrufProtokoll1Form> m_prufProtokoll1;
    std::unique_ptr<areas::TPrufProtokoll2Form> m_prufProtokoll2;
    std::unique_ptr<areas::TEntwasserungsplanForm> m_entwasserungsplan;
    std::unique_ptr<documents::TBerichtsVorlageBearbeitenForm> m_berichtsVorlage;
    std::unique_ptr<utilities::TOnlineUpdateForm> m_onlineUpdate;
    std::unique_ptr<masterdata::TAuftraggeberSQLForm> m_auftraggeberSQL;
    std::unique_ptr<masterdata::TAbscheiderDatenbankForm> m_abscheiderDatenbank;
};

} // namespace app
