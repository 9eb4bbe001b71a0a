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

// A click anywhere on the window closes it; the labels pass their clicks on.
class CloseOnClick : public QObject {
public:
    CloseOnClick(core::Form &form, QObject *parent)
        : QObject(parent)
        , m_form(form)
    {}
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonRelease)
            m_form.close();
        return false;
    }

private:
    core::Form &m_form;
};

QLabel *styled(core::Label &label, QWidget *parent, const QString &style)
{
    auto *w = static_cast<QLabel *>(makeWidget(label, parent));
    w->setStyleSheet(style);
    return w;
}

void info(core::Form &form, QWidget *host)
{
    auto &f = static_cast<app::TInfoForm &>(form);
    auto *layout = new QVBoxLayout(host);
    layout->setSpacing(8);
    layout->addWidget(styled(f.Label1, host, QStringLiteral("font-weight: bold; font-size: 14pt;")));
    layout->addWidget(makeWidget(f.Label2, host));
    layout->addWidget(makeWidget(f.Label3, host));

    auto *contact = new QGroupBox(f.Label5.caption(), host);
    auto *contactLayout = new QVBoxLayout(contact);
    contactLayout->addWidget(
        styled(f.Label6, contact, QStringLiteral("color: #1f4e79; text-decoration: underline;")));
    contactLayout->addWidget(makeWidget(f.Label8, contact));
    layout->addWidget(contact);

    auto *system = new QGroupBox(f.Label9.caption(), host);
    auto *systemLayout = new QVBoxLayout(system);
    for (core::Label *label : {&f.Label10, &f.Label11, &f.Label12, &f.Label13})
        systemLayout->addWidget(makeWidget(*label, system));
    layout->addWidget(system);
    layout->addStretch(1);
    auto *hint = styled(f.Label7, host, QStringLiteral("color: gray;"));
    hint->setWordWrap(false);
    layout->addWidget(hint, 0, Qt::AlignRight);
    host->setMinimumWidth(520);
    host->installEventFilter(new CloseOnClick(form, host));
}

void splash(core::Form &form, QWidget *host)
{
    auto &f = static_cast<app::TForm2 &>(form);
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

void registerInfoViews()
{
    registerLayout(QStringLiteral("TInfoForm"), info);
    registerLayout(QStringLiteral("TForm2"), splash);
}

} // namespace gui
