/*
 * Defines once the constant item lists the component windows hand to their choice lists, and a
 * helper that fills in a list's text without leaving an item chosen. Windows select items by
 * index, so the order of each list is part of its contract with the index constants in the header,
 * and reordering or inserting items shifts what those constants pick.
 */
#include "areas/komponentenlisten.h"

#include "core/controls.h"
#include "core/ui.h"

namespace areas::komponentenlisten {

// Manufacturer list; windows start it showing "Bitte wählen..." through showTextUnchosen instead
// of choosing one of these names.
const QStringList Hersteller = {
    QStringLiteral("ACO PASSVANT"),
    QStringLiteral("BENE"),
    QStringLiteral("BUDERUS"),
    QStringLiteral("DYWIDAG"),
    QStringLiteral("HAURATON"),
    QStringLiteral("Heidelberger Abwassertechnik"),
    QStringLiteral("MALL Umweltsysteme"),
    QStringLiteral("NEUTRA - ZEISS"),
    QStringLiteral("RHEBAU"),
};

// Order matters: MaterialDefault 24 counts from "Asbestzememt (AZ)" at 0 to "Stahlbeton (SB)", so
// any item added above it moves the default to a different material.
const QStringList Material = {
    QStringLiteral("Asbestzememt (AZ)"),
    QStringLiteral("Beton (B)"),
    QStringLiteral("Betonsegmente (BS)"),
    QStringLiteral("Edelstahl (CNS)"),
    QStringLiteral("Nichtidentifiziertes Eisen und Stahl (EIS)"),
    QStringLiteral("Faserzement (FZ)"),
    QStringLiteral("Glasfaserverstärkter Kunststoff (GFK)"),
    QStringLiteral("Grauguss (GG)"),
    QStringLiteral("Duktiles Gusseisen (GGG)"),
    QStringLiteral("Nichtidentifizierter Kunststoff (KST)"),
    QStringLiteral("Mauerwerk (MA)"),
    QStringLiteral("Ortbeton (OB)"),
    QStringLiteral("Porosit (P)"),
    QStringLiteral("Polymerbeton (PC)"),
    QStringLiteral("Polymermodifizierter Zementbeton (PCC)"),
    QStringLiteral("Polyethylen (PE)"),
    QStringLiteral("Polyethylen hoher Dichte (PEHD)"),
    QStringLiteral("Polyesterharz (PH)"),
    QStringLiteral("Polyesterharzbeton (PHB)"),
    QStringLiteral("Polypropylen (PP)"),
    QStringLiteral("Polyvinylchlorid (PVC)"),
    QStringLiteral("Polyvinylchlorid hart (PVCU)"),
    QStringLiteral("Stahlfaserbeton (SFB)"),
    QStringLiteral("Spannbeton (SPB)"),
    QStringLiteral("Stahlbeton (SB)"),
    QStringLiteral("Stahl (ST)"),
    QStringLiteral("Steinzeug (STZ)"),
    QStringLiteral("Spritzbeton (SZB)"),
    QStringLiteral("Nichtidentifizierter Werkstoff (W)"),
    QStringLiteral("Ziegelwerk (ZG)"),
    QStringLiteral("unterschiedliche Werkstoffe (MIX)"),
};

// Nominal sizes as text; the separator windows publish the chosen one through core::toInt, e.g.
// "40" becomes 40.
const QStringList Nenngroesse = {
    QStringLiteral("2"),  QStringLiteral("3"),  QStringLiteral("4"),  QStringLiteral("6"),
    QStringLiteral("7"),  QStringLiteral("8"),  QStringLiteral("10"), QStringLiteral("15"),
    QStringLiteral("20"), QStringLiteral("25"), QStringLiteral("30"), QStringLiteral("40"),
    QStringLiteral("50"), QStringLiteral("60"), QStringLiteral("80"), QStringLiteral("100"),
};

// Sludge-trap volumes in litres as text, read back through core::toInt when published.
const QStringList Liter = {
    QStringLiteral("650"),   QStringLiteral("2500"),  QStringLiteral("3000"),  QStringLiteral("5000"),
    QStringLiteral("6000"),  QStringLiteral("8000"),  QStringLiteral("10000"), QStringLiteral("12000"),
    QStringLiteral("14000"), QStringLiteral("17000"), QStringLiteral("19000"), QStringLiteral("22500"),
    QStringLiteral("25000"), QStringLiteral("30000"), QStringLiteral("35000"), QStringLiteral("40000"),
    QStringLiteral("50000"),
};

// EinbauortDefault 1 picks "unterirdisch"; the order of these two items must stay as it is.
const QStringList Einbauort = {QStringLiteral("oberirdisch"), QStringLiteral("unterirdisch")};
const QStringList JaNein = {QStringLiteral("Ja"), QStringLiteral("Nein")};
const QStringList Vorhanden = {QStringLiteral("vorhanden"), QStringLiteral("nicht vorhanden")};

// Used for start states where the shown text is an item, as "2", but no item must count as chosen
// yet.
void showTextUnchosen(core::ChoiceList &list, const QString &text)
{
    // Setting the items again drops the index an item-matching text picked up
    // and keeps the text of an editable list.
    const QStringList items = list.items();
    // Setting the text first can select the matching item; the following setItems drops that
    // selection again while the text remains.
    list.setText(text);
    list.setItems(items);
}

} // namespace areas::komponentenlisten
