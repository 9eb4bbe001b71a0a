// The update window: both versions, the server's notes, the gauge and the download.
#include "gui/binder.h"
#include "gui/formview.h"
#include "utilities/onlineupdateform.h"

#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QVBoxLayout>

namespace gui {

namespace {

void onlineUpdate(utilities::TOnlineUpdateForm &f, QWidget *host)
{
    auto *outer = new QVBoxLayout(host);
    outer->addWidget(headingLabel(f.TitelLabel.caption(), host));
    auto *text = static_cast<QLabel *>(makeWidget(f.Label1, host));
    // Word wrap lets the text break instead of widening the window.
    text->setWordWrap(true);
    outer->addWidget(text);
    auto *grid = new QGridLayout;
    addRows(grid, f, {QStringLiteral("sEdit1"), QStringLiteral("sEdit2")}, host);
    grid->setColumnStretch(1, 1);
    outer->addLayout(grid);
    outer->addWidget(new QLabel(f.Memo1.label(), host));
    outer->addWidget(makeWidget(f.Memo1, host), 1);

    auto *gauge = new QProgressBar(host);
    // The range 0..100 takes f.progress() as a percentage.
    gauge->setRange(0, 100);
    // The QPointer turns null once the gauge is destroyed, so a late call to paint does nothing.
    QPointer<QProgressBar> guard(gauge);
    const auto paint = [&f, guard] {
        if (!guard)
            return;
        guard->setValue(f.progress());
        guard->setTextVisible(!f.Progressbar2.caption().isEmpty());
        // Qt replaces %p with the percentage, so progress 40 with the caption " %" shows "40 %".
        guard->setFormat(QStringLiteral("%p") + f.Progressbar2.caption());
    };
    f.setProgressObserver(paint);
    // Once the gauge is gone the observer is cleared, so the form stops calling paint.
    QObject::connect(gauge, &QObject::destroyed, [&f] { f.setProgressObserver(nullptr); });
    // One call now shows the current progress before the form reports any change.
    paint();
    outer->addWidget(gauge);
    outer->addWidget(makeWidget(f.sCheckBox1, host));
    addButtonRow(outer, {&f.sButton1, &f.sButton2}, host);
    host->setMinimumSize(520, 420);
}

} // namespace

void registerOnlineUpdateView()
{
    registerLayout<utilities::TOnlineUpdateForm>(onlineUpdate);
}

const LayoutsAtStart atStart(registerOnlineUpdateView);

} // namespace gui
