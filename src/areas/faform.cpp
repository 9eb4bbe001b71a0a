#include "areas/faform.h"

#include "app/app.h"
#include "app/form1.h"
#include "core/formats.h"

namespace app {

TFAForm::TFAForm(App &app)
    : AbscheiderDatenForm(app, QStringLiteral("TFAForm"), QStringLiteral("Fettabscheider Daten"),
                          QStringLiteral("Fettabscheider - Daten erfassen"), QStringLiteral("Bemerkungen"))
{}

void TFAForm::OKButtonClick()
{
    if (!komponentenlisten::allAnswered(
            ui(), {
                      {&EinbauortRadioGroup, "Eingabe erforderlich: Einbauort...!"},
                      {&TypenschildRadioGroup, "Eingabe erforderlich: Typenschild...!"},
                      {&ElektrischRadioGroup, "Eingabe erforderlich: Elektrische Einrichtung ...!"},
                      {&WarnanlageRadiogroup, "Sie haben einen Punkt übersehen: Warnanlage ...!"},
                  }))
        return;
    app().form1().NenngroesseNS = core::toInt(NenngroesseComboBox.text());
    close();
}

} // namespace app
