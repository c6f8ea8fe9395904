/*
 * Shows a palette grid in a flyout and waits for it to close. A chosen colour is kept and closes
 * the flyout; closing it otherwise leaves the result empty.
 */
#include "editor/controls/colors/colors_flyout.h"

#include "editor/controls/colors/colors_grid_view.h"
#include "platform/ui/flyout.h"

namespace pavilune::editor::ColorsFlyout {

Task<std::optional<QColor>> SelectAsync(QWidget* anchor, QColor current, Brushes::Palette palette)
{
    std::optional<QColor> chosen;
    auto* grid = new ColorsGridView(palette, current);
    Flyout flyout(grid);
    QObject::connect(grid, &ColorsGridView::Updated, &flyout, [&](const QColor& color) {
        chosen = color;
        flyout.Close();
    });
    co_await flyout.ShowAsync(anchor);
    co_return chosen;
}

} // namespace pavilune::editor::ColorsFlyout
