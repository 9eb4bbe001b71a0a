#pragma once

#include "core/controls.h"
#include "gui/binder.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QValidator>

#include <functional>

namespace gui::calcviews {

// Lets only texts through whose every character passes the model's key filter.
class KeyFilterValidator : public QValidator {
public:
    KeyFilterValidator(std::function<bool(QChar)> accepts, QObject *parent)
        : QValidator(parent)
        , m_accepts(std::move(accepts))
    {}
    State validate(QString &input, int &) const override
    {
        for (QChar c : input) {
            if (!m_accepts(c))
                return Invalid;
        }
        return Acceptable;
    }

private:
    std::function<bool(QChar)> m_accepts;
};

inline void applyKeyFilter(QWidget *edit, std::function<bool(QChar)> accepts)
{
    if (auto *line = qobject_cast<QLineEdit *>(edit))
        line->setValidator(new KeyFilterValidator(std::move(accepts), line));
}

// A result shown larger and bold, so the eye finds it first.
inline void emphasize(QWidget *label)
{
    label->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 11pt;"));
}

// Appends "label: widget" to a grid and returns the widget; `beside` (a unit) goes right of it.
inline QWidget *addField(QGridLayout *grid, core::Control &control, QWidget *parent,
                         core::Control *beside = nullptr)
{
    const int row = grid->count() == 0 ? 0 : grid->rowCount();
    auto *label = new QLabel(control.label(), parent);
    label->setWordWrap(true);
    grid->addWidget(label, row, 0);
    QWidget *widget = makeWidget(control, parent);
    grid->addWidget(widget, row, 1);
    if (beside)
        grid->addWidget(makeWidget(*beside, parent), row, 2);
    return widget;
}

} // namespace gui::calcviews
