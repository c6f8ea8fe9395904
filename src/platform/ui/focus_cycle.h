// Tab and Shift+Tab within one part of a window: one cycle through its controls, the same both ways, whatever holds
// the focus for another widget.
#pragma once

#include <vector>

class QWidget;

namespace pavilune::FocusCycle {

/// Whether Tab stops at `widget`: shown, enabled, taking Tab, and no stand-in for another widget.
bool TakesTab(const QWidget& widget);
/// The stops within `area`, in the order of the focus chain.
std::vector<QWidget*> StopsOf(QWidget& area);
/// Gives the focus to the stop after or before the focused one, from the last round to the first; to the first or
/// the last where none of them has it. Always true, for a widget's focusNextPrevChild: the focus stays among them.
bool Step(const std::vector<QWidget*>& stops, bool next);

} // namespace pavilune::FocusCycle
