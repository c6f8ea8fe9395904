// Asks for a colour of a palette, in a flyout.
#pragma once

#include "platform/async/async.h"
#include "setting/brushes.h"

#include <optional>

class QWidget;

namespace pavilune::editor::ColorsFlyout {

/// `current` is marked. Nothing when the flyout is dismissed.
Task<std::optional<QColor>> SelectAsync(QWidget* anchor, QColor current, Brushes::Palette palette);

} // namespace pavilune::editor::ColorsFlyout
