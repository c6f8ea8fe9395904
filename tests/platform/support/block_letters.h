// Legible writing for the tests of recognition.
#pragma once

#include <QPolygonF>
#include <QString>

#include <vector>

namespace pavilune::test {

/// The strokes of `text`, 50 units high. It may have spaces and the capitals A, E, G, H, I, L, M, N, O and T.
std::vector<QPolygonF> BlockLetters(const QString& text, QPointF topLeft);

} // namespace pavilune::test
