/*
 * Counts the open scopes and shows the pane until the last one ends.
 */
#include "editor/controls/progress_overlay.h"

namespace pavilune::editor {

ProgressOverlay::ProgressOverlay(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_NoMousePropagation);
    hide();
}

ProgressOverlay::Scope::Scope(ProgressOverlay& overlay, int count) : _overlay(&overlay)
{
    Progress::Show(count);
    ++overlay._scopes;
    overlay.raise();
    overlay.show();
}

// The pointer is null when the overlay was destroyed before the scope.
ProgressOverlay::Scope::~Scope()
{
    if (_overlay && --_overlay->_scopes == 0)
        _overlay->hide();
}

} // namespace pavilune::editor
