// The buttons of the gallery's bars.
#pragma once

#include "platform/ui/icon_button.h"

class QAction;

namespace pavilune::gallery {

/// It shows and triggers `command`.
IconButton* NewCommandButton(QAction* command, Qt::ToolButtonStyle style = Qt::ToolButtonIconOnly);
/// The button with three dots, and the empty menu that it opens and owns.
IconButton* NewMoreButton();

} // namespace pavilune::gallery
