// Draws the text boxes of a page for its picture, on any thread. A box's RTF becomes HTML, whose runs are drawn
// in their own styles where the box has their characters.
#pragma once

class QPainter;

namespace pavilune {

class RichDocument;
class TextSnapshot;
struct HtmlStyle;
struct PlacedRun;

class DrawTextSession {
public:
    /// `painter` is in page coordinates, and is left as it was.
    explicit DrawTextSession(QPainter& painter) : _painter(painter) {}

    /// A failure is logged, and ends the drawing of this box only.
    void Draw(const TextSnapshot& text);

private:
    void DrawText(const TextSnapshot& text);
    void DrawHighlights(const RichDocument& document);
    void DrawRun(const PlacedRun& run, const HtmlStyle& style);

    QPainter& _painter;
};

} // namespace pavilune
