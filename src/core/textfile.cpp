#include "core/textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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

// The permissions a new file gets from the umask; an existing target keeps its own.
mode_t targetMode(const QByteArray &target)
{
    struct stat st;
    if (::stat(target.constData(), &st) == 0)
        return st.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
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
    const QByteArray target = QFile::encodeName(info.absoluteFilePath());
    const QByteArray folder = QFile::encodeName(info.absolutePath());
    QByteArray temporary = QFile::encodeName(info.absolutePath() + QStringLiteral("/.") + info.fileName()) +
                           QByteArrayLiteral(".XXXXXX");
    const auto failure = [&](int error) {
        return WriteResult{false, QStringLiteral("Die Datei \"%1\" kann nicht gespeichert werden: %2.")
                                      .arg(QDir::toNativeSeparators(path), fileErrorReason(error))};
    };

    const int fd = injected(writefaults::Step::Open) ? -1 : ::mkstemp(temporary.data());
    if (fd < 0)
        return failure(errno);
    const auto abandon = [&](int error) {
        ::close(fd);
        ::unlink(temporary.constData());
        return failure(error);
    };
    if (::fchmod(fd, targetMode(target)) != 0 || !writeAll(fd, content.constData(), content.size()))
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
