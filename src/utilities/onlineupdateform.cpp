/*
 * Runs the update window, from what a check found to a downloaded package handed to the system.
 * offer() stores the installed and latest version, the server and the optional package before the
 * window opens. FormShow then either finds that version's package already on disk and points to
 * installing it, or gets the window ready for a download. sButton1Click downloads into a shared
 * documents folder while hashing with SHA-256. After a matching checksum, askAndInstall asks,
 * opens the package with the system's default application and ends the program. Through
 * m_mainWindow, the main window's install entry is kept enabled whenever a downloaded package
 * waits.
 */
#include "utilities/onlineupdateform.h"

#include "areas/projektkopf.h"
#include "core/inifile.h"
#include "core/platform.h"
#include "core/settings.h"
#include "core/textfile.h"
#include "utilities/httpget.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

namespace utilities {

namespace {

// Image indices for sButton2: one for when nothing more is to be downloaded, the other while a
// download is still offered.
constexpr int DoneImage = 9;
constexpr int CancelImage = 14;

QString veltrionFolder()
{
    return core::platform::joinPath(core::platform::specialFolder(core::platform::CsidlCommonDocuments),
                                    QStringLiteral("Veltrion"));
}

// The name is the fixed prefix, then the dotted version, then the extension, with nothing between
// them.
QString packagePath(const QString &dottedVersion, const QString &extension)
{
    return core::platform::joinPath(veltrionFolder(),
                                    QStringLiteral("Sepiro_4040_Update_") + dottedVersion + extension);
}

} // namespace

// The text fields are read-only because only offer() fills them. sButton2 always just closes; its
// caption and image change, not its action.
TOnlineUpdateForm::TOnlineUpdateForm(core::Ui &ui, inspection::Inspection &state, MainWindow mainWindow)
    : inspection::InspectionForm(ui, state, QStringLiteral("TOnlineUpdateForm"),
                                 QStringLiteral("Sepiro 4040 Online-Update"))
    , m_mainWindow(std::move(mainWindow))
{
    sEdit1.setLabel(QStringLiteral("Installierte Version:"));
    sEdit2.setLabel(QStringLiteral("Update Version:"));
    Memo1.setLabel(QStringLiteral("Update Infos:"));
    for (core::TextField *field : {&sEdit1, &sEdit2})
        field->setReadOnly(true);
    Memo1.setReadOnly(true);
    sButton1.onClick = [this] { sButton1Click(); };
    sButton2.onClick = [this] { close(); };
    sCheckBox1.onClick = [this] { sCheckBox1Click(); };
}

// Must come before the window is shown, since FormShow reads sEdit2 and m_package. An empty
// package keeps the download button disabled.
void TOnlineUpdateForm::offer(const QString &installed, const QString &latest, const QString &info,
                              const QString &serverUrl, std::optional<update::Package> package)
{
    sEdit1.setText(installed);
    sEdit2.setText(latest);
    Memo1.setText(info);
    m_serverUrl = serverUrl;
    m_package = std::move(package);
}

// Probes the extensions in the order of update::PackageExtensions. If packages with two extensions
// exist, the earlier extension wins.
QString TOnlineUpdateForm::localPackage(const QString &dottedVersion)
{
    for (const QString &ext : update::PackageExtensions) {
        const QString path = packagePath(dottedVersion, ext);
        if (QFileInfo(path).isFile())
            return path;
    }
    return {};
}

// The observer is called on every call, even when the position is unchanged. withText false clears
// the caption, so the gauge shows no text.
void TOnlineUpdateForm::setGauge(int position, bool withText)
{
    m_progress = position;
    Progressbar2.setCaption(withText ? QStringLiteral("% des Updates geladen") : QString());
    if (m_progressObserver)
        m_progressObserver();
}

// Shared by the "already downloaded" start and the end of a successful download: no second
// download, and sButton2 becomes the way out.
void TOnlineUpdateForm::finished()
{
    sButton1.setEnabled(false);
    sButton2.setCaption(QStringLiteral("Fertig"));
    sButton2.setImageIndex(DoneImage);
    sButton2.setEnabled(true);
}

void TOnlineUpdateForm::FormShow()
{
    // Looks for the latest version from sEdit2, not the installed one. An earlier session's
    // finished download skips straight to installing.
    if (!localPackage(sEdit2.text()).isEmpty()) {
        finished();
        Label1.setCaption(
            QStringLiteral("Installieren Sie das Update über den Menüpunkt \"Hilfe->Update installieren\""));
        setGauge(100, true);
        m_mainWindow.setInstallEnabled(true);
        return;
    }
    sButton2.setCaption(QStringLiteral("Abbrechen"));
    sButton2.setImageIndex(CancelImage);
    sButton2.setEnabled(true);
    // Only a package with a published checksum is offered.
    sButton1.setEnabled(m_package.has_value());
    sButton1.setHint(
        m_package ? QString()
                  : QStringLiteral("Für diese Version ist auf dem Server kein prüfbares Paket angegeben."));
    setGauge(0, false);
    Label1.setCaption(downloadText());
    m_mainWindow.setInstallEnabled(false);
}

// Needs m_package set; sButton1Click checks this before calling. Returns false after showing the
// reason, leaving the gauge at 0 with no text.
bool TOnlineUpdateForm::download(const QString &target)
{
    if (!QDir().mkpath(QFileInfo(target).path())) {
        ui().message(
            QStringLiteral("Der Ordner \"%1\" kann nicht angelegt werden.").arg(QFileInfo(target).path()), {},
            core::MessageKind::Error);
        return false;
    }
    // Written under a temporary name: a broken or partial download never takes the package's name.
    core::AtomicFile file(target);
    bool writeFailed = false;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // Each chunk is hashed before it is written, so the digest covers exactly the bytes received.
    // The lambda passes the write's success back to httpGet.
    const update::HttpSink sink{[&](const QByteArray &chunk) {
                                    hash.addData(chunk);
                                    writeFailed = !file.write(chunk);
                                    return !writeFailed;
                                },
                                [this](qint64 received, qint64 total) {
                                    // An unknown or zero total leaves the gauge alone. The product
                                    // is taken in 64 bits before dividing, so 512 of 2048 bytes
                                    // gives 51200 / 2048 = 25.
                                    if (total > 0)
                                        setGauge(static_cast<int>(received * 100 / total), true);
                                }};
    setGauge(0, true);
    const QUrl url(m_serverUrl + QStringLiteral("/update/") + m_package->fileName);
    const update::HttpResult result = update::httpGet(url, 0, &sink, 60000);
    // Nothing is committed on these paths, so the partial file never takes the package name.
    const auto failed = [this](const QString &message) {
        setGauge(0, false);
        ui().message(message, {}, core::MessageKind::Error);
        return false;
    };
    // Checks run in order: a write failure, then the HTTP result, then the checksum. toHex yields
    // lowercase hex digits, and the published sha256 is compared to them as is.
    if (writeFailed)
        return failed(file.commit().error);
    if (!result.ok())
        return failed(QStringLiteral("Das Update konnte nicht geladen werden: ") + result.error);
    if (hash.result().toHex() != m_package->sha256)
        return failed(
            QStringLiteral("Die Prüfsumme des geladenen Updates stimmt nicht mit der auf dem Server "
                           "angegebenen überein. Die Datei wurde verworfen."));
    // Only after the checksum matches does the file take the package name.
    const core::WriteResult written = file.commit();
    if (!written.ok)
        return failed(written.error);
    setGauge(100, true);
    return true;
}

void TOnlineUpdateForm::sButton1Click()
{
    if (!m_package)
        return;
    // Both buttons stay disabled during the download, so the window cannot be closed or the
    // download started twice. Packages of the installed version are deleted first.
    sButton1.setEnabled(false);
    sButton2.setEnabled(false);
    for (const QString &ext : update::PackageExtensions)
        QFile::remove(packagePath(sEdit1.text(), ext));
    const QString target = packagePath(sEdit2.text(), m_package->extension());
    // On failure both buttons are enabled again, so the user can retry or cancel.
    if (!download(target)) {
        sButton2.setEnabled(true);
        sButton1.setEnabled(true);
        return;
    }
    finished();
    askAndInstall(target);
}

void TOnlineUpdateForm::askAndInstall(const QString &package)
{
    // On any answer but Yes, the package stays where it is and the menu entry is enabled to
    // install it later.
    if (ui().question(installQuestion(), {}, core::Buttons::YesNo) != core::Answer::Yes) {
        m_mainWindow.setInstallEnabled(true);
        return;
    }
    // The system's package installer takes over; this program does not run what it downloaded.
    if (!ui().openWithDefaultApplication(package)) {
        ui().message(
            QStringLiteral("Für das Update \"%1\" ist kein Installationsprogramm eingerichtet. Bitte "
                           "installieren Sie es von Hand.")
                .arg(QDir::toNativeSeparators(package)),
            {}, core::MessageKind::Warning);
        m_mainWindow.setInstallEnabled(true);
        return;
    }
    // CloseWithoutAsking is set before quit, so ending the program skips the question about
    // unsaved data; the install question already warned of that loss.
    close();
    inspection().context.CloseWithoutAsking = true;
    m_mainWindow.quit();
}

void TOnlineUpdateForm::sCheckBox1Click()
{
    // The in-memory setting changes even when writing the ini file fails; the value is stored as
    // "1" or "0" under Update/OnStart.
    inspection().context.CheckUpdatesOnStart = sCheckBox1.checked();
    core::IniFile machine(inspection().context.MachineSettingsFolder + core::settings::MachineFileName);
    const core::WriteResult result =
        machine.write(QStringLiteral("Update"), QStringLiteral("OnStart"),
                      sCheckBox1.checked() ? QStringLiteral("1") : QStringLiteral("0"));
    if (!result.ok)
        ui().message(result.error, {}, core::MessageKind::Error);
}

} // namespace utilities
