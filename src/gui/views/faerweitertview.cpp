/*
 * Shows the calculation's solution text in a wide, monospaced, non-wrapping text box, with one
 * button below it.
 */
#include "calc/forms/faerweitert.h"
#include "gui/binder.h"
#include "gui/formview.h"

#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace gui {

namespace {

void faErweitertView(calc::TFAErweitert &f, QWidget *host)
{
    auto *outer = new QVBoxLayout(host);
    QWidget *memo = makeWidget(f.Memo, host);
    // The text settings apply only when makeWidget returns a QPlainTextEdit; any other widget is
    // added unchanged.
    if (auto *text = qobject_cast<QPlainTextEdit *>(memo)) {
        text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        text->setLineWrapMode(QPlainTextEdit::NoWrap);
        text->setMinimumSize(900, 420);
        text->setPlaceholderText(
            QStringLiteral("Der Lösungsweg erscheint hier, sobald die bautechnischen Daten berechnet sind."));
    }
    outer->addWidget(memo, 1);
    addButtonRow(outer, {&f.Button1}, host);
}

} // namespace

void registerFAErweitertView()
{
    registerLayout<calc::TFAErweitert>(faErweitertView);
}

const LayoutsAtStart atStart(registerFAErweitertView);

} // namespace gui
