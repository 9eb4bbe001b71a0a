// The information window and the splash window shown at start.
#include "app/app.h"
#include "gui/binder.h"
#include "gui/formview.h"
#include "utilities/infoform.h"
#include "utilities/splashform.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace gui {

namespace {

// Hands a press on a widget to a handler of the model and consumes it, so that
// the window's background handler does not see it as well.
class OnPress : public QObject {
public:
    // Holds the handler it is given; the parent owns the filter and deletes it.
    OnPress(std::function<void()> handler, QObject *parent)
        : QObject(parent)
        , m_handler(std::move(handler))
    {}
    // Only presses are acted on and consumed, so releases and every other event go on as usual.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::MouseButtonPress)
            return false;
        m_handler();
        return true;
    }

private:
    std::function<void()> m_handler;
};

void info(utilities::TInfoForm &f, QWidget *host)
{
    // Every label's press reaches the model with the label; the window's own press closes it.
    const auto label = [&f](core::Label &l, QWidget *parent, const QString &style = {}) {
        auto *w = static_cast<QLabel *>(makeWidget(l, parent));
        if (!style.isEmpty())
            w->setStyleSheet(style);
        // The filter is parented to the label, so it dies with it. The handler keeps f and l by
        // reference, so both must outlive the label.
        w->installEventFilter(new OnPress([&f, &l] { f.FormClick(&l); }, w));
        return w;
    };
    auto *layout = new QVBoxLayout(host);
    layout->setSpacing(8);
    layout->addWidget(label(f.Label1, host, QStringLiteral("font-weight: bold; font-size: 14pt;")));
    layout->addWidget(label(f.Label2, host));
    layout->addWidget(label(f.Label3, host));

    auto *contact = new QGroupBox(f.Label5.caption(), host);
    auto *contactLayout = new QVBoxLayout(contact);
    auto *mail = static_cast<QLabel *>(makeWidget(f.Label6, contact));
    mail->setStyleSheet(QStringLiteral("color: #1f4e79; text-decoration: underline;"));
    mail->setCursor(Qt::PointingHandCursor);
    // The mail label calls its own handler instead of FormClick.
    mail->installEventFilter(new OnPress([&f] { f.Label6Click(); }, mail));
    contactLayout->addWidget(mail);
    contactLayout->addWidget(label(f.Label8, contact));
    layout->addWidget(contact);

    auto *system = new QGroupBox(f.Label9.caption(), host);
    auto *systemLayout = new QVBoxLayout(system);
    for (core::Label *line : {&f.Label10, &f.Label11, &f.Label12, &f.Label13}) {
        QLabel *w = label(*line, system);
        w->setWordWrap(true);
        systemLayout->addWidget(w);
    }
    layout->addWidget(system);
    layout->addStretch(1);
    auto *hint = label(f.Label7, host, QStringLiteral("color: gray;"));
    hint->setWordWrap(false);
    // The gray hint stays on one line at the right edge.
    layout->addWidget(hint, 0, Qt::AlignRight);
    host->setMinimumWidth(560);
    // Labels consume their own presses first, so FormClick(nullptr) here stands for a press on the
    // window itself.
    host->installEventFilter(new OnPress([&f] { f.FormClick(nullptr); }, host));
}

// Shows a fixed program name and subtitle above the model's Label1, all on a white window
// background.
void splash(utilities::TForm2 &f, QWidget *host)
{
    auto *layout = new QVBoxLayout(host);
    layout->setContentsMargins(40, 32, 40, 32);
    auto *name = new QLabel(QStringLiteral("Sepiro 4040"), host);
    name->setStyleSheet(QStringLiteral("font-size: 28pt; font-weight: bold; color: #1f4e79;"));
    layout->addWidget(name);
    auto *subtitle =
        new QLabel(QStringLiteral("Generalinspektion von Fettabscheideranlagen nach DIN 4040-100"), host);
    subtitle->setStyleSheet(QStringLiteral("font-size: 12pt;"));
    layout->addWidget(subtitle);
    layout->addSpacing(24);
    layout->addWidget(makeWidget(f.Label1, host));
    host->setStyleSheet(QStringLiteral("background-color: white;"));
}

} // namespace

// Both windows are registered by the start-up object below.
void registerInfoViews()
{
    registerLayout<utilities::TInfoForm>(info);
    registerLayout<utilities::TForm2>(splash);
}

const LayoutsAtStart atStart(registerInfoViews);

} // namespace gui
