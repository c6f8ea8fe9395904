/*
 * Moves the focus around the controls of one widget: StopsOf walks the window's circular focus
 * chain and keeps the descendants that TakesTab accepts, and Step picks a place in that list and
 * focuses it.
 */
#include "platform/ui/focus_cycle.h"

#include <QWidget>

#include <algorithm>

namespace pavilune::FocusCycle {

bool TakesTab(const QWidget& widget)
{
    return widget.isVisible() && widget.isEnabled() && (widget.focusPolicy() & Qt::TabFocus) && !widget.focusProxy();
}

std::vector<QWidget*> StopsOf(QWidget& area)
{
    std::vector<QWidget*> stops;
    for (QWidget* widget = area.nextInFocusChain(); widget != &area; widget = widget->nextInFocusChain()) {
        if (area.isAncestorOf(widget) && TakesTab(*widget))
            stops.push_back(widget);
    }
    return stops;
}

bool Step(const std::vector<QWidget*>& stops, bool next)
{
    if (stops.empty())
        return true;
    const auto count = static_cast<std::ptrdiff_t>(stops.size());
    const auto focused = std::ranges::find(stops, stops.front()->window()->focusWidget()) - stops.begin();
    // A place equal to count means that no stop has the focus. Adding count - 1 steps back without
    // a negative operand: with three stops, Shift+Tab on the first gives (0 + 2) % 3 = 2, the
    // last.
    const std::ptrdiff_t place = focused == count ? (next ? 0 : count - 1) : (focused + (next ? 1 : count - 1)) % count;
    stops[place]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

} // namespace pavilune::FocusCycle
