/*
 * Writes files so that readers see either the old content or the complete new content. AtomicFile
 * creates a uniquely named temporary beside the target and copies the target's mode bits onto it,
 * then takes writes. commit optionally fsyncs, closes and renames the temporary over the target,
 * then syncs the folder. Any failure records the first errno, deletes the temporary and makes
 * commit return a German message built by fileErrorReason. writeFileAtomically and
 * copyFileAtomically are built on AtomicFile, and the writefaults functions set one global step
 * and error so tests can make a chosen system call fail.
 */
#include "core/textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace core {

namespace {

// Global rather than per file: an injected step hits every AtomicFile, each time that step is
// reached, until reset.
writefaults::Step g_faultStep = writefaults::Step::None;
int g_faultError = 0;

// True when the injected fault belongs to `step`; sets errno like the system call would.
bool injected(writefaults::Step step)
{
    if (g_faultStep != step)
        return false;
    errno = g_faultError;
    return true;
}

bool writeAll(int fd, const char *data, qsizetype size)
{
    // Loops because write may store fewer bytes than asked; EINTR retries the same piece, and a
    // write of zero bytes is treated as a full disk.
    while (size > 0) {
        if (injected(writefaults::Step::Write))
            return false;
        const ssize_t written = ::write(fd, data, std::size_t(size));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (written == 0) {
            errno = ENOSPC;
            return false;
        }
        data += written;
        size -= written;
    }
    return true;
}

// A new file in the target's folder with a name no one else uses; the kernel applies
// the umask to its permissions as for any new file.
int createTemporary(const QByteArray &target, QByteArray &name)
{
    // O_EXCL makes a name clash fail with EEXIST, which tries another random name; any other error
    // ends the search at once, and after 100 clashes -1 is returned with errno EEXIST.
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = target + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36) + ".tmp";
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// Makes the rename itself durable; file systems that cannot sync a folder are fine.
void syncFolder(const QByteArray &folder)
{
    // O_DIRECTORY refuses anything but a folder; failures to open or fsync are ignored.
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

// Turns an errno into the German phrase placed inside commit's message; unlisted codes show their
// number and the system's text.
QString fileErrorReason(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT: return QStringLiteral("Der Datenträger ist voll");
    case EACCES:
    case EPERM:
    case EROFS: return QStringLiteral("keine Schreibberechtigung");
    case ENOENT:
    case ENOTDIR: return QStringLiteral("der Ordner existiert nicht");
    case EISDIR: return QStringLiteral("an dieser Stelle steht ein Ordner");
    case EFBIG: return QStringLiteral("die Datei ist für den Datenträger zu groß");
    case ENAMETOOLONG: return QStringLiteral("der Dateiname ist zu lang");
    case EIO: return QStringLiteral("Ein-/Ausgabefehler des Datenträgers");
    default:
        return QStringLiteral("Systemfehler %1 (%2)")
            .arg(error)
            .arg(QString::fromLocal8Bit(std::strerror(error)));
    }
}

WriteResult writeFileAtomically(const QString &path, const QByteArray &content)
{
    // Write errors are not checked here, because commit reports the first one.
    AtomicFile file(path);
    file.write(content);
    return file.commit();
}

AtomicFile::AtomicFile(const QString &path, bool sync)
    : m_path(path)
    , m_sync(sync)
{
    // A link whose target is missing fails exists(), so its absolute path is used and the link
    // itself is replaced.
    const QFileInfo info(path);
    // Through a link the file it points to is replaced, not the link.
    const QFileInfo real(info.isSymLink() && info.exists() ? info.canonicalFilePath()
                                                           : info.absoluteFilePath());
    m_target = QFile::encodeName(real.absoluteFilePath());
    // The temporary stays in the target's folder so the later rename does not cross file systems.
    m_fd = injected(writefaults::Step::Open) ? -1 : createTemporary(m_target, m_temporary);
    if (m_fd < 0) {
        // A constructor failure is only stored; write and commit then report it.
        m_error = errno;
        return;
    }
    struct stat existing;
    // An existing target passes its permission, setuid, setgid and sticky bits to the temporary; a
    // new target keeps the umask-based mode.
    if (::stat(m_target.constData(), &existing) == 0 && ::fchmod(m_fd, existing.st_mode & 07777) != 0)
        fail(errno);
}

AtomicFile::~AtomicFile()
{
    abandon();
}

void AtomicFile::abandon()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    // Fields are cleared, so repeated calls do nothing; after a successful commit the name is
    // already empty, so the renamed file is not unlinked.
    if (!m_temporary.isEmpty())
        ::unlink(m_temporary.constData());
    m_temporary.clear();
}

void AtomicFile::fail(int error)
{
    // Keeps the first error, so failures during cleanup do not replace the cause reported to the
    // user.
    if (m_error == 0)
        m_error = error;
    abandon();
}

bool AtomicFile::write(const char *data, qsizetype size)
{
    // After any failure further writes are refused without touching the file.
    if (m_error != 0)
        return false;
    if (!writeAll(m_fd, data, size))
        fail(errno);
    return m_error == 0;
}

WriteResult AtomicFile::commit()
{
    if (m_error == 0 && m_fd >= 0) {
        // Without sync the data may still be unwritten when the rename makes the file visible.
        if (m_sync && (injected(writefaults::Step::Sync) || ::fsync(m_fd) != 0)) {
            fail(errno);
        } else {
            // The injection is checked before close so its errno can be saved; close still runs to
            // release the descriptor, and its own error counts only when no fault was injected.
            const bool closeFails = injected(writefaults::Step::Close);
            const int closeError = errno;
            const int closed = ::close(m_fd);
            m_fd = -1;
            if (closed != 0 || closeFails)
                fail(closeFails ? closeError : errno);
            else if (injected(writefaults::Step::Rename) ||
                     ::rename(m_temporary.constData(), m_target.constData()) != 0)
                fail(errno);
        }
    }
    // A full disk, for example, gives "... kann nicht gespeichert werden: Der Datenträger ist
    // voll."
    if (m_error != 0)
        return {false, QStringLiteral("Die Datei \"%1\" kann nicht gespeichert werden: %2.")
                           .arg(QDir::toNativeSeparators(m_path), fileErrorReason(m_error))};
    // Clears the name so abandon in the destructor does not unlink the temporary's name after the
    // rename.
    m_temporary.clear();
    if (m_sync)
        syncFolder(QFile::encodeName(QFileInfo(QFile::decodeName(m_target)).absolutePath()));
    return {};
}

WriteResult copyFileAtomically(const QString &from, const QString &to, bool sync,
                               const std::function<void(qint64)> &progress)
{
    QFile source(from);
    const WriteResult unreadable{
        false,
        QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden.").arg(QDir::toNativeSeparators(from))};
    // A source that cannot be opened returns before any temporary is created.
    if (!source.open(QIODevice::ReadOnly))
        return unreadable;
    AtomicFile target(to, sync);
    // Copies in 1 MiB pieces, so memory use stays fixed; progress receives each piece's size, not
    // a running total.
    constexpr qint64 Piece = 1 << 20;
    while (!source.atEnd()) {
        const QByteArray piece = source.read(Piece);
        // A read error returns early; the target's destructor deletes the temporary and the old
        // target stays as it was.
        if (piece.isEmpty() && source.error() != QFileDevice::NoError)
            return unreadable;
        // A failed write stops the loop, and commit then returns the stored error message.
        if (!target.write(piece))
            break;
        if (progress)
            progress(piece.size());
    }
    return target.commit();
}

namespace writefaults {

void inject(Step step, int error)
{
    // Stays in force until reset; Step::None turns every injection off.
    g_faultStep = step;
    g_faultError = error;
}

void reset()
{
    inject(Step::None, 0);
}

} // namespace writefaults

} // namespace core
