// The scenario language of --run-script on arbitrary text, against one set of form
// models. A scenario may fail; it must never crash.
#include "app/scriptdriver.h"
#include "programsession.h"

#include <QTextStream>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // Long scenarios only cost time; the parser's cases fit in a few lines.
    if (size > 4096)
        return 0;
    ProgramSession &s = programSession();
    QString out, err;
    QTextStream outStream(&out), errStream(&err);
    s.ui.answers.clear();
    s.ui.files.clear();
    app::ScriptDriver driver(*s.app, s.ui, outStream, errStream);
    driver.run(QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size)).split(u'\n'));
    return 0;
}
