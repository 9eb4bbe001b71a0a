/*
 * Implements the main window's behaviour. The constructor fills the starting values, lets
 * connectHandlers tie each button-bar button and menu item to a handler, and then registers
 * paintOverview as the observer of the inspection's quick overview, so each overview change
 * repaints one label, button image, picture or menu entry. Most commands open another App window
 * modally and write a recovery copy afterwards, while report commands hand the project sources to
 * the document builders. The "zusätzlich als PDF speichern" setting lives in the inspection
 * context and is mirrored in this menu and the report dialog. Closing goes through canClose, which
 * removes the recovery copy once the user agrees.
 */
#include "app/form1.h"

#include "app/app.h"
#include "areas/abscheideranlageform.h"
#include "areas/anlagengepr.h"
#include "areas/bilderform.h"
#include "areas/dichtheitform.h"
#include "areas/entwaesserungsplanform.h"
#include "areas/faform.h"
#include "areas/kombianlageform.h"
#include "areas/ordnungspruefungform.h"
#include "areas/pform.h"
#include "areas/sfform.h"
#include "areas/wartungform.h"
#include "areas/waschmittelform.h"
#include "areas/zustandform.h"
#include "calc/forms/bautechnerfassen.h"
#include "calc/forms/bautechnikfa.h"
#include "calc/forms/bautechniksf.h"
#include "calc/forms/bemessungform.h"
#include "core/inifile.h"
#include "core/platform.h"
#include "core/settings.h"
#include "documents/builders/anlagen.h"
#include "documents/builders/bemessungsblatt.h"
#include "documents/builders/betriebstagebuch.h"
#include "documents/builders/documentcommand.h"
#include "documents/builders/fotodokumentation.h"
#include "documents/forms/berichtsvorlageform.h"
#include "documents/forms/drucken.h"
#include "documents/wordsession.h"
#include "masterdata/abscheiderdatenbankform.h"
#include "masterdata/auftraggebersqlform.h"
#include "project/autosave.h"
#include "project/projectloader.h"
#include "project/projectsave.h"
#include "project/projectstate.h"
#include "utilities/einstellungenform.h"
#include "utilities/infoform.h"
#include "utilities/onlineupdate.h"
#include "utilities/transfererstellenform.h"
#include "utilities/transferlesenform.h"

namespace app {

TForm1::TForm1(App &app)
    : areas::Projektkopf(app.ui(), app.inspection())
    , m_app(app)
{
    // The items come from the sizing form's application cases, so the index later passed to
    // showBusinessKind indexes that same list. The placeholder is the exact text
    // BemessungButtonClick compares against, so both strings must change together.
    BetreiberBetriebComboBox.setItems(calc::TBemessungForm::Anwendungsfaelle);
    BetreiberBetriebComboBox.setText(QStringLiteral("... bitte auswählen"));

    // Bar buttons are indexed 0 to 9 here, and paintOverview uses the same order for its Done
    // changes.
    core::Button *bar[] = {&sButton1, &sButton2, &sButton3, &sButton4, &sButton5,
                           &sButton6, &sButton7, &sButton8, &sButton9, &sButton10};
    // Buttons 1 to 9 start with images 0 to 8 and the tenth with DoneImage + 1 (10), so no button
    // starts with the done image. For example, i = 9 gives 10, not 9.
    for (int i = 0; i < 10; ++i)
        bar[i]->setImageIndex(i < DoneImage ? i : DoneImage + 1);

    // "Projekt Speichern" stays disabled until Laden1Click reports a project opened. The install
    // entry also starts disabled.
    Neu1.setEnabled(false);
    UpdateInstallieren1.setEnabled(false);
    connectHandlers();
    // From here on each overview change calls paintOverview. The observer captures this, so the
    // window must outlive the overview's use of it.
    inspection().overview.setObserver([this](const inspection::Overview::Change &c) { paintOverview(c); });
}

void TForm1::paintOverview(const inspection::Overview::Change &change)
{
    using Kind = inspection::Overview::Change::Kind;
    const inspection::Overview &overview = inspection().overview;
    switch (change.kind) {
    case Kind::Line: {
        // The label order follows the Overview::Line indices: index 0 paints Label2, 5 paints
        // Label15 and 12 paints Label32. A new or reordered line needs this list changed too.
        core::Label *lines[inspection::Overview::LineCount] = {
            &Label2,  &Label5,  &Label8,  &Label11, &Label14, &Label15, &Label18,
            &Label19, &Label22, &Label23, &Label24, &Label25, &Label32};
        core::Label &label = *lines[change.index];
        const inspection::Overview::LineState &line =
            overview.line(static_cast<inspection::Overview::Line>(change.index));
        label.setCaption(line.text);
        // Unchanged keeps whatever colour the label already has. Deficient paints it red, and any
        // other tone restores the normal text colour.
        if (line.tone != inspection::Overview::Tone::Unchanged)
            label.setColor(line.tone == inspection::Overview::Tone::Deficient ? core::Colors::Red
                                                                              : core::Colors::WindowText);
        break;
    }
    case Kind::Done: {
        core::Button *bar[inspection::Overview::AreaCount] = {&sButton1, &sButton2, &sButton3, &sButton4,
                                                              &sButton5, &sButton6, &sButton7, &sButton8,
                                                              &sButton9, &sButton10};
        // Index i marks area i done; for example, index 2 sets the done image on sButton3.
        bar[change.index]->setImageIndex(DoneImage);
        break;
    }
    case Kind::Thumbnail: Image1.setImage(overview.thumbnail().preview, overview.thumbnail().fullSize); break;
    // A photo document in the overview makes "Fotodokumentation erzeugen" usable. This switch only
    // ever enables the entry.
    case Kind::PhotoDocument: BilderBlatterstellen1.setEnabled(true); break;
    }
}

void TForm1::connectHandlers()
{
    // Wired after the initial values are set, so setting them runs no handler. The other windows
    // are created after this one, so each command looks its window up when it runs. The recovery
    // copy is written after the window has closed, since closing may have changed the project.
    const auto opens = [this](auto window) {
        // The member pointer is copied into the handler, so one opens(...) result can be assigned
        // to several controls, as the loops below do. Each run resolves the window on the current
        // App.
        return [this, window] {
            (app().*window)().showModal();
            project::autosave(app().sources());
        };
    };

    BetreiberBetriebComboBox.onChange = [this] { BetreiberBetriebComboBoxChange(); };
    Standortedit.onEnter = [this] { StandorteditEnter(); };
    Button3.onClick = [this] { Button3Click(); };
    Button4.onClick = [this] { Button4Click(); };
    Button5.onClick = [this] { Button5Click(); };
    // Button2 opens the same client-database window as the AuftraggeberDatenbank1 menu entry.
    Button2.onClick = opens(&App::auftraggeberSQL);
    TechnischePruefungCheckBox.onMouseDown = [this] { TechnischePruefungCheckBoxMouseDown(); };

    // Each loop gives a bar button and its menu entry one shared handler, so both routes behave
    // alike.
    for (core::Button *b :
         {static_cast<core::Button *>(&sButton1), static_cast<core::Button *>(&Ordnungsprfung1)})
        b->onClick = opens(&App::ordnungspruefung);
    for (core::Button *b :
         {static_cast<core::Button *>(&sButton2), static_cast<core::Button *>(&WartungEntsorgung1)})
        b->onClick = opens(&App::wartung);
    for (core::Button *b :
         {static_cast<core::Button *>(&sButton3), static_cast<core::Button *>(&Anschlussdaten1)})
        b->onClick = opens(&App::abscheideranlage);
    // Sizing goes through BemessungButtonClick rather than opens, so the operating-kind check runs
    // first. No recovery copy is written afterwards.
    for (core::Button *b : {static_cast<core::Button *>(&sButton4), static_cast<core::Button *>(&B1)})
        b->onClick = [this] { BemessungButtonClick(); };
    for (core::Button *b :
         {static_cast<core::Button *>(&sButton5), static_cast<core::Button *>(&BaulicherZustandderAnlage1)})
        b->onClick = opens(&App::zustand);
    for (core::Button *b :
         {static_cast<core::Button *>(&sButton6), static_cast<core::Button *>(&DichtheitderAnlage1)})
        b->onClick = opens(&App::dichtheit);
    // sButton7 ("Skizze") has no menu twin. Its handler prepares the capture window before showing
    // it.
    sButton7.onClick = [this] { WasserverlustButtonClick(); };
    for (core::Button *b :
         {static_cast<core::Button *>(&sButton8), static_cast<core::Button *>(&Fotodokumentation1)})
        b->onClick = opens(&App::bilder);
    for (core::Button *b :
         {static_cast<core::Button *>(&sButton9), static_cast<core::Button *>(&Entwsserungsplan1)})
        b->onClick = opens(&App::entwasserungsplan);
    sButton10.onClick = opens(&App::waschmittel);
    // The protocol entries run the tightness window's protocol buttons.
    const std::pair<core::MenuItem *, void (areas::TDichtheitForm::*)()> protocols[] = {
        {&KompaktanlageodergemeinsamePrfung1, &areas::TDichtheitForm::Button4Click},
        {&Kompaktanlage3, &areas::TDichtheitForm::Button4Click},
        {&Schlammfang2, &areas::TDichtheitForm::Button1Click},
        {&Schlammfang8, &areas::TDichtheitForm::Button1Click},
        {&LFAKlasseII2, &areas::TDichtheitForm::Button2Click},
        {&LFAKlasseII5, &areas::TDichtheitForm::Button2Click},
        {&Zulaufleitungen1, &areas::TDichtheitForm::Button5Click},
        {&Zulaufleitungen3, &areas::TDichtheitForm::Button5Click},
        {&Probenahmeschacht3, &areas::TDichtheitForm::Button6Click},
        {&Probenahmeschacht7, &areas::TDichtheitForm::Button6Click},
        {&Ablaufleitungen1, &areas::TDichtheitForm::Button7Click},
        {&Ablaufleitungen3, &areas::TDichtheitForm::Button7Click},
    };
    // Each protocol has two entries, one under Prüfprotokolle and one under DP-Protokolle, and
    // both call the same tightness-window handler through a member pointer.
    for (const auto &protocol : protocols)
        protocol.first->onClick = [this, handler = protocol.second] { (app().dichtheit().*handler)(); };

    AuftraggeberDatenbank1.onClick = opens(&App::auftraggeberSQL);
    ransferdiskerstellen1.onClick = [this] { ransferdiskerstellen1Click(); };
    ransferdisklesen1.onClick = opens(&App::transferLesen);
    Beenden1.onClick = [this] { Beenden1Click(); };
    KompaktanlageDaten1.onClick = opens(&App::kombianlage);
    SchlammfangDaten1.onClick = opens(&App::sf);
    LFAKlasseIIDaten1.onClick = opens(&App::fa);
    Probenahmeschacht1.onClick = opens(&App::p);
    SchlammfangDatenerfassen1.onClick = opens(&App::bautechnikSF);
    LFAKlasseIIDatenerfassen1.onClick = opens(&App::bautechnikFA);
    // The Kompaktanlage entry opens the same window as the Fettabscheider entry.
    KompaktanlageDatenerfassen1.onClick = opens(&App::bautechnikFA);
    // Both database entries call showFromMenu instead of showModal and write no recovery copy.
    AbscheiderDatenbank2.onClick = [this] { app().abscheiderDatenbank().showFromMenu(); };
    AbscheiderDatenbank1.onClick = [this] { app().abscheiderDatenbank().showFromMenu(); };
    Programmeinstellungen1.onClick = opens(&App::einstellungen);
    Berichtsvorlagenbearbeiten1.onClick = opens(&App::berichtsVorlage);
    Hilfe2.onClick = [this] { Hilfe2Click(); };
    Info1.onClick = opens(&App::info);
    Drucken1.onClick = [this] { Drucken1Click(); };
    OnlinenachUpdatesuchen1.onClick = [this] {
        utilities::onlineupdate::checkOnDemand(app().onlineUpdate());
    };
    UpdateInstallieren1.onClick = [this] { utilities::onlineupdate::installLater(app().onlineUpdate()); };
    Druckereinrichten1.onClick = [this] { Druckereinrichten1Click(); };
    Betriebstagebucherzeugen1.onClick = [this] { Betriebstagebucherzeugen1Click(); };
    // These entries run the capture windows' button handler directly, without showing those
    // windows.
    AbscheiderSkizzeerstellen1.onClick = [this] { app().bautechnikFA().JvXPButton1Click(); };
    SchlammfangSkizzeerstellen1.onClick = [this] { app().bautechnikSF().JvXPButton1Click(); };
    // PDFExport3 is captioned "MS Word Export" and so runs the Word export.
    for (core::MenuItem *item : {&MSWordExport1, &PDFExport3})
        item->onClick = [this] { MSWordExport1Click(); };
    for (core::MenuItem *item : {&PDFExport1, &PDFExport4})
        item->onClick = [this] { PDFExport1Click(); };
    for (core::MenuItem *item : {&MSWordExport2, &MSWordExport3})
        item->onClick = [this] { MSWordExport2Click(); };
    for (core::MenuItem *item : {&PDFExport2, &PDFExport5})
        item->onClick = [this] { PDFExport2Click(); };
    Laden1.onClick = [this] { Laden1Click(); };
    // "Projekt Speichern" passes true and "Speichern unter..." passes false to the same save
    // routine.
    Neu1.onClick = [this] { project::Speichern1Click(app().sources(), true); };
    Speichern1.onClick = [this] { project::Speichern1Click(app().sources(), false); };
    BilderBlatterstellen1.onClick = [this] { BilderBlatterstellen1Click(); };
    // The checked state read after the click is taken as the new value.
    ZusaetzlichPDF1.onClick = [this] { setAlsoSavePdf(ZusaetzlichPDF1.checked()); };
}

void TForm1::Druckereinrichten1Click()
{
    // Entry captioned "Bemessung Datenblatt erzeugen": runs the Bemessungsenden document command
    // on the project sources.
    documents::builders::runDocumentCommand(app().sources(), documents::builders::Bemessungsenden);
}

void TForm1::Betriebstagebucherzeugen1Click()
{
    documents::builders::runDocumentCommand(app().sources(), documents::builders::Betriebstagebuch);
}

void TForm1::MSWordExport1Click()
{
    // The Word session lives only for this handler. It is opened on the output folder before the
    // export and ends when the function returns.
    documents::WordSession session(ui(), documents::builders::outputFolder());
    documents::builders::AnlageWordExport(app().sources(), documents::builders::Anlage::Bewertungshilfe,
                                          session);
}

void TForm1::PDFExport1Click()
{
    // The PDF route needs no Word session.
    documents::builders::AnlagePdfExport(app().sources(), documents::builders::Anlage::Bewertungshilfe);
}

void TForm1::MSWordExport2Click()
{
    documents::WordSession session(ui(), documents::builders::outputFolder());
    documents::builders::AnlageWordExport(app().sources(), documents::builders::Anlage::Massnahmenliste,
                                          session);
}

void TForm1::PDFExport2Click()
{
    documents::builders::AnlagePdfExport(app().sources(), documents::builders::Anlage::Massnahmenliste);
}

void TForm1::BilderBlatterstellen1Click()
{
    documents::builders::runDocumentCommand(app().sources(), documents::builders::Fotodokumentation);
}

void TForm1::setAlsoSavePdf(bool on)
{
    inspection::Context &ctx = inspection().context;
    // An unchanged value returns at once, so repeating a choice writes no file and shows no
    // warning.
    if (on == ctx.AlsoSavePdf)
        return;
    ctx.AlsoSavePdf = on;
    // Memory and both displays change before the write. A failed write only warns and leaves the
    // new value in effect.
    showAlsoSavePdf();
    // The file name is appended directly to the settings folder, with no separator added here.
    core::IniFile user(ctx.SettingsFolder + core::settings::UserFileName);
    const core::WriteResult written =
        user.write(QStringLiteral("Einstellungen"), QStringLiteral("ZusaetzlichPDF"),
                   on ? QStringLiteral("1") : QStringLiteral("0"));
    if (!written.ok)
        ui().message(written.error, {}, core::MessageKind::Warning);
}

void TForm1::showAlsoSavePdf()
{
    const bool on = inspection().context.AlsoSavePdf;
    ZusaetzlichPDF1.setChecked(on);
    app().drucken().PdfCheckBox.setChecked(on);
}

void TForm1::Drucken1Click()
{
    const inspection::Assessments &as = inspection().assessments;
    // The highest Frist is taken over six area assessments plus both Waschmittel entries.
    const int highest =
        std::max({inspection::highestFrist(as.Ordnungspruefung), inspection::highestFrist(as.Wartung),
                  inspection::highestFrist(as.Abscheideranlage), inspection::highestFrist(as.Bemessung),
                  inspection::highestFrist(as.Dichtheit), inspection::highestFrist(as.Bemessungsfragen),
                  as.Waschmittel[0].Frist, as.Waschmittel[1].Frist});
    // Maps Frist 0..4 to deadline indices 0, 2, 4, 5, 6. For example, a highest Frist of 3 selects
    // index 5. A value outside 0..4, such as -1, leaves the box's current choice.
    static constexpr int proposal[] = {0, 2, 4, 5, 6};
    if (highest >= 0 && highest <= 4)
        app().drucken().BefristungComboBox.setIndex(proposal[highest]);
    app().drucken().showModal();
}

void TForm1::FormResize(int width)
{
    m_width = width;
    // Centres the panels. For a width of 1000, w is 500, the four panels start at 300 and
    // VorschriftPanel starts at 458.
    const int w = width / 2;
    for (core::Panel *panel : {&PruefanlassPanel, &StandortPanel, &PruefauftragPanel, &BetriebPanel})
        panel->setLeft(w - 200);
    VorschriftPanel.setLeft(w - 42);
}

bool TForm1::canClose()
{
    // When the context says so, no question is asked and the recovery copy stays.
    if (inspection().context.CloseWithoutAsking)
        return true;
    // Unsaved changes get the save question instead of the plain one, so the user answers once.
    const bool close =
        project::isModified(app().sources())
            ? project::confirmDiscard(app().sources())
            : ui().question(QStringLiteral("Wollen sie das Programm beenden?"),
                            QStringLiteral("Haben Sie das Projekt gespeichert?"), core::Buttons::YesNo,
                            core::MessageKind::Confirmation) == core::Answer::Yes;
    // The recovery copy is removed only once closing is agreed, so a cancelled close keeps it.
    if (close)
        project::removeRecovery(app().sources());
    return close;
}

void TForm1::Beenden1Click()
{
    if (!canClose())
        return;
    // The flag is set before the observer runs, so the observer already sees closeRequested() as
    // true.
    m_closeRequested = true;
    if (m_closeRequestObserver)
        m_closeRequestObserver();
}

void TForm1::BetreiberBetriebComboBoxChange()
{
    app().bemessung().showBusinessKind(BetreiberBetriebComboBox.index());
}

void TForm1::BemessungButtonClick()
{
    // Until a kind is picked the box still shows the constructor's placeholder. In that case the
    // sizing window stays closed and the list drops down instead.
    if (BetreiberBetriebComboBox.text() == u"... bitte auswählen") {
        ui().message(QStringLiteral("Bitte wählen Sie noch die art des Betriebes aus"));
        BetreiberBetriebComboBox.dropDown();
        return;
    }
    app().bemessung().showModal();
}

void TForm1::WasserverlustButtonClick()
{
    areas::TAbscheideranlageForm &config = app().abscheideranlage();
    calc::TBautechnErfassen &capture = app().bautechnErfassen();
    // Without a chosen arrangement the capture window is not shown, and the configuration window
    // opens instead.
    if (!config.isArrangementChosen()) {
        ui().message(QStringLiteral("Bitte geben Sie erst an, wie die Anlage ausgestattet ist!"));
        config.showModal();
        return;
    }
    // Index 0 hides the first nav button and moves the second to 112. Any other index leaves the
    // first button's visibility alone and moves the second to 208.
    if (config.KombianlageRadioGroup.index() == 0) {
        capture.JvNavPanelButton1.setVisible(false);
        capture.JvNavPanelButton2.setCaption(QStringLiteral("Kombianlage Daten erfassen / ändern"));
        capture.JvNavPanelButton2.setLeft(112);
    } else {
        capture.JvNavPanelButton2.setCaption(QStringLiteral("Abscheider Daten erfassen / ändern"));
        capture.JvNavPanelButton2.setLeft(208);
    }
    // This runs after the step above, so Schlammfang index 0 shows the first button even when
    // Kombianlage index 0 hid it. Indices other than 0 and 1 leave it as it was.
    if (config.SchlammfangRadioGroup.index() == 0)
        capture.JvNavPanelButton1.setVisible(true);
    else if (config.SchlammfangRadioGroup.index() == 1)
        capture.JvNavPanelButton1.setVisible(false);
    capture.showModal();
}

void TForm1::Laden1Click()
{
    // A successful open enables "Projekt Speichern".
    if (project::Laden1Click(app().sources()))
        Neu1.setEnabled(true);
}

void TForm1::Button3Click()
{
    // Button3, Button4 and Button5 each create a record through the client-database window without
    // showing it.
    app().auftraggeberSQL().Datensatzerstellen();
}

void TForm1::Button4Click()
{
    app().auftraggeberSQL().BetreiberDatensatzerstellen();
}

void TForm1::Button5Click()
{
    app().auftraggeberSQL().StandortDAtensatzerstellen();
}

void TForm1::TechnischePruefungCheckBoxMouseDown()
{
    // Only a click on an unchecked box acts: it checks the box itself and opens the plant-check
    // window. A click on a checked box does nothing here.
    if (TechnischePruefungCheckBox.checked())
        return;
    TechnischePruefungCheckBox.setChecked(true);
    app().anlagenGepr().showModal();
}

void TForm1::ransferdiskerstellen1Click()
{
    // The file fields are cleared first, so the window opens without names from an earlier run.
    for (core::TextField *field : app().transferErstellen().fileFields())
        field->setText(QString());
    app().transferErstellen().showModal();
}

void TForm1::Hilfe2Click()
{
    const QString help = core::platform::joinPath(inspection().context.ProgramFolder,
                                                  QStringLiteral("Sepiro_4040_Hilfe.html"));
    // The warning includes the full path that failed to open.
    if (!ui().openWithDefaultApplication(help))
        ui().message(QStringLiteral("Die Hilfe kann nicht geöffnet werden: ") + help, {},
                     core::MessageKind::Warning);
}

} // namespace app
