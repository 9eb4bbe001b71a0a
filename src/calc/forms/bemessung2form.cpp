/*
 * Sets up the two yes/no questions on the sizing, assesses each answer into its own slot of the
 * inspection's sizing questions and shows the outcome in the label beside it. OK closes the window
 * only after both questions have an answer.
 */
#include "calc/forms/bemessung2form.h"

#include "areas/bewertung.h"

namespace calc {

TBemessung2Form::TBemessung2Form(core::Ui &ui, inspection::Inspection &state)
    : inspection::InspectionForm(ui, state, QStringLiteral("TBemessung2Form"),
                                 QStringLiteral("Zusatzangaben zur Bemessung"))
{
    RadioGroup1.setLabel(QStringLiteral("Die Abscheideranlage ist für die behandelnde Abwasserart geeignet"));
    RadioGroup2.setLabel(QStringLiteral("Fehleinleitungen vorhanden"));
    Label2.setCaption(areas::unassessedCaption());
    Label7.setCaption(areas::unassessedCaption());
    LabeledEdit1.setLabel(QStringLiteral("Bemerkungen:"));
    LabeledEdit1.setHint(QStringLiteral("Bemerkungen der Wasserrechtlichen Genehmigung"));

    RadioGroup1.onChange = [this] { RadioGroup1Click(); };
    RadioGroup2.onChange = [this] { RadioGroup2Click(); };
    OKButton.onClick = [this] { OKButtonClick(); };
}

void TBemessung2Form::RadioGroup1Click()
{
    inspection::Bewertung &slot = inspection().assessments.Bemessungsfragen[0];
    // "Nein" (index 1) to suitability is assessed with 2, 2, 1, and "Ja" with 0, 0, 0; with no
    // choice made (-1) the slot is left as it was.
    if (RadioGroup1.index() == 1)
        areas::assess(inspection().context, slot, Label2, 2, 2, 1);
    else if (RadioGroup1.index() == 0)
        areas::assess(inspection().context, slot, Label2, 0, 0, 0);
}

void TBemessung2Form::RadioGroup2Click()
{
    inspection::Bewertung &slot = inspection().assessments.Bemessungsfragen[1];
    // The reverse of the first question: here "Ja" (index 0, wrong inflows present) is the answer
    // assessed with 2, 2, 1.
    if (RadioGroup2.index() == 0)
        areas::assess(inspection().context, slot, Label7, 2, 2, 1);
    else if (RadioGroup2.index() == 1)
        areas::assess(inspection().context, slot, Label7, 0, 0, 0);
}

void TBemessung2Form::OKButtonClick()
{
    // A negative index means nothing was chosen. Returning here keeps the window open, and because
    // canClose is false, the inspector cannot leave until both questions are answered.
    if (RadioGroup1.index() < 0) {
        ui().message(QStringLiteral("Eingabe erforderlich:  ...!"));
        return;
    }
    if (RadioGroup2.index() < 0) {
        ui().message(QStringLiteral("Eingabe erforderlich: ...!"));
        return;
    }
    close();
}

} // namespace calc
