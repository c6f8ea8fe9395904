// Menus work from the keyboard as menus do everywhere: opened by a key, a menu shows its first item as current; the
// arrows move among its items, Enter and Space choose one, and Escape closes it (which gives the focus back). This
// serves the flyouts whose items are plain buttons, and the stock menus, which do the rest themselves.
#pragma once

#include <QPoint>

#include <memory>

class QMenu;
class QObject;
class QWidget;

namespace pavilune::MenuKeys {

/// Starts noting whether the user's last press was a key. The application calls it once, before any window shows.
void Follow();
/// Whether the user's last press was a key, not a button of the mouse or a pen, nor a finger.
bool LastPressWasKey();

/// While it lives, the arrows go to the nearest button of `area` in their direction, and Enter presses a button,
/// whatever else in `area` would take them. The first arrow goes to the first or the last button where the focus is
/// on none. The owner keeps it for as long as the menu is open.
std::unique_ptr<QObject> Steer(QWidget& area);
/// Gives the focus to the first button of `area`, as the current item, when a key opened the menu.
void ShowCurrent(QWidget& area);

/// Opens `menu` at `position`, with its first item current when a key opened it.
void Popup(QMenu& menu, QPoint position);

} // namespace pavilune::MenuKeys
