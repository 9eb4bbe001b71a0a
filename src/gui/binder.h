#pragma once

#include "core/controls.h"

#include <QColor>
#include <QIcon>

class QWidget;
class QAction;

namespace gui {

// Makes the widget of a control and binds the two both ways: user edits call
// the control's user methods, model changes repaint the widget.
QWidget *makeWidget(core::Control &control, QWidget *parent);

// A menu entry bound to its menu item.
QAction *makeAction(core::MenuItem &item, QObject *parent);

// Delphi colour value as a Qt colour; invalid for system colours (keep the style's).
QColor delphiColor(int value);

// The picture of a button image index; index 9 marks a finished area.
QIcon buttonImage(int index);

} // namespace gui
