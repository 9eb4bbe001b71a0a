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
