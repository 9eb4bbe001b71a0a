/*
 * Builds the report dialog: hints and labels on the combo boxes, the PDF check box handing its
 * state to setAlsoSavePdf on each click, and Button1 choosing the template file and running
 * writeReport.
 */
#include "documents/forms/drucken.h"

namespace documents {

TDrucken::TDrucken(core::Ui &ui, inspection::Inspection &state, std::function<void(bool)> setAlsoSavePdf,
                   std::function<void()> writeReport)
    : inspection::InspectionForm(ui, state, QStringLiteral("TDrucken"), QStringLiteral("Bericht erstellen"))
    , m_writeReport(std::move(writeReport))
{
    const QString proposal = QStringLiteral("Ein vorgeschlagener Wert! Sie können ihn beliebig ändern.");
    ComboBox2.setHint(proposal);
    ComboBox3.setHint(proposal);
    BefristungComboBox.setHint(proposal);
    Button1.onClick = [this] { Button1Click(); };
    Button2.onClick = [this] { close(); };
    PdfCheckBox.onClick = [this, set = std::move(setAlsoSavePdf)] { set(PdfCheckBox.checked()); };
    ComboBox1.setLabel(QStringLiteral("Prüfberichtsvorlage:"));
    ComboBox2.setLabel(QStringLiteral("Prüfer / Fachkundiger"));
    ComboBox3.setLabel(QStringLiteral("Nächster Prüftermin"));
    BefristungComboBox.setLabel(QStringLiteral("Vorschlag zur Befristung der Mängelbeseitigung"));
}

void TDrucken::Button1Click()
{
    static const char *const files[] = {"BerichtSolo.docx", "BerichtSolo2.docx", "BerichtSolo3.docx"};
    // Entries 0 to 2 of ComboBox1 map to the three report files in order; any other index, such as
    // -1 for no choice, keeps the previous Berichtsvorlage. writeReport runs before the form
    // closes, so it sees the new choice.
    const int index = ComboBox1.index();
    if (index >= 0 && index < 3)
        Berichtsvorlage = QString::fromLatin1(files[index]);
    m_writeReport();
    close();
}

void TDrucken::showChoices(const QStringList &templateNames, const QStringList &inspectors)
{
    ComboBox1.setItems(templateNames);
    ComboBox1.setIndex(0);
    ComboBox2.setItems(inspectors);
    ComboBox2.setIndex(0);
}

} // namespace documents
