/*
 * Notes whether the last press came from a key, and steers the focus among the buttons of an open
 * menu. Follow puts a PressWatch on the application, which keeps lastPressWasKey up to date;
 * ShowCurrent and Popup read it to decide whether a first item becomes current. Steer returns a
 * Steering, another filter on the application, which turns arrows into focus moves through
 * ButtonsOf, Nearest and MakeCurrent. Follow has to run first, or the flag stays false and no menu
 * marks its first item.
 */
#include "platform/ui/menu_keys.h"

#include "platform/ui/focus_cycle.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QScrollArea>

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace pavilune::MenuKeys {
namespace {

bool lastPressWasKey = false;

class PressWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        // A key that the editor takes for a tool never arrives as a press here, but its override comes first.
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress:
            lastPressWasKey = true;
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::TabletPress:
        case QEvent::TouchBegin:
            lastPressWasKey = false;
            break;
        default:
            break;
        }
        return false;
    }
};

std::vector<QWidget*> ButtonsOf(QWidget& area)
{
    std::vector<QWidget*> buttons = FocusCycle::StopsOf(area);
    std::erase_if(buttons, [](const QWidget* stop) { return !qobject_cast<const QAbstractButton*>(stop); });
    return buttons;
}

QRect RectIn(const QWidget& area, const QWidget& widget)
{
    return {widget.mapTo(&area, QPoint()), widget.size()};
}

/// The button that lies next in the key's direction: the one least far along it, where a step aside counts double.
QWidget* Nearest(QWidget& area, const std::vector<QWidget*>& buttons, const QWidget& from, int key)
{
    const QPoint way = key == Qt::Key_Down    ? QPoint(0, 1)
                       : key == Qt::Key_Up    ? QPoint(0, -1)
                       : key == Qt::Key_Right ? QPoint(1, 0)
                                              : QPoint(-1, 0);
    const QRect here = RectIn(area, from);
    // Beyond the current one, not beside it.
    const int leastAlong = way.x() != 0 ? here.width() / 2 : here.height() / 2;
    QWidget* nearest = nullptr;
    int least = INT_MAX;
    for (QWidget* button : buttons) {
        const QPoint step = RectIn(area, *button).center() - here.center();
        const int along = step.x() * way.x() + step.y() * way.y();
        const int aside = std::abs(way.x() != 0 ? step.y() : step.x());
        // One button 88 straight below costs 88, while one 44 below but 30 aside costs 44 + 2 * 30
        // = 104, so the straight one wins. On a tie the one earlier in the focus chain stays. If
        // nothing lies that way, the result is null.
        if (button != &from && along > leastAlong && along + 2 * aside < least) {
            least = along + 2 * aside;
            nearest = button;
        }
    }
    return nearest;
}

void MakeCurrent(QWidget& button)
{
    button.setFocus(Qt::TabFocusReason);
    // Scroll areas can be nested, so each one on the way up has to bring the button into view.
    for (QWidget* up = button.parentWidget(); up; up = up->parentWidget()) {
        if (auto* scroll = qobject_cast<QScrollArea*>(up))
            scroll->ensureWidgetVisible(&button, 0, 0);
    }
}

class Steering : public QObject {
public:
    // A filter on the application sees a press before the widget does, and it goes when this
    // object is destroyed. `area` must outlive it.
    explicit Steering(QWidget& area) : _area(area) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        auto* focused = static_cast<QWidget*>(watched);
        const int key = static_cast<QKeyEvent*>(event)->key();
        const bool arrow = key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right;
        if (focused == &_area && arrow) {
            const std::vector<QWidget*> buttons = ButtonsOf(_area);
            if (!buttons.empty())
                MakeCurrent(key == Qt::Key_Down || key == Qt::Key_Right ? *buttons.front() : *buttons.back());
            return true;
        }
        auto* button = qobject_cast<QAbstractButton*>(focused);
        if (!button || !_area.isAncestorOf(button))
            return false;
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Nothing is touched after the click, as it can run anything, even close the menu.
            // Returning true keeps the press from the button, where IconButton would click a
            // second time.
            button->click();
            return true;
        }
        if (!arrow)
            return false;
        if (QWidget* next = Nearest(_area, ButtonsOf(_area), *button, key))
            MakeCurrent(*next);
        // Taken even with no button that way, or QAbstractButton would move the focus by its own
        // rules.
        return true;
    }

private:
    QWidget& _area;
};

} // namespace

void Follow()
{
    qApp->installEventFilter(new PressWatch(qApp));
}

bool LastPressWasKey()
{
    return lastPressWasKey;
}

std::unique_ptr<QObject> Steer(QWidget& area)
{
    return std::make_unique<Steering>(area);
}

void ShowCurrent(QWidget& area)
{
    // A widget inside `area` that already has the focus keeps it.
    if (!LastPressWasKey() || area.window()->focusWidget() != &area)
        return;
    if (const std::vector<QWidget*> buttons = ButtonsOf(area); !buttons.empty())
        MakeCurrent(*buttons.front());
}

void Popup(QMenu& menu, QPoint position)
{
    menu.popup(position);
    if (!LastPressWasKey())
        return;
    // Read only after popup(), which emits aboutToShow, so that items added in answer to it count.
    const QList<QAction*> actions = menu.actions();
    const auto first = std::ranges::find_if(actions, [](const QAction* action) {
        return action->isVisible() && action->isEnabled() && !action->isSeparator();
    });
    if (first != actions.end())
        menu.setActiveAction(*first);
}

} // namespace pavilune::MenuKeys
