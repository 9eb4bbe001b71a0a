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
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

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
    const QFileInfo info(path);
    // Through a link the file it points to is replaced, not the link.
    const QFileInfo real(info.isSymLink() && info.exists() ? info.canonicalFilePath()
                                                           : info.absoluteFilePath());
    const QByteArray target = QFile::encodeName(real.absoluteFilePath());
    const QByteArray folder = QFile::encodeName(real.absolutePath());
    const auto failure = [&](int error) {
        return WriteResult{false, QStringLiteral("Die Datei \"%1\" kann nicht gespeichert werden: %2.")
                                      .arg(QDir::toNativeSeparators(path), fileErrorReason(error))};
    };

    QByteArray temporary;
    const int fd = injected(writefaults::Step::Open) ? -1 : createTemporary(target, temporary);
    if (fd < 0)
        return failure(errno);
    const auto abandon = [&](int error) {
        ::close(fd);
        ::unlink(temporary.constData());
        return failure(error);
    };
    struct stat existing;
    if (::stat(target.constData(), &existing) == 0 && ::fchmod(fd, existing.st_mode & 07777) != 0)
        return abandon(errno);
    if (!writeAll(fd, content.constData(), content.size()))
        return abandon(errno);
    if (injected(writefaults::Step::Sync) || ::fsync(fd) != 0)
        return abandon(errno);
    const bool closeFails = injected(writefaults::Step::Close);
    const int closeError = errno;
    if (::close(fd) != 0 || closeFails) {
        const int error = closeFails ? closeError : errno;
        ::unlink(temporary.constData());
        return failure(error);
    }
    if (injected(writefaults::Step::Rename) || ::rename(temporary.constData(), target.constData()) != 0) {
        const int error = errno;
        ::unlink(temporary.constData());
        return failure(error);
    }
    syncFolder(folder);
    return {};
}

namespace writefaults {

void inject(Step step, int error)
{
    g_faultStep = step;
    g_faultError = error;
}

void reset()
{
    inject(Step::None, 0);
}

} // namespace writefaults

} // namespace core
