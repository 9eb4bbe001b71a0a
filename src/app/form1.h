/*
 * Declares the main window, derived from the project header, as a single object whose widgets are
 * value members: the quick-overview labels, the ten-button bar and a menu tree. Each widget is
 * built with this window, an object name and a caption, and menu items also take their parent
 * item, so the declarations fix the tree. Members are constructed in declaration order, so every
 * parent is declared before its children. form1.cpp wires the widgets to the public handlers and
 * paints overview changes, FormShow runs the private start-up steps in their stated order, and
 * closing goes through canClose plus the close-request flag and observer.
 */
#pragma once

#include "areas/projektkopf.h"

#include <optional>

namespace app {

// Only a reference to App is held, so the full definition is needed only where handlers call into
// it.
class App;

// The main window: project header, quick overview, button bar and menu.
class TForm1 : public areas::Projektkopf {
public:
    // Keeps a reference to the App, which must outlive the window. All other windows are reached
    // through it when a handler runs.
    explicit TForm1(App &app);
    // The method is const yet returns a mutable App, so const code can still open and change other
    // windows.
    App &app() const { return m_app; }

    // Image index a bar button shows once its area is done. The constructor gives the buttons
    // images 0 to 8 and 10, keeping 9 for this marker, so changing the value also changes that
    // start-up assignment.
    static constexpr int DoneImage = 9;

    // Project thumbnail. paintOverview sets its preview and full-size images on each Thumbnail
    // change.
    core::Image Image1{this, QStringLiteral("Image1")};

    // ---- Quick overview
    core::Label UebersichtTitel{this, QStringLiteral("UebersichtTitel"),
                                QStringLiteral("Projekt Schnellübersicht  ")};
    // Fixed captions like this one are never repainted. The value labels declared after each
    // caption are the ones paintOverview updates.
    core::Label Label1{this, QStringLiteral("Label1"), QStringLiteral("Ordnungsprüfung")};
    core::Label Label2{this, QStringLiteral("Label2"), inspection::Overview::notYetEntered()};
    core::Label Label4{this, QStringLiteral("Label4"), QStringLiteral("Wasch- und Reinigungsmittel")};
    core::Label Label5{this, QStringLiteral("Label5"), inspection::Overview::notYetEntered()};
    core::Label Label7{this, QStringLiteral("Label7"), QStringLiteral("Anwendungsbegrenzung")};
    core::Label Label8{this, QStringLiteral("Label8"), inspection::Overview::notYetEntered()};
    core::Label Label10{this, QStringLiteral("Label10"), QStringLiteral("Wartung und Entsorgung")};
    core::Label Label11{this, QStringLiteral("Label11"), inspection::Overview::notYetEntered()};
    core::Label Label13{this, QStringLiteral("Label13"), QStringLiteral("Art der Abscheideranlage")};
    core::Label Label14{this, QStringLiteral("Label14"), inspection::Overview::notYetEntered()};
    core::Label Label15{this, QStringLiteral("Label15"), inspection::Overview::notYetEntered()};
    core::Label Label17{this, QStringLiteral("Label17"), QStringLiteral("Bemessung der Anlage")};
    core::Label Label18{this, QStringLiteral("Label18"), inspection::Overview::notYetEntered()};
    core::Label Label19{this, QStringLiteral("Label19"), inspection::Overview::notYetEntered()};
    core::Label Label21{this, QStringLiteral("Label21"), QStringLiteral("Baulicher Zustand der Anlage")};
    core::Label Label22{this, QStringLiteral("Label22"), inspection::Overview::notYetEntered()};
    core::Label Label23{this, QStringLiteral("Label23"), inspection::Overview::notYetEntered()};
    core::Label Label24{this, QStringLiteral("Label24"), inspection::Overview::notYetEntered()};
    core::Label Label25{this, QStringLiteral("Label25"), inspection::Overview::notYetEntered()};
    core::Label Label31{this, QStringLiteral("Label31"), QStringLiteral("Dichtheit der Anlage")};
    core::Label Label32{this, QStringLiteral("Label32"), inspection::Overview::notYetEntered()};

    // ---- Button bar
    core::Button sButton1{this, QStringLiteral("sButton1"), QStringLiteral("Ordnungsprüfung       ")};
    // Together with sButton1, the ten bar buttons are Done indices 0 to 9 in declaration order.
    // All but sButton7 and sButton10 share their handler with a menu entry.
    core::Button sButton2{this, QStringLiteral("sButton2"), QStringLiteral("Wartung        ")};
    core::Button sButton3{this, QStringLiteral("sButton3"), QStringLiteral("Anlagendaten      ")};
    core::Button sButton4{this, QStringLiteral("sButton4"), QStringLiteral("Bemessung     ")};
    core::Button sButton5{this, QStringLiteral("sButton5"), QStringLiteral("Zustand     ")};
    core::Button sButton6{this, QStringLiteral("sButton6"), QStringLiteral("Dichtheit       ")};
    // "Skizze" runs WasserverlustButtonClick, which arranges the capture window by the plant
    // configuration.
    core::Button sButton7{this, QStringLiteral("sButton7"), QStringLiteral("Skizze    ")};
    core::Button sButton8{this, QStringLiteral("sButton8"), QStringLiteral("Fotos    ")};
    core::Button sButton9{this, QStringLiteral("sButton9"), QStringLiteral("Plan      ")};
    // The only way in from the main window to the cleaning-agent window.
    core::Button sButton10{this, QStringLiteral("sButton10"), QStringLiteral("Reinigungsmittel      ")};

    // ---- Menu
    core::MenuItem Datei{this, QStringLiteral("Datei"), QStringLiteral("Datei")};
    core::MenuItem Laden1{this, QStringLiteral("Laden1"), QStringLiteral("Projekt Öffnen..."), &Datei};
    // Captioned "Projekt Speichern". It is disabled in the constructor and enabled by Laden1Click
    // after a successful open.
    core::MenuItem Neu1{this, QStringLiteral("Neu1"), QStringLiteral("Projekt Speichern"), &Datei};
    core::MenuItem Speichern1{this, QStringLiteral("Speichern1"),
                              QStringLiteral("Projekt Speichern unter..."), &Datei};
    core::MenuItem AuftraggeberDatenbank1{this, QStringLiteral("AuftraggeberDatenbank1"),
                                          QStringLiteral("Auftraggeber-Datenbank"), &Datei, true};
    core::MenuItem ransferdiskerstellen1{this, QStringLiteral("ransferdiskerstellen1"),
                                         QStringLiteral("Transferstick erstellen..."), &Datei, true};
    core::MenuItem ransferdisklesen1{this, QStringLiteral("ransferdisklesen1"),
                                     QStringLiteral("Transferstick lesen..."), &Datei};
    core::MenuItem Beenden1{this, QStringLiteral("Beenden1"), QStringLiteral("Sepiro 4040 beenden"), &Datei,
                            true};
    // The object name carries the umlaut while the member name does not, so lookups by object name
    // must use "Menü".
    core::MenuItem Menue{this, QStringLiteral("Menü"), QStringLiteral("Menü")};
    core::MenuItem Ordnungsprfung1{this, QStringLiteral("Ordnungsprfung1"), QStringLiteral("Ordnungsprüfung"),
                                   &Menue};
    core::MenuItem WartungEntsorgung1{this, QStringLiteral("WartungEntsorgung1"),
                                      QStringLiteral("Wartung und Entsorgung"), &Menue};
    core::MenuItem AnschlussBestandsundBetriebsdaten1{
        this, QStringLiteral("AnschlussBestandsundBetriebsdaten1"),
        QStringLiteral("Anschluss-, Bestands- und Betriebsdaten"), &Menue};
    // Captioned "Hauptfenster". It shares the configuration-window handler with sButton3.
    core::MenuItem Anschlussdaten1{this, QStringLiteral("Anschlussdaten1"), QStringLiteral("Hauptfenster"),
                                   &AnschlussBestandsundBetriebsdaten1};
    core::MenuItem KompaktanlageDaten1{this, QStringLiteral("KompaktanlageDaten1"),
                                       QStringLiteral("Kompaktanlage Daten"),
                                       &AnschlussBestandsundBetriebsdaten1, true};
    core::MenuItem SchlammfangDaten1{this, QStringLiteral("SchlammfangDaten1"),
                                     QStringLiteral("Schlammfang Daten"),
                                     &AnschlussBestandsundBetriebsdaten1};
    core::MenuItem LFAKlasseIIDaten1{this, QStringLiteral("LFAKlasseIIDaten1"),
                                     QStringLiteral("Fettabscheider Daten"),
                                     &AnschlussBestandsundBetriebsdaten1};
    core::MenuItem Probenahmeschacht1{this, QStringLiteral("Probenahmeschacht1"),
                                      QStringLiteral("Probenahmeschacht"),
                                      &AnschlussBestandsundBetriebsdaten1};
    // Shares BemessungButtonClick with sButton4, so the operating-kind check also applies from the
    // menu.
    core::MenuItem B1{this, QStringLiteral("B1"), QStringLiteral("Bemessung der Anlage"), &Menue};
    core::MenuItem BaulicherZustandderAnlage1{this, QStringLiteral("BaulicherZustandderAnlage1"),
                                              QStringLiteral("Baulicher Zustand der Anlage"), &Menue};
    core::MenuItem DichtheitderAnlage1{this, QStringLiteral("DichtheitderAnlage1"),
                                       QStringLiteral("Dichtheit der Anlage"), &Menue};
    // Submenu only. Its children open capture windows, and the Kompaktanlage child opens the same
    // window as the Fettabscheider child.
    core::MenuItem BautechnischeDatenerfassen1{this, QStringLiteral("BautechnischeDatenerfassen1"),
                                               QStringLiteral("Skizze erstellen"), &Menue};
    core::MenuItem SchlammfangDatenerfassen1{this, QStringLiteral("SchlammfangDatenerfassen1"),
                                             QStringLiteral("Schlammfang Daten erfassen"),
                                             &BautechnischeDatenerfassen1};
    core::MenuItem LFAKlasseIIDatenerfassen1{this, QStringLiteral("LFAKlasseIIDatenerfassen1"),
                                             QStringLiteral("Fettabscheider Daten erfassen"),
                                             &BautechnischeDatenerfassen1};
    core::MenuItem KompaktanlageDatenerfassen1{this, QStringLiteral("KompaktanlageDatenerfassen1"),
                                               QStringLiteral("Kompaktanlage Daten erfassen"),
                                               &BautechnischeDatenerfassen1};
    core::MenuItem Fotodokumentation1{this, QStringLiteral("Fotodokumentation1"),
                                      QStringLiteral("Fotodokumentation"), &Menue};
    // Each child runs a protocol handler of the tightness window. The DP-Protokolle menu below has
    // a twin for every child.
    core::MenuItem Prfprotokolle1{this, QStringLiteral("Prfprotokolle1"), QStringLiteral("Prüfprotokolle"),
                                  &Menue};
    core::MenuItem KompaktanlageodergemeinsamePrfung1{
        this, QStringLiteral("KompaktanlageodergemeinsamePrfung1"),
        QStringLiteral("Kompaktanlage oder gemeinsame Prüfung"), &Prfprotokolle1};
    core::MenuItem Schlammfang2{this, QStringLiteral("Schlammfang2"), QStringLiteral("Schlammfang"),
                                &Prfprotokolle1};
    core::MenuItem LFAKlasseII2{this, QStringLiteral("LFAKlasseII2"), QStringLiteral("Fettabscheider"),
                                &Prfprotokolle1};
    core::MenuItem Zulaufleitungen1{this, QStringLiteral("Zulaufleitungen1"),
                                    QStringLiteral("Zulaufleitungen"), &Prfprotokolle1};
    core::MenuItem Probenahmeschacht3{this, QStringLiteral("Probenahmeschacht3"),
                                      QStringLiteral("Probenahmeschacht"), &Prfprotokolle1};
    core::MenuItem Ablaufleitungen1{this, QStringLiteral("Ablaufleitungen1"),
                                    QStringLiteral("Ablaufleitungen"), &Prfprotokolle1};
    core::MenuItem Entwsserungsplan1{this, QStringLiteral("Entwsserungsplan1"),
                                     QStringLiteral("Entwässerungsplan"), &Menue};
    core::MenuItem AbscheiderDatenbank2{this, QStringLiteral("AbscheiderDatenbank2"),
                                        QStringLiteral("Abscheider-Datenbank"), &Menue, true};
    core::MenuItem BerichteErzeugen{this, QStringLiteral("BerichteErzeugen"),
                                    QStringLiteral("Berichte erzeugen")};
    // Proposes a deadline from the areas' Frist values before opening the report dialog.
    core::MenuItem Drucken1{this, QStringLiteral("Drucken1"), QStringLiteral("Prüfbericht erzeugen"),
                            &BerichteErzeugen};
    // Despite its member name, this entry builds the sizing data sheet.
    core::MenuItem Druckereinrichten1{this, QStringLiteral("Druckereinrichten1"),
                                      QStringLiteral("Bemessung Datenblatt erzeugen"), &BerichteErzeugen};
    // paintOverview enables this entry when the overview reports a photo document.
    core::MenuItem BilderBlatterstellen1{this, QStringLiteral("BilderBlatterstellen1"),
                                         QStringLiteral("Fotodokumentation erzeugen"), &BerichteErzeugen};
    // Both sketch entries run the capture windows' button handler without opening those windows.
    core::MenuItem AbscheiderSkizzeerstellen1{this, QStringLiteral("AbscheiderSkizzeerstellen1"),
                                              QStringLiteral("Abscheider Skizze erzeugen"), &BerichteErzeugen,
                                              true};
    core::MenuItem SchlammfangSkizzeerstellen1{this, QStringLiteral("SchlammfangSkizzeerstellen1"),
                                               QStringLiteral("Schlammfang Skizze erzeugen"),
                                               &BerichteErzeugen};
    core::MenuItem Bewertungshilfe1{this, QStringLiteral("Bewertungshilfe1"),
                                    QStringLiteral("Bewertungshilfe"), &BerichteErzeugen, true};
    // MSWordExport1 and PDFExport1 produce the evaluation aid. The same pair appears again in the
    // help menu.
    core::MenuItem MSWordExport1{this, QStringLiteral("MSWordExport1"), QStringLiteral("MS Word Export"),
                                 &Bewertungshilfe1};
    core::MenuItem PDFExport1{this, QStringLiteral("PDFExport1"), QStringLiteral("PDF Export"),
                              &Bewertungshilfe1};
    core::MenuItem MAssnahmenliste1{this, QStringLiteral("MAssnahmenliste1"),
                                    QStringLiteral("Massnahmenliste"), &BerichteErzeugen};
    core::MenuItem MSWordExport2{this, QStringLiteral("MSWordExport2"), QStringLiteral("MS Word Export"),
                                 &MAssnahmenliste1};
    core::MenuItem PDFExport2{this, QStringLiteral("PDFExport2"), QStringLiteral("PDF Export"),
                              &MAssnahmenliste1};
    core::MenuItem Betriebstagebucherzeugen1{this, QStringLiteral("Betriebstagebucherzeugen1"),
                                             QStringLiteral("Betriebstagebuch erzeugen"), &BerichteErzeugen,
                                             true};
    // Check item for the extra PDF setting. setAlsoSavePdf stores each change, and showAlsoSavePdf
    // keeps it in step with the report dialog's checkbox.
    core::CheckMenuItem ZusaetzlichPDF1{this, QStringLiteral("ZusaetzlichPDF1"),
                                        QStringLiteral("zusätzlich als PDF speichern"), &BerichteErzeugen,
                                        true};
    // The top-level twin of Prüfprotokolle. Each child calls the same tightness-window handler as
    // its namesake there.
    core::MenuItem DPProtokolle{this, QStringLiteral("DPProtokolle"), QStringLiteral("DP-Protokolle")};
    core::MenuItem Kompaktanlage3{this, QStringLiteral("Kompaktanlage3"), QStringLiteral("Kompaktanlage"),
                                  &DPProtokolle};
    core::MenuItem Schlammfang8{this, QStringLiteral("Schlammfang8"), QStringLiteral("Schlammfang"),
                                &DPProtokolle};
    core::MenuItem LFAKlasseII5{this, QStringLiteral("LFAKlasseII5"), QStringLiteral("Fettabscheider"),
                                &DPProtokolle};
    core::MenuItem Zulaufleitungen3{this, QStringLiteral("Zulaufleitungen3"),
                                    QStringLiteral("Zulaufleitungen"), &DPProtokolle};
    core::MenuItem Probenahmeschacht7{this, QStringLiteral("Probenahmeschacht7"),
                                      QStringLiteral("Probenahmeschacht"), &DPProtokolle};
    core::MenuItem Ablaufleitungen3{this, QStringLiteral("Ablaufleitungen3"),
                                    QStringLiteral("Ablaufleitungen"), &DPProtokolle};
    core::MenuItem EinstellungenMenu{this, QStringLiteral("EinstellungenMenu"),
                                     QStringLiteral("Einstellungen")};
    core::MenuItem Programmeinstellungen1{this, QStringLiteral("Programmeinstellungen1"),
                                          QStringLiteral("Programmeinstellungen"), &EinstellungenMenu};
    core::MenuItem Berichtsvorlagenbearbeiten1{this, QStringLiteral("Berichtsvorlagenbearbeiten1"),
                                               QStringLiteral("Berichtsvorlagen bearbeiten"),
                                               &EinstellungenMenu};
    core::MenuItem HilfeMenu{this, QStringLiteral("HilfeMenu"), QStringLiteral("Hilfe")};
    core::MenuItem Hilfe2{this, QStringLiteral("Hilfe2"), QStringLiteral("Hilfe"), &HilfeMenu};
    core::MenuItem AbscheiderDatenbank1{this, QStringLiteral("AbscheiderDatenbank1"),
                                        QStringLiteral("Abscheider-Datenbank"), &HilfeMenu, true};
    // Help-menu copy of the evaluation-aid exports, wired to the same handlers as the report menu.
    core::MenuItem Bewertungshilfe2{this, QStringLiteral("Bewertungshilfe2"),
                                    QStringLiteral("Bewertungshilfe"), &HilfeMenu, true};
    // Captioned "MS Word Export" and wired to the Word export, like MSWordExport1.
    core::MenuItem PDFExport3{this, QStringLiteral("PDFExport3"), QStringLiteral("MS Word Export"),
                              &Bewertungshilfe2};
    core::MenuItem PDFExport4{this, QStringLiteral("PDFExport4"), QStringLiteral("PDF Export"),
                              &Bewertungshilfe2};
    // Help-menu copy of the action-list exports, sharing handlers with MSWordExport2 and
    // PDFExport2.
    core::MenuItem Massnahmenliste2{this, QStringLiteral("Massnahmenliste2"),
                                    QStringLiteral("Massnahmenliste"), &HilfeMenu};
    core::MenuItem MSWordExport3{this, QStringLiteral("MSWordExport3"), QStringLiteral("MS Word Export"),
                                 &Massnahmenliste2};
    core::MenuItem PDFExport5{this, QStringLiteral("PDFExport5"), QStringLiteral("PDF Export"),
                              &Massnahmenliste2};
    core::MenuItem OnlinenachUpdatesuchen1{this, QStringLiteral("OnlinenachUpdatesuchen1"),
                                           QStringLiteral("Online nach Update suchen"), &HilfeMenu, true};
    // Disabled in the constructor. Its handler hands the update to installLater.
    core::MenuItem UpdateInstallieren1{this, QStringLiteral("UpdateInstallieren1"),
                                       QStringLiteral("Update Installieren"), &HilfeMenu};
    core::MenuItem Info1{this, QStringLiteral("Info1"), QStringLiteral("Info"), &HilfeMenu, true};

    // ---- Handlers
    void FormCreate();
    // The first show: the start-up sequence.
    void FormShow() override;
    // Main window resized to `width` pixels: the panel layout.
    void FormResize(int width);
    // The closing question; true lets the window close.
    bool canClose() override;

    // Passes the box's new index to the sizing window.
    void BetreiberBetriebComboBoxChange();
    // Opens the sizing window only once an operating kind is chosen, otherwise drops the list
    // down.
    void BemessungButtonClick();
    // Shows the capture window arranged by the configuration, or opens the configuration when no
    // arrangement is chosen yet.
    void WasserverlustButtonClick();
    // Button3 to Button5 create client, operator and site records through the client-database
    // window.
    void Button3Click();
    void Button4Click();
    void Button5Click();
    // Acts only when the box is unchecked: it checks it and opens the plant-check window.
    void TechnischePruefungCheckBoxMouseDown();
    // Clears the transfer window's file fields, then shows it.
    void ransferdiskerstellen1Click();
    // Asks through canClose, then sets the close flag and notifies the observer.
    void Beenden1Click();
    // Opens the help file from the program folder, or warns with its path.
    void Hilfe2Click();
    // Proposes the deadline from the highest Frist of the areas, then opens the report dialog.
    void Drucken1Click();
    // The sizing data sheet of the last sizing calculation.
    void Druckereinrichten1Click();
    // The operating log, prepared from the project.
    void Betriebstagebucherzeugen1Click();
    // The evaluation aid and the action list, as a new Word document or as PDF.
    void MSWordExport1Click();
    // PDFExport1 writes the evaluation aid as PDF, and the next two produce the action list as
    // Word and as PDF.
    void PDFExport1Click();
    void MSWordExport2Click();
    void PDFExport2Click();
    // Runs the photo-documentation document command on the project sources.
    void BilderBlatterstellen1Click();

    // "zusätzlich als PDF speichern", one setting shown by this menu and the report dialog;
    // a change is written to the per-user settings at once.
    void setAlsoSavePdf(bool on);
    // Both places show the setting as it stands.
    void showAlsoSavePdf();

    // Opens a project file, asking for it unless it was named on the command line.
    void Laden1Click();

    // Set when the user asked to close the window (menu item or frame).
    bool closeRequested() const { return m_closeRequested; }
    // Replaces any earlier observer. Beenden1Click calls it after canClose agrees, and an empty
    // observer is skipped.
    void setCloseRequestObserver(std::function<void()> observer)
    {
        m_closeRequestObserver = std::move(observer);
    }

private:
    // The steps of the first show, in their order.
    void showSplashAndReset();
    // Program, settings and photo folders; the documents folder, or none on an unsupported system.
    std::optional<QString> setUpFolders();
    // Writes the default settings files where missing; false when they cannot be written.
    bool prepareSettingsFiles(const QString &documentsFolder);
    void readMachineSettings(const QString &documentsFolder, bool defaultsWritten);
    void readUserSettings(bool defaultsWritten);
    void setUpTemplates(const QString &documentsFolder);
    // The product documents and the separator database of the program folder, where missing.
    void copyCatalogue();
    // A recovery copy left by a crash, else the project named on the command line.
    void openStartProject();

    // Called once from the constructor after the starting values are set. Calling it again would
    // overwrite every handler.
    void connectHandlers();
    // Paints one change of the quick overview into its label, button or picture.
    void paintOverview(const inspection::Overview::Change &change);
    // Bound once in the constructor. Every window and the project sources are reached through it.
    App &m_app;
    // Starts false. Beenden1Click sets it only after canClose returns true.
    bool m_closeRequested = false;
    // May stay empty, in which case a close request only sets the flag.
    std::function<void()> m_closeRequestObserver;
    // The last width passed to FormResize, 0 until the first resize.
    int m_width = 0;
};

} // namespace app
