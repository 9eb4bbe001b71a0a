#pragma once

#include <QApplication>

// The one application object of the test program, made by whichever test needs it first.
inline QApplication &application()
{
    if (auto *existing = qobject_cast<QApplication *>(QCoreApplication::instance()))
        return *existing;
    static int argc = 1;
    static char name[] = "sepiro4040_tests";
    static char *argv[] = {name, nullptr};
    static QApplication *instance = new QApplication(argc, argv);
    return *instance;
}
