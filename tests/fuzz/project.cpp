// The project-file loader on arbitrary bytes, as "Projekt Öffnen..." reads a chosen
// file: a file that does not convert is refused with a message, never a crash.
#include "programsession.h"
#include "project/projectloader.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // A project file is a few hundred short lines; more only costs time.
    if (size > 64 * 1024)
        return 0;
    ProgramSession &s = programSession();
    static QTemporaryDir projects;
    const QString file = projects.filePath(QStringLiteral("eingabe.fai"));
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        out.write(reinterpret_cast<const char *>(data), qint64(size)) != qint64(size))
        std::abort();
    out.close();
    s.ui.clearLog();
    project::loadProject(s.app->sources(), file, projects.path());
    return 0;
}
