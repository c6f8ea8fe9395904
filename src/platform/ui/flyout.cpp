#include "platform/ui/flyout.h"

#include "platform/ui/menu_keys.h"
#include "platform/ui/metrics.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace pavilune {

Flyout::Flyout(QWidget* content)
{
    CardLayout()->setContentsMargins(QMargins() + Metrics::Padding);
    CardLayout()->addWidget(content);
    connect(this, &Overlay::Closed, this, [this] { _menuKeys.reset(); });
}

Flyout* Flyout::Open(QWidget* content, QWidget* anchor)
{
    auto* flyout = new Flyout(content);
    connect(flyout, &Flyout::Closed, flyout, &QObject::deleteLater);
    flyout->ShowAt(anchor);
    return flyout;
}

void Flyout::CloseAround(const QWidget* content)
{
    for (Overlay* overlay : Opened()) {
        if (overlay->isAncestorOf(content))
            overlay->Close();
    }
}

void Flyout::ShowAt(QWidget* anchor)
{
    _anchor = anchor;
    OpenIn(anchor->window());
    // Its buttons are the items of a menu.
    _menuKeys = MenuKeys::Steer(*this);
    MenuKeys::ShowCurrent(*this);
}

Task<> Flyout::ShowAsync(QWidget* anchor)
{
    ShowAt(anchor);
    co_await SignalAsync(this, &Flyout::Closed);
}

QRect Flyout::PlaceCard(const QRect& room) const
{
    // The anchor may have gone, or have left the window with the flyout that held it.
    if (_anchor && _anchor->window() == window())
        _anchorRect = QRect(_anchor->mapTo(window(), QPoint()), _anchor->size());

    const int top = _anchorRect.bottom() + 1 + Metrics::Spacing;
    const int bottom = _anchorRect.top() - 1 - Metrics::Spacing;
    const int roomBelow = room.bottom() + 1 - top;
    const int roomAbove = bottom + 1 - room.top();
    // It scrolls rather than cover its anchor, unless that would leave it less than two thirds of the window.
    const int roomBeside = qMin(qMax(roomBelow, roomAbove), room.height());
    QRect card(QPoint(), CardSize({room.width(), roomBeside > room.height() * 2 / 3 ? roomBeside : room.height()}));

    card.moveCenter(_anchorRect.center());
    if (card.height() <= roomBelow || roomBelow >= roomAbove)
        card.moveTop(top);
    else
        card.moveBottom(bottom);
    card.moveTo(qMax(room.left(), qMin(card.left(), room.right() + 1 - card.width())),
                qMax(room.top(), qMin(card.top(), room.bottom() + 1 - card.height())));
    return card;
}

void Flyout::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        Close();
}

void Flyout::mousePressEvent(QMouseEvent* event)
{
    if (!Card()->geometry().contains(event->pos()))
        Close();
}

} // namespace pavilune
