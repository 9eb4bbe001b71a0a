/*
 * Combined-unit data window on the shared separator-data form. Its OK runs three gates in order: a
 * non-empty sludge-trap volume, then five answered groups, then it publishes the nominal size and
 * the volume and closes.
 */
#include "areas/kombianlageform.h"

#include "areas/bewertung.h"
#include "core/formats.h"

namespace areas {

TKombianlageForm::TKombianlageForm(core::Ui &ui, inspection::Inspection &state,
                                   CatalogueChoice chooseFromCatalogue)
    : AbscheiderDatenForm(ui, state, std::move(chooseFromCatalogue), QStringLiteral("TKombianlageForm"),
                          QStringLiteral("Kombianlage Daten"),
                          QStringLiteral("Kompaktanlage - Daten erfassen"), QStringLiteral("Bemerkungen:"))
{
    LiterEdit.setLabel(QStringLiteral("Schlammfangvolumen in Liter"));
    // Index 0 preselects the first entry of komponentenlisten::Liter, "650", so the volume field
    // starts filled and the emptiness check only fails once the text is cleared.
    LiterEdit.setIndex(0);
}

void TKombianlageForm::OKButtonClick()
{
    // Only an empty text is refused here; the text is not checked against the list, so whatever
    // toInt makes of it is published.
    if (LiterEdit.text().isEmpty()) {
        ui().message(QStringLiteral("Bitte ergänzen Sie das Schlammfangvolumen der Anlage"));
        return;
    }
    if (!allAnswered(
            ui(),
            {
                {&EinbauortRadioGroup, "Eingabe erforderlich: Einbauort!", Missing::PaintRed},
                {&TypenschildRadioGroup, "Eingabe erforderlich: Typenschild...!", Missing::PaintRed},
                {&ElektrischRadioGroup, "Eingabe erforderlich: Elektrische Einrichtung...",
                 Missing::PaintRed},
                {&WarnanlageRadiogroup, "Sie haben einen Punkt übersehen: Warnanlage...!", Missing::PaintRed},
                {&UeberhoehungAblaufRadioGroup, "Sie haben einen Punkt übersehen: Überhöhung Ablauf...!",
                 Missing::PaintRed},
            }))
        return;
    // The nominal size is published before the volume is read, so a bad volume leaves it in place.
    inspection::PublishedValues &published = inspection().published;
    published.NenngroesseNS = core::toInt(NenngroesseComboBox.text());
    // The volume text goes through core::toInt as the size does, e.g. "2500" becomes 2500.
    published.SchlammfangInhalt = core::toInt(LiterEdit.text());
    close();
}

} // namespace areas
