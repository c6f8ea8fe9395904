/*
 * Draws an arc over a full ring, turned by an endless animation that runs only while the widget is
 * shown and repaints it at each new value.
 */
#include "platform/ui/busy_ring.h"

#include "platform/ui/theme.h"

#include <QPainter>

namespace pavilune {
namespace {

constexpr int TurnMilliseconds = 1100;
constexpr int ArcDegrees = 100;
/// QPainter counts angles in sixteenths.
constexpr int Degree = 16;

} // namespace

BusyRing::BusyRing(int side, std::chrono::milliseconds delay, QWidget* parent) : QWidget(parent), _delay(delay)
{
    setFixedSize(side, side);
    _turn.setStartValue(0);
    // Negative angles turn clockwise in QPainter.
    _turn.setEndValue(-360 * Degree);
    _turn.setDuration(TurnMilliseconds);
    _turn.setLoopCount(-1);
    connect(&_turn, &QVariantAnimation::valueChanged, this, [this] { update(); });
}

void BusyRing::showEvent(QShowEvent*)
{
    _turn.start();
}

void BusyRing::hideEvent(QHideEvent*)
{
    _turn.stop();
}

void BusyRing::paintEvent(QPaintEvent*)
{
    // The current time counts on over all loops and restarts from zero with each showing, so the
    // delay may exceed one turn.
    if (_turn.currentTime() < _delay.count())
        return;
    const qreal thickness = 2 + width() / 25.0;
    // The pen is centred on the outline, so without this inset the widget's edge would cut the
    // ring.
    const QRectF ring = QRectF(rect()).adjusted(thickness, thickness, -thickness, -thickness);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Theme::Colors().pressed, thickness));
    painter.drawEllipse(ring);
    painter.setPen(QPen(Theme::Colors().accent, thickness, Qt::SolidLine, Qt::RoundCap));
    painter.drawArc(ring, _turn.currentValue().toInt(), ArcDegrees * Degree);
}

} // namespace pavilune
