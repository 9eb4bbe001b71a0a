/*
 * Wraps database work and CSV file transfer for the windows in one pattern. Each function either
 * succeeds and returns true, or shows one warning through the Ui and returns false, so callers
 * only need the boolean. Only DatabaseError is caught; any other exception passes through to the
 * caller.
 */
#include "masterdata/guarded.h"

#include "core/textfile.h"
#include "masterdata/sqlitedb.h"

#include <QDir>
#include <QFile>

namespace masterdata {

namespace {

const QString CsvFilter = QStringLiteral("CSV-Dateien (Semikolon getrennt)|*.csv");
// Far beyond any client list or catalogue; guards against picking a wrong, huge file.
constexpr qint64 MaxCsvBytes = 64 * 1024 * 1024;

} // namespace

bool guarded(core::Ui &ui, const std::function<void()> &action)
{
    try {
        action();
        return true;
    } catch (const DatabaseError &e) {
        ui.message(e.message(), {}, core::MessageKind::Warning);
        return false;
    }
}

bool exportCsvFile(core::Ui &ui, const QString &title, const QString &folder, const QByteArray &content)
{
    const QString path = ui.saveFileName(title, CsvFilter, folder, true);
    // An empty path is how the dialog reports a cancel, and nothing is shown then.
    if (path.isEmpty())
        return false;
    // The result's error text is shown as it is. On success the path is shown with the platform's
    // separators.
    const core::WriteResult result = core::writeFileAtomically(path, content);
    if (!result.ok) {
        ui.message(result.error, {}, core::MessageKind::Warning);
        return false;
    }
    ui.message(QStringLiteral("Die Daten wurden in \"%1\" gespeichert.").arg(QDir::toNativeSeparators(path)),
               {}, core::MessageKind::Information);
    return true;
}

bool importCsvFile(core::Ui &ui, const QString &title, const QString &folder,
                   const std::function<void(const QByteArray &)> &import)
{
    const QString path = ui.openFileName(title, CsvFilter, folder);
    if (path.isEmpty())
        return false;
    const QString shown = QDir::toNativeSeparators(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ui.message(QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden.").arg(shown), {},
                   core::MessageKind::Warning);
        return false;
    }
    // The size is checked after opening but before reading, so a file over 64 × 1024 × 1024 =
    // 67,108,864 bytes is never loaded into memory.
    if (file.size() > MaxCsvBytes) {
        ui.message(QStringLiteral("Die Datei \"%1\" ist zu groß für eine Liste.").arg(shown), {},
                   core::MessageKind::Warning);
        return false;
    }
    const QByteArray content = file.readAll();
    // readAll alone gives no sign of a failed read, so the device error is checked before the
    // content is used.
    if (file.error() != QFileDevice::NoError) {
        ui.message(QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden.").arg(shown), {},
                   core::MessageKind::Warning);
        return false;
    }
    // Errors from the callback are reported with the file name in front of the database message.
    try {
        import(content);
        return true;
    } catch (const DatabaseError &e) {
        ui.message(
            QStringLiteral("Die Datei \"%1\" kann nicht importiert werden.\n\n%2").arg(shown, e.message()),
            {}, core::MessageKind::Warning);
        return false;
    }
}

} // namespace masterdata
