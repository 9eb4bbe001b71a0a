#pragma once

#include <QByteArray>
#include <QString>

// The one place where the program writes whole files: a temporary file in the
// target's folder, every write checked, synced to the disk and only then renamed
// over the target. Any failure removes the temporary file and leaves the old
// file as it was.
namespace core {

struct WriteResult {
    bool ok = true;
    QString error; // German, names the file and the reason
};

WriteResult writeFileAtomically(const QString &path, const QByteArray &content);

// The reason for a failed file operation in German ("Der Datenträger ist voll",
// "keine Schreibberechtigung", ...), for messages that name the file themselves.
QString fileErrorReason(int error);

namespace writefaults {
// The steps of a write where tests can make the system fail; nothing else uses this.
enum class Step { None, Open, Write, Sync, Close, Rename };
// Every later write fails at `step` with the system error `error` until reset.
void inject(Step step, int error);
void reset();
} // namespace writefaults

} // namespace core
