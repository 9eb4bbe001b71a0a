/*
 * Builds and owns every window of the program. `add` puts each window on the heap and keeps it in
 * `m_owned`. Each window gets the shared inspection, references to the windows it depends on, and
 * lambdas for calls that need the `App` or later windows. The constructor then fixes the lookup
 * list `m_forms` and builds `Sources` over those windows. All named accessors find their window by
 * scanning `m_forms` with `dynamic_cast`.
 */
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

// `std::make_unique` puts the window on the heap. The returned reference therefore stays valid
// when `m_owned` grows, because the vector moves pointers, not windows.
template <class T, class... Args> T &App::add(Args &&...args)
{
    auto window = std::make_unique<T>(std::forward<Args>(args)...);
    T &added = *window;
    m_owned.push_back(std::move(window));
    return added;
}

// `m_inspection` and `m_pdfConverter` are members, so they are ready before the first window is
// created. `m_forms` stays empty until the list below, so any `window<T>()` call made during this
// constructor hits `qFatal`.
App::App(core::Ui &ui, StartOptions options)
    : m_ui(ui)
    , m_options(std::move(options))
{
    inspection::Inspection &state = m_inspection;
    // Built in the order their dependencies need; m_forms below keeps the start-up order.
    TForm1 &form1 = add<TForm1>(*this);
    // This runs immediately, while no other window exists yet and `m_forms` is still empty.
    form1.FormCreate();
    auto &info = add<utilities::TInfoForm>(ui, state);
    auto &form2 = add<utilities::TForm2>(ui, state, info);
    auto &ordnungspruefung = add<areas::TOrdnungspruefungForm>(ui, state);
    auto &waschmittel = add<areas::TWaschmittelForm>(ui, state);
    // The catalogue window is made last, so this lambda looks it up through the `App` each time it
    // is called instead of holding a reference. It works only after the constructor has finished.
    const auto chooseFromCatalogue = [this](areas::AbscheiderDatenForm &target) {
        abscheiderDatenbank().chooseFor(target);
    };
    auto &sf = add<areas::TSFForm>(ui, state);
    auto &fa = add<areas::TFAForm>(ui, state, chooseFromCatalogue);
    auto &kombianlage = add<areas::TKombianlageForm>(ui, state, chooseFromCatalogue);
    auto &p = add<areas::TPForm>(ui, state);
    // This window takes references to `sf`, `fa`, `kombianlage` and `p`, so those must be created
    // before it.
    auto &abscheideranlage = add<areas::TAbscheideranlageForm>(ui, state, sf, fa, kombianlage, p);
    auto &bemessung2 = add<calc::TBemessung2Form>(ui, state);
    auto &bemessung = add<calc::TBemessungForm>(ui, state, form1, bemessung2);
    auto &wartung = add<areas::TWartungform>(ui, state);
    auto &freierText = add<areas::TFreierTextForm>(ui, state);
    auto &zustand = add<areas::TZustandForm>(ui, state, abscheideranlage, freierText);
    // The first callback lets the print dialog switch the main window's PDF setting. The second
    // runs the report-only document command through `sources()`, which exists only once the
    // constructor has finished.
    auto &drucken = add<documents::TDrucken>(
        ui, state, [&form1](bool on) { form1.setAlsoSavePdf(on); },
        [this] {
            documents::builders::runDocumentCommand(sources(),
                                                    documents::builders::SendennachMSWordnurBericht);
        });
    auto &berichtsVorlage = add<documents::TBerichtsVorlageBearbeitenForm>(ui, state);
    // Passes new template and inspector lists to the print dialog and template names to the
    // template editor; both are created above.
    auto &einstellungen = add<utilities::TEinstellungenForm>(
        ui, state,
        [&drucken, &berichtsVorlage](const QStringList &templateNames, const QStringList &inspectors) {
            drucken.showChoices(templateNames, inspectors);
            berichtsVorlage.showTemplateNames(templateNames);
        });
    auto &pdfAnzeige = add<areas::TPDFAnzeigeForm>(ui, state);
    auto &prufProtokoll1 = add<areas::TPrufProtokoll1Form>(ui, state, pdfAnzeige);
    auto &prufProtokoll2 = add<areas::TPrufProtokoll2Form>(ui, state, pdfAnzeige);
    auto &dichtheit = add<areas::TDichtheitForm>(ui, state, prufProtokoll1, prufProtokoll2);
    auto &groesser = add<areas::TGroesserForm>(ui, state);
    // `bilder` gets `groesser` and a callback that runs the photo documentation command.
    auto &bilder = add<areas::TBilderForm>(ui, state, groesser, [this] {
        documents::builders::runDocumentCommand(sources(), documents::builders::Fotodokumentation);
    });
    auto &faErweitert = add<calc::TFAErweitert>(ui, state);
    // The sketch command receives the calculation window to print. It reads `record()` and
    // `anlagenArt()` when the builder runs, not when the command is set up.
    const auto printSketch = [this](calc::TBautechnik &form) {
        documents::builders::runDocumentCommand(
            sources(), [&form](const documents::builders::Sources &src, documents::WordSession &s) {
                documents::builders::Skizze(src, form.record(), form.anlagenArt(), s);
            });
    };
    auto &bautechnikSF = add<calc::TBautechnikSF>(ui, state, faErweitert, printSketch);
    auto &bautechnikFA = add<calc::TBautechnikFA>(ui, state, faErweitert, printSketch, abscheideranlage);
    auto &bautechnErfassen = add<calc::TBautechnErfassen>(ui, state, bautechnikSF, bautechnikFA);
    auto &transferErstellen = add<utilities::TTransfersdiskerstellenForm>(ui, state);
    auto &transferLesen = add<utilities::TTransferdisklesenForm>(ui, state);
    auto &anlagenGepr = add<areas::TAnlagenGepr>(ui, state);
    auto &entwasserungsplan = add<areas::TEntwasserungsplanForm>(ui, state);
    // The update window only enables or disables the main window's install item and calls its quit
    // handler. It gets these two calls as lambdas rather than the window itself.
    auto &onlineUpdate =
        add<utilities::TOnlineUpdateForm>(ui, state,
                                          utilities::TOnlineUpdateForm::MainWindow{
                                              [&form1](bool on) { form1.UpdateInstallieren1.setEnabled(on); },
                                              [&form1] { form1.Beenden1Click(); }});
    auto &auftraggeberSQL = add<masterdata::TAuftraggeberSQLForm>(ui, state, form1);
    // This is created last, after `fa`, `kombianlage` and `pdfAnzeige`, which it refers to.
    auto &abscheiderDatenbank =
        add<masterdata::TAbscheiderDatenbankForm>(ui, state, fa, kombianlage, pdfAnzeige);

    // This order differs from the creation order. It is what `forms()` returns, what `Sources`
    // gets, and what `window<T>()` scans from the front.
    m_forms = {&form1,
               &form2,
               &ordnungspruefung,
               &waschmittel,
               &abscheideranlage,
               &sf,
               &fa,
               &kombianlage,
               &p,
               &bemessung,
               &info,
               &wartung,
               &zustand,
               &einstellungen,
               &dichtheit,
               &bilder,
               &groesser,
               &drucken,
               &bautechnikSF,
               &bautechnikFA,
               &bautechnErfassen,
               &faErweitert,
               &transferErstellen,
               &transferLesen,
               &anlagenGepr,
               &bemessung2,
               &freierText,
               &pdfAnzeige,
               &prufProtokoll1,
               &prufProtokoll2,
               &entwasserungsplan,
               &berichtsVorlage,
               &onlineUpdate,
               &auftraggeberSQL,
               &abscheiderDatenbank};
    // `Sources` is built last because it takes the finished window list and many individual
    // windows. `sources()` may be used only after this line.
    m_sources.reset(new documents::builders::Sources{ui,
                                                     state,
                                                     m_forms,
                                                     form1,
                                                     ordnungspruefung,
                                                     waschmittel,
                                                     abscheideranlage,
                                                     sf,
                                                     fa,
                                                     kombianlage,
                                                     p,
                                                     wartung,
                                                     zustand,
                                                     dichtheit,
                                                     bilder,
                                                     entwasserungsplan,
                                                     anlagenGepr,
                                                     pdfAnzeige,
                                                     bemessung,
                                                     bemessung2,
                                                     bautechnikSF,
                                                     bautechnikFA,
                                                     bautechnErfassen,
                                                     einstellungen,
                                                     drucken,
                                                     m_pdfConverter});
    // This runs last, once `Sources` is complete.
    project::markSaved(sources());
}

// The elements of `std::vector` are not promised to be destroyed back to front, so the loop sets
// that order. The body runs before any member is destroyed, so every window is gone before
// `m_sources` and `m_inspection` are.
App::~App()
{
    // The windows refer to each other; the later ones go first, as they were made last.
    while (!m_owned.empty())
        m_owned.pop_back();
}

// The lookup by class name is handed to `Sources`, which holds the same window list.
core::Form *App::form(const QString &className) const
{
    return m_sources->form(className);
}

// Each accessor below is a linear `dynamic_cast` scan of `m_forms` through `window<T>()`. It
// aborts with `qFatal` if no window matches, for example before `m_forms` is filled.
TForm1 &App::form1() const
{
    return window<TForm1>();
}

utilities::TForm2 &App::form2() const
{
    return window<utilities::TForm2>();
}

areas::TOrdnungspruefungForm &App::ordnungspruefung() const
{
    return window<areas::TOrdnungspruefungForm>();
}

areas::TWaschmittelForm &App::waschmittel() const
{
    return window<areas::TWaschmittelForm>();
}

areas::TAbscheideranlageForm &App::abscheideranlage() const
{
    return window<areas::TAbscheideranlageForm>();
}

areas::TSFForm &App::sf() const
{
    return window<areas::TSFForm>();
}

areas::TFAForm &App::fa() const
{
    return window<areas::TFAForm>();
}

areas::TKombianlageForm &App::kombianlage() const
{
    return window<areas::TKombianlageForm>();
}

areas::TPForm &App::p() const
{
    return window<areas::TPForm>();
}

calc::TBemessungForm &App::bemessung() const
{
    return window<calc::TBemessungForm>();
}

utilities::TInfoForm &App::info() const
{
    return window<utilities::TInfoForm>();
}

areas::TWartungform &App::wartung() const
{
    return window<areas::TWartungform>();
}

areas::TZustandForm &App::zustand() const
{
    return window<areas::TZustandForm>();
}

utilities::TEinstellungenForm &App::einstellungen() const
{
    return window<utilities::TEinstellungenForm>();
}

areas::TDichtheitForm &App::dichtheit() const
{
    return window<areas::TDichtheitForm>();
}

areas::TBilderForm &App::bilder() const
{
    return window<areas::TBilderForm>();
}

areas::TGroesserForm &App::groesser() const
{
    return window<areas::TGroesserForm>();
}

documents::TDrucken &App::drucken() const
{
    return window<documents::TDrucken>();
}

calc::TBautechnikSF &App::bautechnikSF() const
{
    return window<calc::TBautechnikSF>();
}

calc::TBautechnikFA &App::bautechnikFA() const
{
    return window<calc::TBautechnikFA>();
}

calc::TBautechnErfassen &App::bautechnErfassen() const
{
    return window<calc::TBautechnErfassen>();
}

calc::TFAErweitert &App::faErweitert() const
{
    return window<calc::TFAErweitert>();
}

utilities::TTransfersdiskerstellenForm &App::transferErstellen() const
{
    return window<utilities::TTransfersdiskerstellenForm>();
}

utilities::TTransferdisklesenForm &App::transferLesen() const
{
    return window<utilities::TTransferdisklesenForm>();
}

areas::TAnlagenGepr &App::anlagenGepr() const
{
    return window<areas::TAnlagenGepr>();
}

calc::TBemessung2Form &App::bemessung2() const
{
    return window<calc::TBemessung2Form>();
}

areas::TFreierTextForm &App::freierText() const
{
    return window<areas::TFreierTextForm>();
}

areas::TPDFAnzeigeForm &App::pdfAnzeige() const
{
    return window<areas::TPDFAnzeigeForm>();
}

areas::TPrufProtokoll1Form &App::prufProtokoll1() const
{
    return window<areas::TPrufProtokoll1Form>();
}

areas::TPrufProtokoll2Form &App::prufProtokoll2() const
{
    return window<areas::TPrufProtokoll2Form>();
}

areas::TEntwasserungsplanForm &App::entwasserungsplan() const
{
    return window<areas::TEntwasserungsplanForm>();
}

documents::TBerichtsVorlageBearbeitenForm &App::berichtsVorlage() const
{
    return window<documents::TBerichtsVorlageBearbeitenForm>();
}

utilities::TOnlineUpdateForm &App::onlineUpdate() const
{
    return window<utilities::TOnlineUpdateForm>();
}

masterdata::TAuftraggeberSQLForm &App::auftraggeberSQL() const
{
    return window<masterdata::TAuftraggeberSQLForm>();
}

masterdata::TAbscheiderDatenbankForm &App::abscheiderDatenbank() const
{
    return window<masterdata::TAbscheiderDatenbankForm>();
}

} // namespace app
