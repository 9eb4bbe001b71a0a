#include "areas/zustandform.h"

namespace app {

const QStringList TZustandForm::InnenFolge = {
    QStringLiteral("Beschichtung fehlt, Dichtheit ist nicht nachgewiesen"),
    QStringLiteral("Beschichtung fehlt, Dichtheit ist nachgewiesen"),
    QStringLiteral("Beschichtung schadhaft, Dichtheit ist nicht nachgewiesen"),
    QStringLiteral("Beschichtung schadhaft, Dichtheit ist nachgewiesen"),
    QStringLiteral("Rissbildungen an den Innenwandflächen"),
    QStringLiteral("Undichte Fugenausbildungen"),
    QStringLiteral("Undichte Rohreinbindungen"),
    QStringLiteral("Korrosionsbildung an den Innenwandflächen"),
    QStringLiteral("Freier Text")};

const QStringList TZustandForm::SfEinbauFolge = {
    QStringLiteral("Prallblech fehlt"),
    QStringLiteral("Prallblech defekt"),
    QStringLiteral("Prallblech lose"),
    QStringLiteral("Prallblech korrodiert"),
    QStringLiteral("Zu- und/oder Ablaufeinrichtungen korrodiert"),
    QStringLiteral("Typenschild fehlt/nicht lesbar"),
    QStringLiteral("Innenwände und Einbauteile mit Fettablagerungen inkrustiert"),
    QStringLiteral("Freier Text")};

const QStringList TZustandForm::EinbauFolge = {
    QStringLiteral("Prallblech fehlt"),
    QStringLiteral("Prallblech defekt"),
    QStringLiteral("Prallblech lose"),
    QStringLiteral("Prallblech korrodiert"),
    QStringLiteral("Zu- und/oder Ablaufeinrichtungen korrodiert"),
    QStringLiteral("Typenschild fehlt/nicht lesbar"),
    QStringLiteral("Selbsttätige Verschlusseinrichtung schadhaft"),
    QStringLiteral("Optische/akustische Anzeige der Warnanlage defekt"),
    QStringLiteral("Warnanlagensensor defekt oder falsch montiert"),
    QStringLiteral("Lüftungsleitung über das Dach fehlt"),
    QStringLiteral("Lüftungsleitung über das Dach ist defekt"),
    QStringLiteral("Freier Text")};

const QStringList TZustandForm::AbdeckFolge = {QStringLiteral("Bauwerksabdeckung defekt (Unfallgefahr)"),
                                              QStringLiteral("Bauwerksabdeckung weist Lüftungsöffnungen auf"),
                                              QStringLiteral("Freier Text")};

const QStringList TZustandForm::ProbeFolge = {QStringLiteral("Probenahmemöglichkeit fehlt"),
                                             QStringLiteral("Probenahmemöglichkeit defekt"),
                                             QStringLiteral("Schachtabdeckung defekt (Unfallgefahr)"),
                                             QStringLiteral("Freier Text")};

TZustandForm::TZustandForm(App &app)
    : AppForm(app, QStringLiteral("TZustandForm"), QStringLiteral("Baulich- und technischer Zustand der Abscheideranlage"))
{
}

core::ChoiceList &TZustandForm::freeTextList(int section)
{
    core::ChoiceList *lists[FreeTextSections] = {
        &sfinnenedit2,    &sfinnenedit3,     &sfeinbauedit2,    &sfeinbauedit3, &sfabdeckedit2, &fainnenedit2,
        &fainnenedit3,    &faeinbauedit2,    &faeinbauedit3,    &faabdeckedit2, &kombiinnenedit2,
        &kombiinnenedit3, &kombieinbauedit2, &kombieinbauedit3, &kombiabdeckedit2, &ComboBox2, &ComboBox3};
    return *lists[section - 1];
}

} // namespace app
