#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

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

// The same path for content streamed in pieces (a copy, a download). Nothing is
// visible under the target's name before commit(); an uncommitted file is removed.
class AtomicFile {
public:
    // `sync` false leaves the flush to the caller, who syncs a whole folder tree at once.
    explicit AtomicFile(const QString &path, bool sync = true);
    ~AtomicFile();
    AtomicFile(const AtomicFile &) = delete;
    AtomicFile &operator=(const AtomicFile &) = delete;

    // False once any step failed; the reason is kept for commit().
    bool write(const char *data, qsizetype size);
    bool write(const QByteArray &data) { return write(data.constData(), data.size()); }
    WriteResult commit();

private:
    void fail(int error);
    void abandon();

    QString m_path;
    QByteArray m_target;
    QByteArray m_temporary;
    int m_fd = -1;
    bool m_sync;
    int m_error = 0;
};

// Copies `from` over `to` through AtomicFile; `progress` learns the bytes of every piece.
WriteResult copyFileAtomically(const QString &from, const QString &to, bool sync = true,
                               const std::function<void(qint64)> &progress = {});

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
