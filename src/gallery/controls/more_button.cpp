/*
 * Opens its menu by hand on a click, because the place depends on where the button stands in the
 * window at that moment.
 */
#include "gallery/controls/more_button.h"

#include "platform/ui/menu_keys.h"
#include "platform/ui/metrics.h"
#include "services/dictionary.h"

#include <QMenu>

namespace pavilune::gallery {

MoreButton::MoreButton() : IconButton(Glyph::More, Dictionary::GetString("Gallery/More")), _menu(new QMenu(this))
{
    connect(this, &QToolButton::clicked, this, &MoreButton::ShowMenu);
}

void MoreButton::ShowMenu()
{
    const QSize size = _menu->sizeHint();
    const bool below = mapTo(window(), QPoint()).y() < window()->height() / 2;
    // A menu 200 wide on a button 40 wide starts at x = -160, which lines up their right edges.
    MenuKeys::Popup(*_menu, mapToGlobal(QPoint(width() - size.width(),
                                               below ? height() + Metrics::Gap : -size.height() - Metrics::Gap)));
}

} // namespace pavilune::gallery
