/*
 * Grease-separator data window built on the shared separator-data form with this window's name,
 * titles and remarks label. Its OK checks four answer groups and publishes the installed nominal
 * size only when all of them are answered.
 */
#include "areas/faform.h"

#include "areas/bewertung.h"
#include "core/formats.h"

namespace areas {

TFAForm::TFAForm(core::Ui &ui, inspection::Inspection &state, CatalogueChoice chooseFromCatalogue)
    : AbscheiderDatenForm(ui, state, std::move(chooseFromCatalogue), QStringLiteral("TFAForm"),
                          QStringLiteral("Fettabscheider Daten"),
                          QStringLiteral("Fettabscheider - Daten erfassen"), QStringLiteral("Bemerkungen"))
{}

void TFAForm::OKButtonClick()
{
    // A false result returns before anything is published or closed, so the window stays open with
    // the earlier published value unchanged.
    if (!allAnswered(ui(),
                     {
                         {&EinbauortRadioGroup, "Eingabe erforderlich: Einbauort...!", Missing::PaintRed},
                         {&TypenschildRadioGroup, "Eingabe erforderlich: Typenschild...!", Missing::PaintRed},
                         {&ElektrischRadioGroup, "Eingabe erforderlich: Elektrische Einrichtung ...!",
                          Missing::PaintRed},
                         {&WarnanlageRadiogroup, "Sie haben einen Punkt übersehen: Warnanlage ...!",
                          Missing::PaintRed},
                     }))
        return;
    // core::toInt turns the chosen text of the size list into the published integer, e.g. "15"
    // becomes 15.
    inspection().published.NenngroesseNS = core::toInt(NenngroesseComboBox.text());
    close();
}

} // namespace areas
