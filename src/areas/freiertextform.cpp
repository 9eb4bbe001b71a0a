#include "areas/freiertextform.h"

namespace areas {

TFreierTextForm::TFreierTextForm(core::Ui &ui, inspection::Inspection &state)
    : inspection::InspectionForm(ui, state, QStringLiteral("TFreierTextForm"), QStringLiteral("Freier Text"))
{
    LabeledEdit1.setLabel(QStringLiteral("Freier Text"));
    Button1.onClick = [this] { Button1Click(); };
    Button2.onClick = [this] { Button2Click(); };
}

void TFreierTextForm::Button1Click()
{
    // The text stays in the field: the opening handler reads it after the dialog closed.
    if (m_list)
        m_list->addItem(LabeledEdit1.text());
    close();
}

void TFreierTextForm::Button2Click()
{
    LabeledEdit1.setText({});
    close();
}

bool TFreierTextForm::canClose()
{
    LabeledEdit1.setText({});
    return true;
}

} // namespace areas
