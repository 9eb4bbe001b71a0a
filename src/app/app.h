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
}

namespace app {

class TForm1;
class TForm2;
class TOrdnungspruefungForm;
class TWaschmittelForm;
class TAbscheideranlageForm;
class TSFForm;
class TFAForm;
class TKombianlageForm;
class TPForm;
class TBemessungForm;
class TInfoForm;
class TWartungform;
class TZustandForm;
class TEinstellungenForm;
class TDichtheitForm;
class TBilderForm;
class TGroesserForm;
class TDrucken;
class TBautechnikSF;
class TBautechnikFA;
class TBautechnErfassen;
class TFAErweitert;
class TTransfersdiskerstellenForm;
class TTransferdisklesenForm;
class TAnlagenGepr;
class TBemessung2Form;
class TFreierTextForm;
class TPDFAnzeigeForm;
class TPrufProtokoll1Form;
class TPrufProtokoll2Form;
class TEntwasserungsplanForm;
class TBerichtsVorlageBearbeitenForm;
class TOnlineUpdateForm;
class TAuftraggeberSQLForm;
class TAbscheiderDatenbankForm;

struct StartOptions {
    QStringList arguments; // without the program name
    core::platform::VersionRecord version = core::platform::hostVersion();
};

// Owns every window of the program, created in the fixed start-up order, and the
// program-wide values. Windows reach each other through it.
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

    // All windows in creation order, and one by class name (nullptr if unknown).
    const std::vector<core::Form *> &forms() const { return m_forms; }
    core::Form *form(const QString &className) const;

    TForm1 &form1() const { return *m_form1; }
    // The main window's inspection data, for the windows below it.
    areas::Projektkopf &kopf() const;
    TForm2 &form2() const { return *m_form2; }
    TOrdnungspruefungForm &ordnungspruefung() const { return *m_ordnungspruefung; }
    TWaschmittelForm &waschmittel() const { return *m_waschmittel; }
    TAbscheideranlageForm &abscheideranlage() const { return *m_abscheideranlage; }
    TSFForm &sf() const { return *m_sf; }
    TFAForm &fa() const { return *m_fa; }
    TKombianlageForm &kombianlage() const { return *m_kombianlage; }
    TPForm &p() const { return *m_p; }
    TBemessungForm &bemessung() const { return *m_bemessung; }
    TInfoForm &info() const { return *m_info; }
    TWartungform &wartung() const { return *m_wartung; }
    TZustandForm &zustand() const { return *m_zustand; }
    TEinstellungenForm &einstellungen() const { return *m_einstellungen; }
    TDichtheitForm &dichtheit() const { return *m_dichtheit; }
    TBilderForm &bilder() const { return *m_bilder; }
    TGroesserForm &groesser() const { return *m_groesser; }
    TDrucken &drucken() const { return *m_drucken; }
    TBautechnikSF &bautechnikSF() const { return *m_bautechnikSF; }
    TBautechnikFA &bautechnikFA() const { return *m_bautechnikFA; }
    TBautechnErfassen &bautechnErfassen() const { return *m_bautechnErfassen; }
    TFAErweitert &faErweitert() const { return *m_faErweitert; }
    TTransfersdiskerstellenForm &transferErstellen() const { return *m_transferErstellen; }
    TTransferdisklesenForm &transferLesen() const { return *m_transferLesen; }
    TAnlagenGepr &anlagenGepr() const { return *m_anlagenGepr; }
    TBemessung2Form &bemessung2() const { return *m_bemessung2; }
    TFreierTextForm &freierText() const { return *m_freierText; }
    TPDFAnzeigeForm &pdfAnzeige() const { return *m_pdfAnzeige; }
    TPrufProtokoll1Form &prufProtokoll1() const { return *m_prufProtokoll1; }
    TPrufProtokoll2Form &prufProtokoll2() const { return *m_prufProtokoll2; }
    TEntwasserungsplanForm &entwasserungsplan() const { return *m_entwasserungsplan; }
    TBerichtsVorlageBearbeitenForm &berichtsVorlage() const { return *m_berichtsVorlage; }
    TOnlineUpdateForm &onlineUpdate() const { return *m_onlineUpdate; }
    TAuftraggeberSQLForm &auftraggeberSQL() const { return *m_auftraggeberSQL; }
    TAbscheiderDatenbankForm &abscheiderDatenbank() const { return *m_abscheiderDatenbank; }

private:
    template <class T, class... Hooks> std::unique_ptr<T> create(Hooks &&...hooks);

    core::Ui &m_ui;
    StartOptions m_options;
    inspection::Inspection m_inspection;
    documents::PdfConverter m_pdfConverter = documents::libreOfficeConverter();
    std::vector<core::Form *> m_forms;

    std::unique_ptr<TForm1> m_form1;
    std::unique_ptr<TForm2> m_form2;
    std::unique_ptr<TOrdnungspruefungForm> m_ordnungspruefung;
    std::unique_ptr<TWaschmittelForm> m_waschmittel;
    std::unique_ptr<TAbscheideranlageForm> m_abscheideranlage;
    std::unique_ptr<TSFForm> m_sf;
    std::unique_ptr<TFAForm> m_fa;
    std::unique_ptr<TKombianlageForm> m_kombianlage;
    std::unique_ptr<TPForm> m_p;
    std::unique_ptr<TBemessungForm> m_bemessung;
    std::unique_ptr<TInfoForm> m_info;
    std::unique_ptr<TWartungform> m_wartung;
    std::unique_ptr<TZustandForm> m_zustand;
    std::unique_ptr<TEinstellungenForm> m_einstellungen;
    std::unique_ptr<TDichtheitForm> m_dichtheit;
    std::unique_ptr<TBilderForm> m_bilder;
    std::unique_ptr<TGroesserForm> m_groesser;
    std::unique_ptr<TDrucken> m_drucken;
    std::unique_ptr<TBautechnikSF> m_bautechnikSF;
    std::unique_ptr<TBautechnikFA> m_bautechnikFA;
    std::unique_ptr<TBautechnErfassen> m_bautechnErfassen;
    std::unique_ptr<TFAErweitert> m_faErweitert;
    std::unique_ptr<TTransfersdiskerstellenForm> m_transferErstellen;
    std::unique_ptr<TTransferdisklesenForm> m_transferLesen;
    std::unique_ptr<TAnlagenGepr> m_anlagenGepr;
    std::unique_ptr<TBemessung2Form> m_bemessung2;
    std::unique_ptr<TFreierTextForm> m_freierText;
    std::unique_ptr<TPDFAnzeigeForm> m_pdfAnzeige;
    std::unique_ptr<TPrufProtokoll1Form> m_prufProtokoll1;
    std::unique_ptr<TPrufProtokoll2Form> m_prufProtokoll2;
    std::unique_ptr<TEntwasserungsplanForm> m_entwasserungsplan;
    std::unique_ptr<TBerichtsVorlageBearbeitenForm> m_berichtsVorlage;
    std::unique_ptr<TOnlineUpdateForm> m_onlineUpdate;
    std::unique_ptr<TAuftraggeberSQLForm> m_auftraggeberSQL;
    std::unique_ptr<TAbscheiderDatenbankForm> m_abscheiderDatenbank;
};

} // namespace app
