#include "app/app.h"
#include "project/projectstate.h"

#include "app/anlagengepr.h"
#include "app/form1.h"
#include "areas/abscheideranlageform.h"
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
#include "core/formats.h"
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

template <class T, class... Hooks> std::unique_ptr<T> App::create(Hooks &&...hooks)
{
    auto form = std::make_unique<T>(*this, std::forward<Hooks>(hooks)...);
    m_forms.push_back(form.get());
    return form;
}

App::App(core::Ui &ui, StartOptions options)
    : m_ui(ui)
    , m_options(std::move(options))
{
    m_form1 = create<TForm1>();
    m_form1->FormCreate();
    m_form2 = create<TForm2>();
    m_ordnungspruefung = create<TOrdnungspruefungForm>();
    m_waschmittel = create<TWaschmittelForm>();
    m_abscheideranlage = create<TAbscheideranlageForm>();
    m_sf = create<TSFForm>();
    m_fa = create<TFAForm>();
    m_kombianlage = create<TKombianlageForm>();
    m_p = create<TPForm>();
    m_bemessung = create<TBemessungForm>();
    m_info = create<TInfoForm>();
    m_wartung = create<TWartungform>();
    m_zustand = create<TZustandForm>();
    m_einstellungen = create<TEinstellungenForm>();
    m_dichtheit = create<TDichtheitForm>();
    m_bilder = create<TBilderForm>();
    m_groesser = create<TGroesserForm>();
    m_drucken = create<TDrucken>([this](bool on) { m_form1->setAlsoSavePdf(on); });
    m_bautechnikSF = create<TBautechnikSF>();
    m_bautechnikFA = create<TBautechnikFA>();
    m_bautechnErfassen = create<TBautechnErfassen>();
    m_faErweitert = create<TFAErweitert>();
    m_transferErstellen = create<TTransfersdiskerstellenForm>();
    m_transferLesen = create<TTransferdisklesenForm>();
    m_anlagenGepr = create<TAnlagenGepr>();
    m_bemessung2 = create<TBemessung2Form>();
    m_freierText = create<TFreierTextForm>();
    m_pdfAnzeige = create<TPDFAnzeigeForm>();
    m_prufProtokoll1 = create<TPrufProtokoll1Form>();
    m_prufProtokoll2 = create<TPrufProtokoll2Form>();
    m_entwasserungsplan = create<TEntwasserungsplanForm>();
    m_berichtsVorlage = create<TBerichtsVorlageBearbeitenForm>();
    m_onlineUpdate = create<TOnlineUpdateForm>(
        TOnlineUpdateForm::MainWindow{[this](bool on) { m_form1->UpdateInstallieren1.setEnabled(on); },
                                      [this] { m_form1->Beenden1Click(); }});
    m_auftraggeberSQL = create<TAuftraggeberSQLForm>();
    m_abscheiderDatenbank = create<TAbscheiderDatenbankForm>();
    project::markSaved(*this);
}

App::~App() = default;

areas::Projektkopf &App::kopf() const
{
    return *m_form1;
}

core::Form *App::form(const QString &className) const
{
    for (core::Form *f : m_forms) {
        if (f->className() == className)
            return f;
    }
    return nullptr;
}

} // namespace app
