#pragma once

#include "core/ui.h"

#include <QByteArray>
#include <QString>

#include <functional>

// What both database windows do around an operation: turn a failure into one
// German message, and move CSV files in and out through the Ui's file dialogs.
namespace masterdata {

// Runs the action; a DatabaseError becomes a warning and false. The window stays usable.
bool guarded(core::Ui &ui, const std::function<void()> &action);

// Asks for a CSV file to write and writes it atomically; false when cancelled or failed (reported).
bool exportCsvFile(core::Ui &ui, const QString &title, const QString &folder, const QByteArray &content);

// Asks for a CSV file and passes its content on; false when cancelled or unreadable (reported).
bool importCsvFile(core::Ui &ui, const QString &title, const QString &folder,
                   const std::function<void(const QByteArray &)> &import);

} // namespace masterdata
