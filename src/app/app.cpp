#include "app/app.h"
#include "project/projectstate.h"

#include "app/form1.h"
#include "areas/abscheideranlageform.h"
#include "areas/anlagengepr.h"
#include "areas/bilderform.h"
#include "areas/dichtheitform.h"
#include "areas/entwaesserungsplanform.h"
#include "areas/faform.h"
#include "areas/freiertextform.h"
#include "areas/groesserform.h"
#include "areas/kombianlageform.h"
#include "areas/ordnungspruefungform.h"
#include "areas/pdfanzeigeform.h"
#include "areas/pform.h"
#include "areas/pruefprotokoll1form.h"
#include "areas/pruefprotokoll2form.h"
#include "areas/sfform.h"
#include "areas/wartungform.h"
#include "areas/waschmittelform.h"
#include "areas/zustandform.h"
#include "calc/forms/bautechnerfassen.h"
#include "calc/forms/bautechnikfa.h"
#include "calc/forms/bautechniksf.h"
#include "calc/forms/bemessung2form.h"
#include "calc/forms/bemessungform.h"
#include "calc/forms/faerweitert.h"
#include "documents/builders/bericht.h"
#include "documents/builders/documentcommand.h"
#include "documents/builders/fotodokumentation.h"
#include "documents/builders/skizze.h"
#include "documents/builders/sources.h"
#include "documents/forms/berichtsvorlageform.h"
#include "documents/forms/drucken.h"
#include "masterdata/abscheiderdatenbankform.h"
#include "masterdata/auftraggebersqlform.h"
#include "utilities/einstellungenform.h"
#include "utilities/infoform.h"
#include "utilities/onlineupdateform.h"
#include "utilities/splashform.h"
#include "utilities/transfererstellenform.h"
#include "utilities/transferlesenform.h"

namespace app {

namespace {

template <class T, class... Args> std::unique_ptr<T> make(Args &&...args)
{
    return std::make_unique<T>(std::forward<Args>(args)...);
}

} // namespace

App::App(core::Ui &ui, StartOptions options)
    : m_ui(ui)
    , m_options(std::move(options))
{
    inspection::Inspection &state = m_inspection;
    // Built in the order their dependencies need; m_forms below keeps the start-up order.
    m_form1 = make<TForm1>(*this);
    m_form1->FormCreate();
    m_info = make<utilities::TInfoForm>(ui, state);
    m_form2 = make<utilities::TForm2>(ui, state, *m_info);
    m_ordnungspruefung = make<areas::TOrdnungspruefungForm>(ui, state);
    m_waschmittel = make<areas::TWaschmittelForm>(ui, state);
    const auto chooseFromCatalogue = [this](areas::AbscheiderDatenForm &target) {
        m_abscheiderDatenbank->chooseFor(target);
    };
    m_sf = make<areas::TSFForm>(ui, state);
    m_fa = make<areas::TFAForm>(ui, state, chooseFromCatalogue);
    m_kombianlage = make<areas::TKombianlageForm>(ui, state, chooseFromCatalogue);
    m_p = make<areas::TPForm>(ui, state);
    m_abscheideranlage = make<areas::TAbscheideranlageForm>(ui, state, *m_sf, *m_fa, *m_kombianlage, *m_p);
    m_bemessung2 = make<calc::TBemessung2Form>(ui, state);
    m_bemessung = make<calc::TBemessungForm>(ui, state, *m_form1, *m_bemessung2);
    m_wartung = make<areas::TWartungform>(ui, state);
    m_freierText = make<areas::TFreierTextForm>(ui, state);
    m_zustand = make<areas::TZustandForm>(ui, state, *m_abscheideranlage, *m_freierText);
    m_drucken = make<documents::TDrucken>(
        ui, state, [this](bool on) { m_form1->setAlsoSavePdf(on); },
        [this] {
            documents::builders::runDocumentCommand(sources(), [this](documents::WordSession &s) {
                documents::builders::SendennachMSWordnurBericht(sources(), s);
            });
        });
    m_berichtsVorlage = make<documents::TBerichtsVorlageBearbeitenForm>(ui, state);
    m_einstellungen = make<utilities::TEinstellungenForm>(
        ui, state, [this](const QStringList &templateNames, const QStringList &inspectors) {
            m_drucken->showChoices(templateNames, inspectors);
            m_berichtsVorlage->showTemplateNames(templateNames);
        });
    m_pdfAnzeige = make<areas::TPDFAnzeigeForm>(ui, state);
    m_prufProtokoll1 = make<areas::TPrufProtokoll1Form>(ui, state, *m_pdfAnzeige);
    m_prufProtokoll2 = make<areas::TPrufProtokoll2Form>(ui, state, *m_pdfAnzeige);
    m_dichtheit = make<areas::TDichtheitForm>(ui, state, *m_prufProtokoll1, *m_prufProtokoll2);
    m_groesser = make<areas::TGroesserForm>(ui, state);
    m_bilder = make<areas::TBilderForm>(ui, state, *m_groesser, [this] {
        documents::builders::runDocumentCommand(sources(), [this](documents::WordSession &s) {
            documents::builders::Fotodokumentation(sources(), s);
        });
    });
    m_faErweitert = make<calc::TFAErweitert>(ui, state);
    const auto printSketch = [this](calc::TBautechnik &form) {
        documents::builders::runDocumentCommand(sources(), [this, &form](documents::WordSession &s) {
            documents::builders::Skizze(sources(), form.record(), form.anlagenArt(), s);
        });
    };
    m_bautechnikSF = make<calc::TBautechnikSF>(ui, state, *m_faErweitert, printSketch);
    m_bautechnikFA = make<calc::TBautechnikFA>(ui, state, *m_faErweitert, printSketch, *m_abscheideranlage);
    m_bautechnErfassen = make<calc::TBautechnErfassen>(ui, state, *m_bautechnikSF, *m_bautechnikFA);
    m_transferErstellen = make<utilities::TTransfersdiskerstellenForm>(ui, state);
    m_transferLesen = make<utilities::TTransferdisklesenForm>(ui, state);
    m_anlagenGepr = make<areas::TAnlagenGepr>(ui, state);
    m_entwasserungsplan = make<areas::TEntwasserungsplanForm>(ui, state);
    m_onlineUpdate = make<utilities::TOnlineUpdateForm>(
        ui, state,
        utilities::TOnlineUpdateForm::MainWindow{
            [this](bool on) { m_form1->UpdateInstallieren1.setEnabled(on); },
            [this] { m_form1->Beenden1Click(); }});
    m_auftraggeberSQL = make<masterdata::TAuftraggeberSQLForm>(ui, state, *m_form1);
    m_abscheiderDatenbank =
        make<masterdata::TAbscheiderDatenbankForm>(ui, state, *m_fa, *m_kombianlage, *m_pdfAnzeige);

    m_forms = {m_form1.get(),
               m_form2.get(),
               m_ordnungspruefung.get(),
               m_waschmittel.get(),
               m_abscheideranlage.get(),
               m_sf.get(),
               m_fa.get(),
               m_kombianlage.get(),
               m_p.get(),
               m_bemessung.get(),
               m_info.get(),
               m_wartung.get(),
               m_zustand.get(),
               m_einstellungen.get(),
               m_dichtheit.get(),
               m_bilder.get(),
               m_groesser.get(),
               m_drucken.get(),
               m_bautechnikSF.get(),
               m_bautechnikFA.get(),
               m_bautechnErfassen.get(),
               m_faErweitert.get(),
               m_transferErstellen.get(),
               m_transferLesen.get(),
               m_anlagenGepr.get(),
               m_bemessung2.get(),
               m_freierText.get(),
               m_pdfAnzeige.get(),
               m_prufProtokoll1.get(),
               m_prufProtokoll2.get(),
               m_entwasserungsplan.get(),
               m_berichtsVorlage.get(),
               m_onlineUpdate.get(),
               m_auftraggeberSQL.get(),
               m_abscheiderDatenbank.get()};
    m_sources.reset(new documents::builders::Sources{ui,
                                                     state,
                                                     m_forms,
                                                     *m_form1,
                                                     *m_ordnungspruefung,
                                                     *m_waschmittel,
                                                     *m_abscheideranlage,
                                                     *m_sf,
                                                     *m_fa,
                                                     *m_kombianlage,
                                                     *m_p,
                                                     *m_wartung,
                                                     *m_zustand,
                                                     *m_dichtheit,
                                                     *m_bilder,
                                                     *m_entwasserungsplan,
                                                     *m_anlagenGepr,
                                                     *m_pdfAnzeige,
                                                     *m_bemessung,
                                                     *m_bemessung2,
                                                     *m_bautechnikSF,
                                                     *m_bautechnikFA,
                                                     *m_bautechnErfassen,
                                                     *m_einstellungen,
                                                     *m_drucken,
                                                     m_pdfConverter});
    project::markSaved(sources());
}

App::~App() = default;

core::Form *App::form(const QString &className) const
{
    return m_sources->form(className);
}

} // namespace app
