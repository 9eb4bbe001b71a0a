/*
 * Settings dialog for the inspector's data, the further inspectors, the photo folder, the template
 * names and the look. On show it loads the shared values from the machine-wide ini file and the
 * template names from the context. Saving checks the photo folder, then writes the per-user file,
 * and writes the machine file only for an administrator. It then copies template names and the
 * photo folder into the context and hands the choices to the report callback. The look list is
 * built by listSkins, and a click loads the chosen style sheet and notifies the observer.
 */
#include "utilities/einstellungenform.h"

#include "core/inifile.h"
#include "core/platform.h"
#include "core/settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace utilities {

namespace {

// Section name used for all per-user text keys and the expert checkbox.
const QString User = QStringLiteral("User");

// The per-user text keys and the fields they belong to, in file order.
struct UserKey {
    core::TextField TEinstellungenForm::*field;
    const char *key;
};
// writeUserFile stores these in this order. The PLZ field Edit7 has no entry here.
constexpr UserKey UserKeys[] = {
    {&TEinstellungenForm::PruferEdit, "Fachkundiger"},   {&TEinstellungenForm::PruferFirmaEdit, "Firma"},
    {&TEinstellungenForm::PruferStrasseEdit, "Strasse"}, {&TEinstellungenForm::PruferPLZOrtEdit, "Ort"},
    {&TEinstellungenForm::PruferTelefonEdit, "Tel"},     {&TEinstellungenForm::PruferFAxEdit, "Fax"},
    {&TEinstellungenForm::PruferemailEdit, "Email"}};

// Zero-based index to one-based key: i = 0 gives "Vorlage1".
QString templateKey(int i)
{
    return QStringLiteral("Vorlage%1").arg(i + 1);
}

// Zero-based index to one-based key: inspectorFields()[0] (PruferEdit) is written as "Prufer1" and
// Edit1 as "Prufer2".
QString inspectorKey(int i)
{
    return QStringLiteral("Prufer%1").arg(i + 1);
}

} // namespace

TEinstellungenForm::TEinstellungenForm(core::Ui &ui, inspection::Inspection &state,
                                       ReportChoices showInReport)
    : inspection::InspectionForm(ui, state, QStringLiteral("TEinstellungenForm"),
                                 QStringLiteral("Einstellungen"))
    , m_showInReport(std::move(showInReport))
{
    PruferEdit.setHint(QStringLiteral("Geben Sie hier den Namen des Fachkundigen ein."));
    // Six characters is enough for the PLZ field.
    Edit7.setMaxLength(6);
    SpeichernButton.setHint(
        QStringLiteral("Speichern Sie die Daten. Somit müssen Sie diese nicht wieder erneut eingeben."));
    Button1.setHint(QStringLiteral(
        "klicken Sie hier um abzubrechen. Die getätigten Eingabem bleiben in dieser Sitzung erhalten"));
    const std::pair<core::Control *, const char *> labels[] = {
        {&PruferEdit, "Prüfer / Fachkundiger"},
        {&PruferFirmaEdit, "Firma"},
        {&PruferStrasseEdit, "Straße"},
        {&Edit7, "PLZ"},
        {&PruferPLZOrtEdit, "Ort"},
        {&PruferTelefonEdit, "Telefon"},
        {&PruferFAxEdit, "Fax"},
        {&PruferemailEdit, "e-Mail"},
        {&JvDirectoryEdit1, "Speicherort für die Fotos / Prüfprotokolle / Entw.plan"},
        {&LabeledEdit1, "Vorlage 1"},
        {&LabeledEdit2, "Vorlage 2"},
        {&LabeledEdit3, "Vorlage 3"},
        {&Edit1, "Prüfer / Fachkundiger 2"},
        {&Edit2, "Prüfer / Fachkundiger 3"},
        {&Edit3, "Prüfer / Fachkundiger 4"},
        {&Edit4, "Prüfer / Fachkundiger 5"},
        {&Edit5, "Prüfer / Fachkundiger 6"},
        {&Edit6, "Prüfer / Fachkundiger 7"},
        {&FileListBox1, "Aussehen des Programms"}};
    // Labels are plain text and are converted from UTF-8 because of the umlauts.
    for (const auto &[control, label] : labels)
        control->setLabel(QString::fromUtf8(label));
    JvDirectoryEdit1Button.setHint(
        QStringLiteral("Ordner für Fotos, Prüfprotokolle und Entwässerungspläne wählen"));
    // Stays hidden until FormShow finds the user is not an administrator.
    AdminLabel.setVisible(false);
    FileListBox1.onClick = [this] { FileListBox1Click(); };
    JvDirectoryEdit1Button.onClick = [this] { JvDirectoryEdit1ButtonClick(); };
    SpeichernButton.onClick = [this] { SpeichernButtonClick(); };
    // Cancel only closes the dialog. Edits remain in the fields but are not written or applied.
    Button1.onClick = [this] { close(); };
}

QString TEinstellungenForm::machineFilePath() const
{
    return inspection().context.MachineSettingsFolder + core::settings::MachineFileName;
}

QString TEinstellungenForm::userFilePath() const
{
    return inspection().context.SettingsFolder + core::settings::UserFileName;
}

// A check set by setAdministratorCheck takes precedence over the file system test.
bool TEinstellungenForm::isAdministrator() const
{
    if (m_administratorCheck)
        return m_administratorCheck();
    const QFileInfo file(machineFilePath());
    // An existing machine file must itself be writable. A missing one counts as writable when its
    // folder is, since save would create it there.
    return file.exists() ? file.isWritable() : QFileInfo(file.path()).isWritable();
}

QString TEinstellungenForm::lookName(const QString &skinFile)
{
    QFile file(skinFile);
    if (file.open(QIODevice::ReadOnly)) {
        // A look names itself in its first line: "/* Look: Hoher Kontrast */".
        static const QRegularExpression header(QStringLiteral("^\\s*/\\*\\s*Look:\\s*(.*?)\\s*\\*/"));
        // Only the start of the first line, at most 200 bytes, is examined.
        const auto match = header.match(QString::fromUtf8(file.readLine(200)));
        if (match.hasMatch() && !match.captured(1).isEmpty())
            return match.captured(1);
    }
    QString name = QFileInfo(skinFile).completeBaseName();
    // Leading digits and any separators after them only sort the list and are not shown.
    name.remove(QRegularExpression(QStringLiteral("^[0-9]+[_ -]*")));
    return name.replace(u'_', u' ');
}

void TEinstellungenForm::listSkins(const QString &skinsFolder)
{
    m_skinsFolder = skinsFolder;
    const QDir folder(skinsFolder);
    // Sorted by name, so numeric prefixes set the order. Index i of m_skinFiles is item i of
    // FileListBox1, which FileListBox1Click relies on.
    m_skinFiles = folder.entryList({QStringLiteral("*.qss")}, QDir::Files, QDir::Name);
    QStringList names;
    for (const QString &file : m_skinFiles)
        names << lookName(folder.filePath(file));
    FileListBox1.setItems(names);
}

void TEinstellungenForm::FileListBox1Click()
{
    const int index = FileListBox1.index();
    // Covers a click with no selection and a list built from a different folder state.
    if (index < 0 || index >= m_skinFiles.size())
        return;
    QFile file(QDir(m_skinsFolder).filePath(m_skinFiles[index]));
    // An unreadable file leaves the previous style sheet and does not notify the observer.
    if (!file.open(QIODevice::ReadOnly))
        return;
    m_styleSheet = QString::fromUtf8(file.readAll());
    if (m_styleObserver)
        m_styleObserver();
}

void TEinstellungenForm::FormShow()
{
    const core::IniFile machine(machineFilePath());
    core::TextField *further[] = {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5, &Edit6};
    // Trace: i = 0 reads key inspectorKey(1) = "Prufer2" into Edit1, matching what
    // writeMachineFile writes for Edit1. PruferEdit is not loaded here.
    for (int i = 0; i < 6; ++i)
        further[i]->setText(machine.value(QStringLiteral("Prufer"), inspectorKey(i + 1)));
    QString current = inspection().context.PhotoFolder;
    // Removes trailing slashes but keeps a lone "/", so "/home/a/Fotos/" shows as "/home/a/Fotos".
    while (current.size() > 1 && current.endsWith(u'/'))
        current.chop(1);
    JvDirectoryEdit1.setText(core::platform::nativePath(
        machine.value(QStringLiteral("FotoPfad"), QStringLiteral("Pfad"), current)));
    const bool admin = isAdministrator();
    // Non-administrators cannot change the shared photo folder. The template and inspector fields
    // stay editable and apply only to this run.
    JvDirectoryEdit1.setEnabled(admin);
    JvDirectoryEdit1Button.setEnabled(admin);
    AdminLabel.setCaption(
        admin ? QString()
              : QStringLiteral("Die gemeinsamen Einstellungen (%1) sind schreibgeschützt: Speicherort, "
                               "Vorlagennamen und weitere Prüfer gelten nur bis zum Programmende.")
                    .arg(QDir::toNativeSeparators(machineFilePath())));
    AdminLabel.setVisible(!admin);
    const auto fields = templateFields();
    // Template names come from the context, so names changed in this run but not written to disk
    // still show.
    for (int i = 0; i < 3; ++i)
        fields[i]->setText(inspection().context.TemplateName[i]);
}

void TEinstellungenForm::JvDirectoryEdit1ButtonClick()
{
    const QString folder = ui().folderName(
        QStringLiteral("Speicherort für die Fotos / Prüfprotokolle / Entw.plan"), JvDirectoryEdit1.text());
    // An empty result means the folder choice was cancelled and the field keeps its text.
    if (!folder.isEmpty())
        JvDirectoryEdit1.setText(folder);
}

bool TEinstellungenForm::writeUserFile()
{
    core::IniFile user(userFilePath());
    for (const UserKey &k : UserKeys)
        user.setValue(User, QString::fromLatin1(k.key), (this->*k.field).text());
    user.setValue(User, QStringLiteral("SachverständigeStelle"),
                  SachvertaendigeStelleCheckBox.checked() ? QStringLiteral("1") : QStringLiteral("0"));
    user.setValue(QStringLiteral("Einstellungen"), QStringLiteral("Hintergrundbild"),
                  QString::number(FileListBox1.index()));
    // On failure the save error is shown and the caller stops before the machine file.
    const core::WriteResult result = user.save();
    if (!result.ok)
        ui().message(result.error, {}, core::MessageKind::Error);
    return result.ok;
}

bool TEinstellungenForm::writeMachineFile()
{
    core::IniFile machine(machineFilePath());
    machine.setValue(QStringLiteral("FotoPfad"), QStringLiteral("Pfad"), JvDirectoryEdit1.text());
    const auto names = templateFields();
    for (int i = 0; i < 3; ++i)
        machine.setValue(QStringLiteral("WordVorlage"), templateKey(i), names[i]->text());
    const auto inspectors = inspectorFields();
    for (int i = 0; i < 7; ++i)
        machine.setValue(QStringLiteral("Prufer"), inspectorKey(i), inspectors[i]->text());
    const core::WriteResult result = machine.save();
    if (!result.ok)
        ui().message(result.error, {}, core::MessageKind::Error);
    return result.ok;
}

void TEinstellungenForm::SpeichernButtonClick()
{
    // A blank path is rejected before anything is written.
    if (JvDirectoryEdit1.text().trimmed().isEmpty()) {
        ui().message(
            QStringLiteral("Eingabe erforderlich: Speicherort für die Fotos / Prüfprotokolle / Entw.plan"),
            {}, core::MessageKind::Warning);
        return;
    }
    // A relative path would depend on the working directory, so the message suggests a full path
    // under the home folder.
    if (QDir::isRelativePath(core::platform::nativePath(JvDirectoryEdit1.text().trimmed()))) {
        ui().message(
            QStringLiteral("Bitte geben Sie den Speicherort für die Fotos / Prüfprotokolle / Entw.plan "
                           "mit vollständigem Pfad an, zum Beispiel \"%1\".")
                .arg(QDir::toNativeSeparators(QDir::home().filePath(QStringLiteral("Fotos")))),
            {}, core::MessageKind::Warning);
        return;
    }
    // The user file is written first. If it fails, nothing else is written or applied.
    if (!writeUserFile())
        return;
    // Non-administrators skip the machine file but still get the values applied below for this
    // run.
    if (isAdministrator() && !writeMachineFile())
        return;

    inspection::Context &ctx = inspection().context;
    const auto names = templateFields();
    QStringList templates;
    for (int i = 0; i < 3; ++i) {
        ctx.TemplateName[i] = names[i]->text();
        templates << ctx.TemplateName[i];
    }
    QStringList inspectors;
    for (core::TextField *field : inspectorFields())
        inspectors << field->text();
    // The report dialog receives three template names and seven inspectors, with PruferEdit first.
    m_showInReport(templates, inspectors);

    const QString folder = core::platform::nativePath(JvDirectoryEdit1.text());
    // The context path always ends in a slash: "C:/Fotos" becomes "C:/Fotos/".
    ctx.PhotoFolder = folder.endsWith(u'/') ? folder : folder + u'/';
    // The context already holds the new folder when creating it fails, and the dialog stays open.
    if (!QDir().mkpath(folder)) {
        ui().message(QStringLiteral("Der Ordner \"%1\" kann nicht angelegt werden.").arg(folder), {},
                     core::MessageKind::Error);
        return;
    }
    close();
}

} // namespace utilities
