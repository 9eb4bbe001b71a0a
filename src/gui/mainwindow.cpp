/*
 * Builds the main window around the model form app::TForm1: a menu bar made from the form's
 * menu-item controls, a bar of ten area buttons, a grid of grouped header fields and a narrow
 * overview column of labels. The widgets come from makeWidget and the other binder helpers, so the
 * model keeps the data and the window only arranges it. The form talks back through two observers,
 * one for caption changes and one for close requests, which the constructor sets and the
 * destructor clears. A one-second timer and the caption observer keep the status bar's project and
 * modified labels current. resizeEvent switches header and overview between side by side and
 * stacked.
 */
#include "gui/mainwindow.h"

#include "app/app.h"
#include "app/form1.h"
#include "gui/binder.h"
#include "gui/formview.h"
#include "gui/qtui.h"
#include "project/projectstate.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QKeySequence>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace gui {

namespace {

// The widest the overview column may be while it sits beside the header; resizeEvent lifts this
// limit when the columns stack.
constexpr int OverviewMaximumWidth = 340;

QGroupBox *group(const QString &title, QWidget *parent)
{
    return new QGroupBox(title, parent);
}

// Looks draw group titles bold, which their size hint does not know: reserve the
// bold title's width, so that no title is cut off.
void reserveTitleWidths(QWidget *host)
{
    // Visits every group box under host, nested ones included, so it must run after all groups
    // exist. Example: a bold title 200 pixels wide gives a minimum of 232, unless the box's own
    // minimum size hint is larger.
    for (QGroupBox *box : host->findChildren<QGroupBox *>()) {
        QFont bold = box->font();
        bold.setBold(true);
        const int title = QFontMetrics(bold).horizontalAdvance(box->title()) + 32;
        box->setMinimumWidth(std::max(title, box->minimumSizeHint().width()));
    }
}

QWidget *iconButton(core::Button &button, const QString &icon, QWidget *parent)
{
    // The cast expects makeWidget to build a QPushButton for a core::Button; the result is a flat
    // button 30 pixels wide with an icon chosen by name.
    auto *w = static_cast<QPushButton *>(makeWidget(button, parent));
    setOwnIcon(w, icon);
    w->setFlat(true);
    w->setFixedWidth(30);
    return w;
}

// Keys of the commands an inspector uses most; the menus keep their captions.
QKeySequence shortcutOf(const QString &itemName)
{
    // Matched by item name, not caption. Any other name gets an empty sequence, which leaves the
    // action without a shortcut.
    static const std::pair<const char *, QKeySequence::StandardKey> keys[] = {
        {"Laden1", QKeySequence::Open},         {"Neu1", QKeySequence::Save},
        {"Speichern1", QKeySequence::SaveAs},   {"Beenden1", QKeySequence::Quit},
        {"Hilfe2", QKeySequence::HelpContents},
    };
    for (const auto &[name, key] : keys) {
        if (itemName == QLatin1String(name))
            return QKeySequence(key);
    }
    return {};
}

// Where the mnemonic of a caption goes: the first letter no sibling has taken yet.
int mnemonicPosition(const QString &caption, QString &taken)
{
    // Letters are compared in lower case, so 'D' and 'd' count as one. Example: siblings "Open"
    // then "Options": the first takes o at 0, the second finds o taken and takes p at 1. Returns
    // -1 when the caption has no letter that is still free.
    for (int i = 0; i < caption.size(); ++i) {
        const QChar c = caption[i].toLower();
        if (c.isLetter() && !taken.contains(c)) {
            taken += c;
            return i;
        }
    }
    return -1;
}

} // namespace

MainWindow::MainWindow(app::App &app)
    : m_app(app)
    , m_form(app.form1())
{
    setWindowTitle(m_form.caption());
    // The lambda captures this, which is why the destructor clears the observer.
    m_form.setCaptionObserver([this] {
        setWindowTitle(m_form.caption());
        showProjectInStatusBar();
    });
    // A close the form asks for itself goes through closeEvent, where closeRequested lets it pass.
    m_form.setCloseRequestObserver([this] { close(); });
    addHelpKey(this, m_form.className());
    buildMenu();
    buildButtonBar();

    auto *central = new QWidget(this);
    // Kept as a member because resizeEvent flips its direction; the header gets all spare width
    // (stretch 1), the overview none.
    m_columns = new QBoxLayout(QBoxLayout::LeftToRight, central);
    m_columns->setContentsMargins(8, 6, 8, 6);
    m_columns->setSpacing(10);
    m_columns->addWidget(buildHeader(), 1);
    // Also kept for resizeEvent, which changes its maximum width.
    m_overview = buildOverview();
    m_columns->addWidget(m_overview, 0);
    // On a small laptop screen the header scrolls instead of pushing the window off screen.
    auto *scroll = new QScrollArea(this);
    scroll->setWidget(central);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    setCentralWidget(scroll);
    statusBar()->setSizeGripEnabled(true);
    // Labels, not a temporary message: a menu's status tip would wipe that for good.
    m_projectLabel = new QLabel(this);
    m_modifiedLabel = new QLabel(this);
    statusBar()->addWidget(m_projectLabel, 1);
    statusBar()->addPermanentWidget(m_modifiedLabel);
    // Runs only after both labels exist, since it writes to them.
    showProjectInStatusBar();
    // Answers change in many windows; a cheap look once a second keeps the mark current.
    auto *modifiedCheck = new QTimer(this);
    connect(modifiedCheck, &QTimer::timeout, this, &MainWindow::showModifiedInStatusBar);
    modifiedCheck->start(1000);
}

MainWindow::~MainWindow()
{
    // Both observers are cleared before the window goes, so a later caption change or close
    // request on the form cannot call into it.
    m_form.setCaptionObserver(nullptr);
    m_form.setCloseRequestObserver(nullptr);
}

void MainWindow::buildMenu()
{
    // Menus by their model item, so a child can find the QMenu of its parent. A parent must come
    // before its children in controls(), or value() gives nullptr for it.
    QHash<const core::MenuItem *, QMenu *> menus;
    QHash<const core::MenuItem *, QString> takenLetters; // per parent, nullptr = menu bar
    for (core::Control *c : m_form.controls()) {
        if (c->kind() != core::ControlKind::MenuItem)
            continue;
        auto *item = static_cast<core::MenuItem *>(c);
        // An item becomes a submenu when any menu item names it as parent; this scans all controls
        // once for each item.
        const bool hasChildren =
            std::any_of(m_form.controls().begin(), m_form.controls().end(), [item](core::Control *o) {
                return o->kind() == core::ControlKind::MenuItem &&
                       static_cast<core::MenuItem *>(o)->parent() == item;
            });
        // Siblings under one parent share a set of taken letters; top-level menus share the
        // nullptr entry.
        const int mnemonic = mnemonicPosition(item->caption(), takenLetters[item->parent()]);
        // A top-level item always becomes a menu of the menu bar, whether or not it has children.
        if (!item->parent()) {
            menus.insert(item, menuBar()->addMenu(withMnemonic(item->caption(), mnemonic)));
            continue;
        }
        QMenu *parent = menus.value(item->parent());
        if (item->separatorBefore())
            parent->addSeparator();
        if (hasChildren) {
            menus.insert(item, parent->addMenu(withMnemonic(item->caption(), mnemonic)));
            continue;
        }
        // A leaf becomes an action bound to its model item.
        QAction *action = makeAction(*item, parent, mnemonic);
        action->setShortcut(shortcutOf(item->name()));
        // The shortcuts work wherever the focus is in the main window.
        addAction(action);
        parent->addAction(action);
    }
}

void MainWindow::showProjectInStatusBar()
{
    // An empty project file name means nothing has been saved yet, and the label shows that
    // instead of a name.
    const QString file = m_app.inspection().context.ProjectFileName;
    m_projectLabel->setText(file.isEmpty() ? QStringLiteral("Kein Projekt gespeichert")
                                           : QStringLiteral("Projekt: %1").arg(file));
    // Refreshes the modified mark too, so both labels change together after a caption change.
    showModifiedInStatusBar();
}

void MainWindow::showModifiedInStatusBar()
{
    // A window in front (start-up's questions among them) may be halfway through; its OK decides.
    if (QApplication::activeModalWidget())
        return;
    // An empty text clears the mark; while a modal window is open the last text simply stays.
    m_modifiedLabel->setText(project::isModified(m_app.sources()) ? QStringLiteral("geändert") : QString());
}

void MainWindow::buildButtonBar()
{
    // The bar cannot be moved, and shows each button's text beside its 22-pixel icon.
    auto *bar = addToolBar(QStringLiteral("Prüfbereiche"));
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    bar->setIconSize(QSize(22, 22));
    // The ten area buttons in a fixed order; the cast expects makeWidget to build a QPushButton
    // for each.
    for (core::Button *b :
         {&m_form.sButton1, &m_form.sButton2, &m_form.sButton3, &m_form.sButton4, &m_form.sButton5,
          &m_form.sButton6, &m_form.sButton7, &m_form.sButton8, &m_form.sButton9, &m_form.sButton10}) {
        auto *w = static_cast<QPushButton *>(makeWidget(*b, bar));
        w->setFlat(true);
        w->setIconSize(QSize(20, 20));
        w->setMinimumHeight(34);
        // Narrow padding, so that all ten areas fit a 1024 pixel wide screen.
        w->setStyleSheet(QStringLiteral("QPushButton { padding: 3px 5px; }"));
        bar->addWidget(w);
    }
}

QWidget *MainWindow::buildHeader()
{
    auto *host = new QWidget(this);
    auto *grid = new QGridLayout(host);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(6);
    app::TForm1 &f = m_form;

    auto *client = group(QStringLiteral("Auftraggeber"), host);
    auto *cg = new QGridLayout(client);
    addRows(cg, f,
            {QStringLiteral("AuftraggeberFirmaEdit"), QStringLiteral("AuftraggeberAnsprechpartnerEdit"),
             QStringLiteral("AuftraggeberStrasseEdit"), QStringLiteral("AuftraggeberPLZEdit"),
             QStringLiteral("AuftraggeberOrtEdit"), QStringLiteral("AuftraggeberTelefonEdit"),
             QStringLiteral("PrüfunganwesendEdit")},
            client);
    auto *clientButtons = new QHBoxLayout;
    clientButtons->addStretch(1);
    clientButtons->addWidget(iconButton(f.Button3, QStringLiteral("hinzufuegen"), client));
    clientButtons->addWidget(iconButton(f.Button2, QStringLiteral("datenbank"), client));
    // rowCount() is the row after those addRows filled, so the buttons go below the fields, span
    // both columns and are pushed right by the stretch.
    cg->addLayout(clientButtons, cg->rowCount(), 0, 1, 2);

    auto *op =
        group(QStringLiteral("Angaben zum Betreiber  (im Fall dieser v. Auftraggeber abweicht)"), host);
    auto *og = new QGridLayout(op);
    addRows(og, f,
            {QStringLiteral("BetreiberFirmaEdit"), QStringLiteral("BetreiberAnsprechpartnerEdit"),
             QStringLiteral("BetreiberStrasseEdit"), QStringLiteral("BetreiberPLZEdit"),
             QStringLiteral("BetreiberOrtEdit"), QStringLiteral("BetreiberTelefonEdit")},
            op);
    auto *opButtons = new QHBoxLayout;
    opButtons->addStretch(1);
    opButtons->addWidget(iconButton(f.Button4, QStringLiteral("hinzufuegen"), op));
    og->addLayout(opButtons, og->rowCount(), 0, 1, 2);

    auto *place = group(QStringLiteral("Anlagenstandort und Prüfdatum"), host);
    auto *pg = new QGridLayout(place);
    addRows(
        pg, f,
        {QStringLiteral("DatumEdit"), QStringLiteral("Standortedit"), QStringLiteral("Berichtnummeredit")},
        place);
    // The place button goes into a third column at row 1 instead of a row of its own.
    pg->addWidget(iconButton(f.Button5, QStringLiteral("hinzufuegen"), place), 1, 2);

    // These group titles come from the captions of the model's panels and label.
    auto *order = group(f.PruefauftragPanel.caption(), host);
    auto *orderLayout = new QVBoxLayout(order);
    for (core::Control *c : {static_cast<core::Control *>(&f.TechnischePruefungCheckBox),
                             static_cast<core::Control *>(&f.OrdnungspruefungCheckBox),
                             static_cast<core::Control *>(&f.TeilpruefungCheckBox)})
        orderLayout->addWidget(makeWidget(*c, order));

    auto *rules = group(f.VorschriftPanel.caption(), host);
    auto *rulesLayout = new QVBoxLayout(rules);
    for (core::Control *c :
         {static_cast<core::Control *>(&f.Vorschrift100), static_cast<core::Control *>(&f.Vorschrift1610),
          static_cast<core::Control *>(&f.VorschriftM143),
          static_cast<core::Control *>(&f.VorschriftSonstige)})
        rulesLayout->addWidget(makeWidget(*c, rules));

    auto *reason = group(f.PruefanlassPanel.caption(), host);
    (new QVBoxLayout(reason))->addWidget(makeWidget(f.PruefungskriterienRadioGroup, reason));
    auto *business = group(f.BetriebPanel.caption(), host);
    (new QVBoxLayout(business))->addWidget(makeWidget(f.BetreiberBetriebComboBox, business));

    auto *remarks = group(f.HinweiseLabel.caption(), host);
    auto *memo = makeWidget(f.HinweiseMemo, remarks);
    memo->setMinimumHeight(60);
    (new QVBoxLayout(remarks))->addWidget(memo);

    // Client spans rows 0 to 1 and operator rows 2 to 3 of column 0; place fills row 0 of columns
    // 1 to 2, order and rules share row 1, reason and business take rows 2 and 3, and the remarks
    // run under everything in row 4.
    grid->addWidget(client, 0, 0, 2, 1);
    grid->addWidget(op, 2, 0, 2, 1);
    grid->addWidget(place, 0, 1, 1, 2);
    grid->addWidget(order, 1, 1);
    grid->addWidget(rules, 1, 2);
    grid->addWidget(reason, 2, 1, 1, 2);
    grid->addWidget(business, 3, 1, 1, 2);
    grid->addWidget(remarks, 4, 0, 1, 3);
    // Spare width is split 5:3:3. Example: 330 extra pixels give column 0 150 and columns 1 and 2
    // 90 each.
    grid->setColumnStretch(0, 5);
    grid->setColumnStretch(1, 3);
    grid->setColumnStretch(2, 3);
    // Extra height goes to the remarks, where long notes need it.
    grid->setRowStretch(4, 1);
    // Called last, once every group exists under host.
    reserveTitleWidths(host);
    return host;
}

QWidget *MainWindow::buildOverview()
{
    app::TForm1 &f = m_form;
    auto *panel = new QFrame(this);
    panel->setFrameShape(QFrame::StyledPanel);
    // The panel stays between 280 and 340 pixels wide while beside the header.
    panel->setMinimumWidth(280);
    panel->setMaximumWidth(OverviewMaximumWidth);
    auto *layout = new QVBoxLayout(panel);
    layout->setSpacing(2);

    auto *photo = makeWidget(f.Image1, panel);
    // The photo keeps a fixed height of 150 pixels whatever the image.
    photo->setFixedHeight(150);
    layout->addWidget(photo);

    auto *title = static_cast<QLabel *>(makeWidget(f.UebersichtTitel, panel));
    // Style sheets rather than fonts, so that the chosen look keeps the emphasis.
    title->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 11pt;"));
    layout->addSpacing(6);
    layout->addWidget(title);

    // One inner list per area of the overview; the first label of each is its heading.
    const std::vector<std::vector<core::Label *>> areas = {
        {&f.Label1, &f.Label2},
        {&f.Label4, &f.Label5},
        {&f.Label7, &f.Label8},
        {&f.Label10, &f.Label11},
        {&f.Label13, &f.Label14, &f.Label15},
        {&f.Label17, &f.Label18, &f.Label19},
        {&f.Label21, &f.Label22, &f.Label23, &f.Label24, &f.Label25},
        {&f.Label31, &f.Label32}};
    // Each area starts with a sunken line; its first label is made bold and the rest are indented
    // by 10 pixels, so the details read as part of the heading above.
    for (const auto &area : areas) {
        auto *line = new QFrame(panel);
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        layout->addWidget(line);
        for (core::Label *label : area) {
            auto *w = static_cast<QLabel *>(makeWidget(*label, panel));
            if (label == area.front()) {
                bold(w);
            } else {
                w->setIndent(10);
            }
            layout->addWidget(w);
        }
    }
    // The stretch keeps the labels packed at the top when the panel is taller than they need.
    layout->addStretch(1);
    return panel;
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // A close the form asked for is accepted at once; any other, such as the title-bar button,
    // asks canClose, and a refusal keeps the window open.
    if (m_form.closeRequested() || m_form.canClose())
        event->accept();
    else
        event->ignore();
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    // Below this width header and overview no longer fit side by side: the overview moves under the header.
    constexpr int SideBySideWidth = 1180;
    // Example: at 1024 pixels the window counts as narrow, so the overview goes under the header
    // and may take the full width; at 1180 or more they sit side by side with the overview capped
    // at 340.
    const bool narrow = width() < SideBySideWidth;
    m_columns->setDirection(narrow ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    m_overview->setMaximumWidth(narrow ? QWIDGETSIZE_MAX : OverviewMaximumWidth);
    QMainWindow::resizeEvent(event);
    // The model receives the window's width after the layout direction has been set.
    m_form.FormResize(width());
}

} // namespace gui
