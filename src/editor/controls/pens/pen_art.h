// What each type of pen is called, and what it looks like.
#pragma once

#include "base/pen_attributes.h"

#include <QPointF>
#include <QString>

class QPainter;

namespace pavilune::editor::PenArt {

QString NameOf(PenAttributes::Type type);
/// Upright, with its point at `tip` and a barrel that is meant to run out of sight. Barrel and point have the pen's
/// colour, and the thicker the pen writes, the broader is the ring round its barrel.
void Paint(QPainter& painter, QPointF tip, const PenAttributes& pen);

} // namespace pavilune::editor::PenArt
