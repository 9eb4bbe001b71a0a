#pragma once

#include "core/controls.h"

#include <QColor>
#include <QIcon>

#include <functional>

class QWidget;
class QAction;
class QGroupBox;

namespace gui {

// Makes the widget of a control and binds the two both ways: user edits call
// the control's user methods, model changes repaint the widget.
QWidget *makeWidget(core::Control &control, QWidget *parent);

// A count entered in a text field, shown as a spin box from 0 to `maximum`; a text that
// is no count (an emptied field) shows as 0 until the user sets a value.
QWidget *makeCountBox(core::TextField &field, int maximum, QWidget *parent);

// A menu entry bound to its menu item, its mnemonic before the caption's letter at the
// given position (none when negative).
QAction *makeAction(core::MenuItem &item, QObject *parent, int mnemonicPosition = -1);
// The caption as an action text: "&" doubled, the mnemonic marked.
QString withMnemonic(const QString &caption, int position);

// Delphi colour value as a Qt colour; invalid for system colours (keep the style's).
QColor delphiColor(int value);

// The picture of a button image index of the main window; index 9 marks a finished area.
QIcon buttonImage(int index);
// The picture with the check-mark badge of a finished area, drawn at the given size.
QIcon withDoneBadge(const QIcon &icon, int size);

// Gives a button one of our own pictures ("datenbank", "hinzufuegen", ...), whatever its image index.
void setOwnIcon(QWidget *button, const QString &name);

// Runs paint now and whenever the control changes, as long as the widget lives.
void observe(core::Control &control, QObject *widget, std::function<void()> paint);

// A group box that follows its panel: caption, shown, enabled, state colour.
QGroupBox *makePanelBox(core::Panel &panel, QWidget *parent);

} // namespace gui
