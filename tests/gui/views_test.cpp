#include "app/app.h"
#include "app/form1.h"
#include "core/scriptedui.h"
#include "gui/formview.h"
#include "gui/mainwindow.h"
#include "gui/views.h"
#include "utilities/infoform.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

#include <gtest/gtest.h>

namespace {

QApplication &application()
{
    static int argc = 1;
    static char name[] = "sepiro4040_tests";
    static char *argv[] = {name, nullptr};
    static QApplication *instance = new QApplication(argc, argv);
    return *instance;
}

template <class W> W *find(QWidget &root, const QString &text)
{
    for (W *w : root.findChildren<W *>()) {
        if constexpr (std::is_same_v<W, QLabel>) {
            if (w->text() == text)
                return w;
        } else if (w->text() == text) {
            return w;
        }
    }
    return nullptr;
}

} // namespace

TEST(Views, MainWindowReflectsModelChangesAndReportsEdits)
{
    application();
    core::ScriptedUi ui;
    app::App app(ui);
    gui::MainWindow window(app);
    app::TForm1 &f = app.form1();

    app::TForm1::setStatus(f.Label2, QStringLiteral("erhebliche Mängel"), true);
    QLabel *status = find<QLabel>(window, QStringLiteral("erhebliche Mängel"));
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->palette().color(QPalette::WindowText), QColor(255, 0, 0));

    QLineEdit *location = find<QLineEdit>(window, QStringLiteral("z.B.: Wareneingang - Fleischerei"));
    ASSERT_NE(location, nullptr);
    emit location->textEdited(QStringLiteral("Halle 3"));
    EXPECT_EQ(f.Standortedit.text(), QStringLiteral("Halle 3"));
}

TEST(Views, EveryWindowOpensWithItsControls)
{
    application();
    gui::registerViews();
    core::ScriptedUi ui;
    app::App app(ui);
    for (core::Form *form : app.forms()) {
        if (form == &app.form1())
            continue;
        gui::FormDialog dialog(*form);
        EXPECT_EQ(dialog.windowTitle(), form->caption());
        form->shown();
        form->close();
        EXPECT_TRUE(dialog.result() == QDialog::Accepted) << form->className().toStdString();
    }
}

TEST(Views, InfoWindowClosesOnBackgroundAndLinesButNotOnHeadingsAndMailsSupport)
{
    application();
    gui::registerViews();
    core::ScriptedUi ui;
    app::App app(ui);
    app::TInfoForm &info = app.info();
    gui::FormDialog dialog(info);
    dialog.show();
    const auto press = [](QWidget *w) {
        QMouseEvent event(QEvent::MouseButtonPress, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &event);
    };
    struct Case {
        core::Label *label; // nullptr: the window's background
        bool closes;
    };
    for (const Case &c : {Case{&info.Label1, false}, Case{&info.Label3, false}, Case{&info.Label7, true},
                          Case{&info.Label11, true}, Case{nullptr, true}}) {
        info.shown();
        QWidget *target =
            c.label ? static_cast<QWidget *>(find<QLabel>(dialog, c.label->caption())) : &dialog;
        ASSERT_NE(target, nullptr);
        press(target);
        EXPECT_EQ(info.isShowing(), !c.closes) << (c.label ? c.label->name().toStdString() : "background");
    }
    info.shown();
    press(find<QLabel>(dialog, info.Label6.caption()));
    EXPECT_TRUE(info.isShowing());
    EXPECT_EQ(ui.log().last(), QStringLiteral("open: mailto:support@veltrion.de"));
}
