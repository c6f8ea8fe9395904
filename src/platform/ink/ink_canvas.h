// The graphics item that shows the ink of its container and lets the user write on it. Finished ink comes from cached
// tiles, so neither the pen nor scrolling slows down on a full page. Owned like any item.
#pragma once

#include "platform/ink/ink_stroke_container.h"
#include "platform/view/pointer_event.h"

#include <QGraphicsObject>

#include <memory>
#include <set>

namespace pavilune {

class InkTiles;
class LiveStroke;

class InkCanvas : public QGraphicsObject, public PointerTarget {
    Q_OBJECT

public:
    explicit InkCanvas(QGraphicsItem* parent = nullptr);
    ~InkCanvas() override;

    InkStrokeContainer& StrokeContainer() { return _container; }
    const InkStrokeContainer& StrokeContainer() const { return _container; }

    /// The area, from the origin, that takes input and shows ink. Without a size the canvas shows all of its ink,
    /// wherever that lies, and takes no input.
    void SetSize(QSizeF size);
    QSizeF Size() const { return _size; }

    /// The pen of the strokes to come.
    void SetDefaultDrawingAttributes(const InkDrawingAttributes& attributes) { _attributes = attributes; }
    InkDrawingAttributes DefaultDrawingAttributes() const { return _attributes; }

    /// Off: the canvas only shows ink, and pointers pass through it. On at first.
    void SetInputEnabled(bool enabled) { _inputEnabled = enabled; }
    /// Off: every press is unprocessed input. On at first; even then the eraser end and the right button never ink.
    void SetInking(bool inking) { _inking = inking; }
    /// Off, as at first: fingers pass through the canvas, unreported, and so scroll the view.
    void SetTouchEnabled(bool enabled) { _touchEnabled = enabled; }
    bool IsTouchEnabled() const { return _touchEnabled; }

    /// For a receiver of an unprocessed press: leaves the press, with its drag, to what lies beneath.
    void DeclinePress() { _pressDeclined = true; }

    /// Ends the stroke that is being written, if any, as if the pen were lifted.
    void FinishStroke();

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    bool OnPointer(const PointerEvent& event) override;

signals:
    /// Every event that does not ink: Enter, Hover and Exit, and the whole of a drag that writes no stroke.
    void UnprocessedInput(const pavilune::PointerEvent& event);
    void StrokeStarted(const pavilune::PointerEvent& event);
    /// Follows every StrokeStarted. Its phase is Cancel when the stroke is dropped, as a finger's is when a second
    /// finger or the pen comes; otherwise it is Release, and StrokesCollected follows.
    void StrokeEnded(const pavilune::PointerEvent& event);
    /// The strokes are in the container by now.
    void StrokesCollected(const pavilune::InkStrokeList& strokes);

private:
    bool Accepts(PointerDevice device) const;
    bool Press(const PointerEvent& event);
    void Drag(const PointerEvent& event);
    void StartStroke(const PointerEvent& event);
    void DropStroke();
    void ShowAppended(const InkSnapshot& ink);
    void ShowInvalidated(const QRectF& area);
    void ReleaseIfEmpty();
    void Repaint(const QRectF& area);
    void PaintLiveStroke(QPainter& painter, const QRectF& exposed) const;

    InkStrokeContainer _container;
    std::unique_ptr<InkTiles> _tiles;
    std::unique_ptr<LiveStroke> _live;
    InkDrawingAttributes _attributes;
    QSizeF _size;
    /// Holds at least all ink.
    QRectF _inkArea;
    PointerEvent _lastInkEvent;
    /// The fingers whose Enter was reported, so that their Exit is too.
    std::set<int> _fingers;
    bool _inputEnabled = true;
    bool _inking = true;
    bool _touchEnabled = false;
    bool _pressDeclined = false;
    bool _passingDrag = false;
};

} // namespace pavilune
