// Turns a freshly drawn stroke into the shape that it was meant to be.
#pragma once

#include <memory>

namespace pavilune {

class InkStroke;
class Shape;

namespace ShapeRecognizer {

/// A shape with its corners set, or null when the stroke stays ink. Straight lines count only in the inking mode
/// InkToShapeAndLine. It takes well under a millisecond.
std::shared_ptr<Shape> Recognize(const InkStroke& stroke);

} // namespace ShapeRecognizer

} // namespace pavilune
