/*
 * Checks a configured server for a newer program version and offers it through the update form.
 * The server comes from the machine settings. A log file names the latest version and package, and
 * an info file carries the release notes. The silent start-up check uses a short timeout and stays
 * quiet on missing configuration or connection. The on-demand check waits longer and reports every
 * outcome.
 */
#include "utilities/onlineupdate.h"

#include "core/cp1252.h"
#include "core/inifile.h"
#include "core/platform.h"
#include "core/settings.h"
#include "utilities/httpget.h"
#include "utilities/onlineupdateform.h"
#include "utilities/updateversion.h"

#include <QStringDecoder>

namespace utilities::onlineupdate {

namespace {

constexpr qint64 TextLimit = 256 * 1024;

// Text that is not valid UTF-8 is decoded as Windows-1252 instead.
QString decodeText(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    return utf8.hasError() ? core::cp1252::decode(bytes) : text;
}

// Any of the steps below can end the check early; only a newer server version leads to the offer.
void check(TOnlineUpdateForm &form, bool onDemand)
{
    core::Ui &ui = form.ui();
    const QString server = serverAddress(form.inspection().context);
    if (server.isEmpty()) {
        if (onDemand)
            ui.message(
                QStringLiteral("Es ist kein Update-Server eingestellt (Abschnitt [Update], Schlüssel "
                               "\"Server\" in %1).")
                    .arg(form.inspection().context.MachineSettingsFolder + core::settings::MachineFileName),
                {}, core::MessageKind::Information);
        return;
    }
    if (!update::isAllowedUpdateUrl(QUrl(server))) {
        if (onDemand)
            ui.message(QStringLiteral("Updates werden nur über HTTPS geladen; die Server-Adresse \"%1\" wird "
                                      "nicht verwendet.")
                           .arg(server),
                       {}, core::MessageKind::Warning);
        return;
    }

    const update::Version installed = update::installedVersion(core::platform::programVersion());
    // The check at start may hold the program only briefly; on demand the user waits for the answer.
    const int timeout = onDemand ? 20000 : 4000;
    update::HttpResult log;
    update::HttpResult info;
    const auto fetch = [&] {
        log = update::httpGet(QUrl(server + QStringLiteral("/update/Sepiro4040UpdateLog.txt")), TextLimit,
                              nullptr, timeout);
        // The info file is only fetched when the log arrived.
        if (log.ok())
            info = update::httpGet(QUrl(server + QStringLiteral("/update/Sepiro4040UpdateInfoLog.txt")),
                                   TextLimit, nullptr, timeout);
    };
    if (onDemand) {
        core::WaitCursor wait(ui);
        fetch();
    } else {
        fetch();
    }
    // The info result is checked only when the log succeeded. Otherwise the loop stops after the
    // log.
    for (const update::HttpResult *r : {&log, &info}) {
        if (r == &info && !log.ok())
            break;
        if (!r->answered) {
            if (onDemand)
                ui.message(
                    QStringLiteral("Es besteht keine Verbindung zum Internet. Bitte überprüfen Sie die "
                                   "Verbindung."));
            return;
        }
        // Unlike a missing connection, an HTTP error is reported even during the silent check.
        if (!r->ok()) {
            ui.message(QStringLiteral("Internetverbindung vorhanden?? HTTP-Fehler: %1").arg(r->status));
            return;
        }
    }

    const QString logText = decodeText(log.body);
    const auto latest = update::serverVersion(logText);
    // The message quotes the log's first line, which held no valid version.
    if (!latest) {
        ui.message(QStringLiteral("'%1' ist keine gültige Versionsangabe.")
                       .arg(logText.section(u'\n', 0, 0).trimmed()),
                   {}, core::MessageKind::Error);
        return;
    }
    // Only a strictly newer version is offered. An equal or older one is not.
    if (installed < *latest) {
        form.offer(installed.dotted(), latest->dotted(), decodeText(info.body), server,
                   update::offeredPackage(logText, *latest));
        form.showModal();
    } else if (onDemand) {
        ui.message(QStringLiteral("Kein Update für Sepiro 4040 vorhanden"));
    }
}

} // namespace

QString serverAddress(const inspection::Context &ctx)
{
    const core::IniFile machine(ctx.MachineSettingsFolder + core::settings::MachineFileName);
    QString server = machine.value(QStringLiteral("Update"), QStringLiteral("Server")).trimmed();
    while (server.endsWith(u'/'))
        server.chop(1);
    return server;
}

void silentCheck(TOnlineUpdateForm &form)
{
    check(form, false);
}

void checkOnDemand(TOnlineUpdateForm &form)
{
    check(form, true);
}

void installLater(TOnlineUpdateForm &form)
{
    // Looks for an already downloaded package named by the form's sEdit2 field.
    const QString package = TOnlineUpdateForm::localPackage(form.sEdit2.text());
    if (package.isEmpty()) {
        form.ui().message(QStringLiteral("Es ist kein geladenes Update vorhanden."), {},
                          core::MessageKind::Information);
        return;
    }
    form.askAndInstall(package);
}

} // namespace utilities::onlineupdate
