#include "utilities/einstellungenform.h"

#include <QDir>
#include <QFile>

namespace app {

TEinstellungenForm::TEinstellungenForm(App &app)
    : AppForm(app, QStringLiteral("TEinstellungenForm"), QStringLiteral("Einstellungen"))
{
    PruferEdit.setHint(QStringLiteral("Geben Sie hier den Namen des Fachkundigen ein."));
    Edit7.setMaxLength(6);
    SpeichernButton.setHint(
        QStringLiteral("Speichern Sie die Daten. Somit müssen Sie diese nicht wieder erneut eingeben."));
    Button1.setHint(QStringLiteral(
        "klicken Sie hier um abzubrechen. Die getätigten Eingabem bleiben in dieser Sitzung erhalten"));
    const std::pair<core::Control *, const char *> labels[] = {
        {&PruferEdit, "Prüfer / Fachkundiger"}, {&PruferFirmaEdit, "Firma"}, {&PruferStrasseEdit, "Straße"},
        {&Edit7, "PLZ"}, {&PruferPLZOrtEdit, "Ort"}, {&PruferTelefonEdit, "Telefon"}, {&PruferFAxEdit, "Fax"},
        {&PruferemailEdit, "e-Mail"},
        {&JvDirectoryEdit1, "Speicherort für die Fotos / Prüfprotokolle / Entw.plan"},
        {&LabeledEdit1, "Vorlage 1"}, {&LabeledEdit2, "Vorlage 2"}, {&LabeledEdit3, "Vorlage 3"},
        {&Edit1, "Prüfer / Fachkundiger 2"}, {&Edit2, "Prüfer / Fachkundiger 3"}, {&Edit3, "Prüfer / Fachkundiger 4"},
        {&Edit4, "Prüfer / Fachkundiger 5"}, {&Edit5, "Prüfer / Fachkundiger 6"}, {&Edit6, "Prüfer / Fachkundiger 7"},
        {&FileListBox1, "Aussehen des Programms"}};
    for (const auto &[control, label] : labels)
        control->setLabel(QString::fromUtf8(label));
    FileListBox1.onClick = [this] { FileListBox1Click(); };
    Button1.onClick = [this] { close(); };
}

void TEinstellungenForm::listSkins(const QString &skinsFolder)
{
    m_skinsFolder = skinsFolder;
    FileListBox1.setItems(QDir(skinsFolder).entryList({QStringLiteral("*.qss")}, QDir::Files, QDir::Name));
}

void TEinstellungenForm::FileListBox1Click()
{
    if (FileListBox1.index() < 0)
        return;
    QFile file(QDir(m_skinsFolder).filePath(FileListBox1.text()));
    if (!file.open(QIODevice::ReadOnly))
        return;
    m_styleSheet = QString::fromUtf8(file.readAll());
    if (m_styleObserver)
        m_styleObserver();
}

} // namespace app
