/*
 * Checks that the Qt views mirror the app's form models in both directions. Each test builds an
 * App over a ScriptedUi and then either the main window or a FormDialog for a form. It locates
 * widgets by their shown text, changes the model and reads the widgets back, or drives widget
 * signals and events and reads the model. Some tests paint widgets and count pixels, and one loads
 * a style sheet from the staged Skins folder. The layout test measures every form's dialog against
 * a 1024x600 screen, and waitFor spins short event loops for changes that arrive later, such as
 * the modified mark.
 */
#include "app/app.h"
#include "app/form1.h"
#include "calc/forms/bemessungform.h"
#include "core/scriptedui.h"
#include "gui/formview.h"
#include "gui/looks.h"
#include "gui/mainwindow.h"
#include "project/projectstate.h"
#include "qtapp.h"
#include "utilities/infoform.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSpinBox>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Returns the first descendant of type W whose text() equals the given text exactly, or nullptr; W
// must provide text().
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

// Runs the event loop until `done` holds or five seconds have passed.
template <class Condition> bool waitFor(Condition done)
{
    QElapsedTimer clock;
    clock.start();
    // Each pass runs a local event loop for 50 ms so that timers and queued events are delivered;
    // 5000 / 50 gives at most about 100 passes.
    while (!done() && clock.elapsed() < 5000) {
        QEventLoop loop;
        QTimer::singleShot(50, &loop, &QEventLoop::quit);
        loop.exec();
    }
    // The condition is tested once more after the loop, so a change that arrives in the last slice
    // still counts.
    return done();
}

} // namespace

TEST(Views, MainWindowReflectsModelChangesAndReportsEdits)
{
    application();
    core::ScriptedUi ui;
    app::App app(ui);
    gui::MainWindow window(app);
    app::TForm1 &f = app.form1();
    // The project is marked saved before the window is shown, so the first check tests a start
    // without the "geändert" mark.
    project::markSaved(app.sources());
    window.show();
    const auto modifiedMark = [&] { return find<QLabel>(window, QStringLiteral("geändert")); };
    EXPECT_EQ(modifiedMark(), nullptr);

    // An overview line set in the model must reach the window's label, both its text and its
    // colour; Deficient shows as pure red when no look is applied.
    app.inspection().overview.setLine(inspection::Overview::Line::Ordnungspruefung,
                                      QStringLiteral("erhebliche Mängel"),
                                      inspection::Overview::Tone::Deficient);
    QLabel *status = find<QLabel>(window, QStringLiteral("erhebliche Mängel"));
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->palette().color(QPalette::WindowText), QColor(255, 0, 0));

    QLineEdit *location = find<QLineEdit>(window, QStringLiteral("z.B.: Wareneingang - Fleischerei"));
    ASSERT_NE(location, nullptr);
    // The signal is emitted as typing would emit it, to test the path from view to model; the
    // modified mark appears only later, so it is waited for.
    emit location->textEdited(QStringLiteral("Halle 3"));
    EXPECT_EQ(f.Standortedit.text(), QStringLiteral("Halle 3"));
    EXPECT_TRUE(waitFor([&] { return modifiedMark() != nullptr; }));
}

TEST(Views, StateColoursShowUnderTheLook)
{
    application();
    QFile look(QStringLiteral(SEPIRO_STAGE_DIR "/Skins/06_Graphit.qss"));
    ASSERT_TRUE(look.open(QIODevice::ReadOnly));
    gui::applyLook(QString::fromUtf8(look.readAll()));
    core::ScriptedUi ui;
    app::App app(ui);
    app.inspection().overview.setLine(inspection::Overview::Line::Dichtheit,
                                      QStringLiteral("gefährliche Mängel"),
                                      inspection::Overview::Tone::Deficient);
    gui::MainWindow window(app);
    window.show();
    QLabel *status = find<QLabel>(window, QStringLiteral("gefährliche Mängel"));
    ASSERT_NE(status, nullptr);
    // Grabs the label as drawn under the style sheet and counts clearly red pixels (red above 180,
    // green and blue below 90); more than 10 shows that the state colour survived the look.
    const QImage drawn = status->grab().toImage();
    int red = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            const QColor c = drawn.pixelColor(x, y);
            red += c.red() > 180 && c.green() < 90 && c.blue() < 90 ? 1 : 0;
        }
    }
    // The look is reset before the assertion, so a failing check does not leave the style sheet on
    // later tests in the same process.
    gui::applyLook(QString());
    EXPECT_GT(red, 10);
}

TEST(Views, EveryWindowOpensWithItsControls)
{
    application();
    core::ScriptedUi ui;
    app::App app(ui);
    // form1 belongs to the main window and is skipped; every other form is opened in its own
    // dialog.
    for (core::Form *form : app.forms()) {
        if (form == &app.form1())
            continue;
        // A window without a layout of its own would fall back to a bare column of its controls.
        EXPECT_TRUE(gui::hasLayout(*form)) << form->className().toStdString();
        gui::FormDialog dialog(*form);
        EXPECT_EQ(dialog.windowTitle(), form->caption());
        // Opening and then closing through the model must end the dialog as Accepted.
        form->shown();
        form->close();
        EXPECT_TRUE(dialog.result() == QDialog::Accepted) << form->className().toStdString();
    }
}

TEST(Views, ApplianceCountsAreSpinBoxesBoundToTheirFields)
{
    application();
    core::ScriptedUi ui;
    app::App app(ui);
    calc::TBemessungForm &f = app.bemessung();
    gui::FormDialog dialog(f);
    const QList<QSpinBox *> counts = dialog.findChildren<QSpinBox *>();
    // There is one spin box per Anzahlfelder entry, in the same order, so first() pairs with
    // Anzahlfelder[0].
    ASSERT_EQ(counts.size(), qsizetype(f.Anzahlfelder.size()));

    counts.first()->setValue(3);
    EXPECT_EQ(f.Anzahlfelder[0]->text(), QStringLiteral("3"));
    f.Anzahlfelder[0]->setText(QStringLiteral("7"));
    EXPECT_EQ(counts.first()->value(), 7);
    // An emptied count stays empty in the model (the calculation reports it) until the user sets one.
    f.Anzahlfelder[0]->setText(QString());
    // An emptied field shows as 0 in the spin box, but the model text stays empty and is not
    // rewritten to "0".
    EXPECT_EQ(counts.first()->value(), 0);
    EXPECT_EQ(f.Anzahlfelder[0]->text(), QString());
}

TEST(Views, InfoWindowClosesOnBackgroundAndLinesButNotOnHeadingsAndMailsSupport)
{
    application();
    core::ScriptedUi ui;
    app::App app(ui);
    utilities::TInfoForm &info = app.info();
    gui::FormDialog dialog(info);
    dialog.show();
    // Presses at (2,2) inside the widget, with the matching global position.
    const auto press = [](QWidget *w) {
        QMouseEvent event(QEvent::MouseButtonPress, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &event);
    };
    struct Case {
        core::Label *label; // nullptr: the window's background
        bool closes;
    };
    // Pressing Label1 or Label3 leaves the window open, while pressing Label7, Label11 or the bare
    // background closes it.
    for (const Case &c : {Case{&info.Label1, false}, Case{&info.Label3, false}, Case{&info.Label7, true},
                          Case{&info.Label11, true}, Case{nullptr, true}}) {
        // Re-shows the window before each case, since the previous case may have closed it.
        info.shown();
        // Labels are found in the dialog by their model caption; the nullptr case presses the
        // dialog itself.
        QWidget *target =
            c.label ? static_cast<QWidget *>(find<QLabel>(dialog, c.label->caption())) : &dialog;
        ASSERT_NE(target, nullptr);
        press(target);
        EXPECT_EQ(info.isShowing(), !c.closes) << (c.label ? c.label->name().toStdString() : "background");
    }
    info.shown();
    // Label6 keeps the window open and asks the UI to open a mailto link, which shows up as the
    // ScriptedUi's last log entry.
    press(find<QLabel>(dialog, info.Label6.caption()));
    EXPECT_TRUE(info.isShowing());
    EXPECT_EQ(ui.log().last(), QStringLiteral("open: mailto:support@veltrion.de"));
}

namespace {

// A widget inside a scroll area may extend beyond the window: it scrolls into view.
bool scrolls(const QWidget *w, const QWidget *window)
{
    // Walks up only as far as the window; a scroll area anywhere in between lets the widget extend
    // beyond the window.
    for (const QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget()) {
        if (qobject_cast<const QAbstractScrollArea *>(p))
            return true;
    }
    return false;
}

// Every visible widget lies inside the window, and no single-line label shows less than its text.
void expectFitsAndNothingCut(QWidget &window, const std::string &name)
{
    const QRect bounds = window.rect();
    for (QWidget *w : window.findChildren<QWidget *>()) {
        // Hidden widgets and widgets inside scroll areas are skipped, and every other widget's
        // rectangle is mapped into window coordinates.
        if (!w->isVisibleTo(&window) || scrolls(w, &window))
            continue;
        const QRect r(w->mapTo(&window, QPoint(0, 0)), w->size());
        EXPECT_TRUE(bounds.contains(r)) << name << ": " << w->metaObject()->className() << " "
                                        << w->objectName().toStdString() << " lies outside";
        auto *label = qobject_cast<QLabel *>(w);
        // Only single-line labels with text and no pixmap are measured; a wrapping label may
        // legitimately be narrower than its one-line hint.
        if (label && !label->wordWrap() && !label->text().isEmpty() && label->pixmap().isNull()) {
            EXPECT_GE(label->width(), label->sizeHint().width())
                << name << ": label \"" << label->text().toStdString() << "\" is cut off";
        }
    }
}

} // namespace

TEST(Views, EveryWindowFitsASmallLaptopScreenAndCutsNoLabel)
{
    application();
    core::ScriptedUi ui;
    app::App app(ui);
    const QSize screen(1024, 600);
    gui::MainWindow main(app);
    main.resize(screen);
    main.show();
    // The main window's minimum size must fit the screen before any dialog is checked.
    EXPECT_LE(main.minimumSizeHint().width(), screen.width());
    EXPECT_LE(main.minimumSizeHint().height(), screen.height());
    for (core::Form *form : app.forms()) {
        if (form == &app.form1())
            continue;
        gui::FormDialog dialog(*form);
        const std::string name = form->className().toStdString();
        EXPECT_LE(dialog.minimumSizeHint().width(), screen.width()) << name;
        EXPECT_LE(dialog.minimumSizeHint().height(), screen.height()) << name;
        // Preferred size, grown to at least the minimum and then cut to the screen: for example, a
        // preference of 1200x500 with a minimum of 900x400 becomes 1024x500.
        dialog.resize(dialog.sizeHint().expandedTo(dialog.minimumSizeHint()).boundedTo(screen));
        dialog.show();
        // Lets the layouts run before geometries are measured.
        QApplication::processEvents();
        expectFitsAndNothingCut(dialog, name);
        dialog.hide();
    }
}

TEST(Views, StateColoursTintAndDisabledStateReachTheWidgets)
{
    application();
    core::ScriptedUi ui;
    app::App app(ui);
    gui::MainWindow window(app);
    app::TForm1 &f = app.form1();
    // Takes the first combo box in the window and matches it to the model's ChoiceList by their
    // first item.
    auto *business = window.findChild<QComboBox *>();
    ASSERT_NE(business, nullptr);
    core::ChoiceList *list = nullptr;
    for (core::Control *c : f.controls()) {
        // count() > 0 keeps itemText(0) from being compared for an empty combo box.
        if (c->kind() == core::ControlKind::ChoiceList && business->count() > 0 &&
            static_cast<core::ChoiceList *>(c)->items().value(0) == business->itemText(0))
            list = static_cast<core::ChoiceList *>(c);
    }
    ASSERT_NE(list, nullptr);
    const QColor normal = business->palette().color(QPalette::Button);

    // The missing state must reach the widget as a tint: different from normal, not pure red, yet
    // with more red than green.
    list->setColor(255); // missing
    const QColor missing = business->palette().color(QPalette::Button);
    EXPECT_NE(missing, normal);
    EXPECT_NE(missing, QColor(255, 0, 0)) << "a tint, not pure red behind dark text";
    EXPECT_GT(missing.red(), missing.green());

    list->setColor(15780518); // answered, light blue
    EXPECT_GT(business->palette().color(QPalette::Button).blue(),
              business->palette().color(QPalette::Button).red());

    // Disabling the model control disables the combo box.
    list->setEnabled(false);
    EXPECT_FALSE(business->isEnabled());
}
