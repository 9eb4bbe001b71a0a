// The scenario language of --run-script on arbitrary text, against one set of form
// models in a home folder of its own. A scenario may fail; it must never crash.
#include "app/app.h"
#include "app/form1.h"
#include "app/scriptdriver.h"
#include "core/scriptedui.h"

#include <QTemporaryDir>
#include <QTextStream>

#include <cstdint>
#include <memory>

namespace {

struct Session {
    QTemporaryDir home;
    core::ScriptedUi ui;
    std::unique_ptr<app::App> app;
};

// Started once like `--run-script` does; later inputs go on with the state earlier ones left.
Session &session()
{
    static Session s;
    if (!s.app) {
        for (const char *variable : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"})
            qputenv(variable, s.home.path().toUtf8());
        s.app = std::make_unique<app::App>(s.ui);
        s.app->form1().FormResize(1366);
        s.app->form1().shown();
    }
    return s;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // Long scenarios only cost time; the parser's cases fit in a few lines.
    if (size > 4096)
        return 0;
    Session &s = session();
    QString out, err;
    QTextStream outStream(&out), errStream(&err);
    s.ui.answers.clear();
    s.ui.files.clear();
    app::ScriptDriver driver(*s.app, s.ui, outStream, errStream);
    driver.run(QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size)).split(u'\n'));
    return 0;
}
