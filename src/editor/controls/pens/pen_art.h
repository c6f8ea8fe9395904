// What each type of pen is called, and what it looks like.
#pragma once

#include "base/pen_attributes.h"

#include <QPointF>
#include <QString>

class QPainter;

namespace pavilune::editor::PenArt {

/// From the tip to the end of what is drawn of the barrel, which is meant to run out of sight.
inline constexpr double Length = 48;

QString NameOf(PenAttributes::Type type);
/// Upright, with its point at `tip`. Barrel and point have the pen's colour, and the thicker the pen writes, the
/// broader is the ring round its barrel.
void Paint(QPainter& painter, QPointF tip, const PenAttributes& pen);

} // namespace pavilune::editor::PenArt
