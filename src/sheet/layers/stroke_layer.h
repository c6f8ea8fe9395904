// The ink of one page, the topmost of its layers. A stroke is in the drawing layer, in the selection layer, or in the
// cache file; going from one to another is no change of the ink.
#pragma once

#include "platform/async/async.h"
#include "platform/view/pointer_event.h"
#include "sheet/layers/ink_cache_layer.h"
#include "sheet/layers/ink_layer.h"

#include <QGraphicsObject>

namespace pavilune {

class StrokeLayer : public QGraphicsObject {
    Q_OBJECT

public:
    StrokeLayer(QGraphicsItem* page, QGraphicsItem* selectedItems);

    QRectF boundingRect() const override { return {}; }
    void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}

    InkDrawingLayer& Drawing() { return _drawing; }
    InkSelectionLayer& Selection() { return _selection; }
    const InkDrawingLayer& Drawing() const { return _drawing; }
    const InkSelectionLayer& Selection() const { return _selection; }

    /// Wherever they are.
    int GetNumStrokes() const;
    /// The strokes in memory, the selected ones last.
    InkStrokeList GetStrokes() const;
    /// Those among them that have these ids, or descend from strokes that had.
    InkStrokeList ItemsFromIds(const std::vector<InkStrokeId>& ids) const;
    void DeleteStrokes(InkStrokeList strokes);
    /// Returns the ids that the strokes have on the other page.
    std::vector<InkStrokeId> MoveToDestinationSheet(StrokeLayer& destination, const InkStrokeList& strokes, double dy);
    /// Gives each stroke, shown on paper `from`, the colour that it takes on paper `to` (ColorHelper::Repapered).
    static void ShowOn(const InkStrokeList& strokes, const QColor& from, const QColor& to);

    /// Moves strokes of the page to the selection layer, and returns their bounds. The layer borrows a canvas only
    /// while it holds any.
    QRectF Select(const InkStrokeList& strokes);
    void UnselectAll();

    // How the canvas takes input. All of it lasts while there is no canvas.
    void SetSize(QSizeF size);
    void SetCurrentPen(const PenAttributes& pen);
    const PenAttributes& GetCurrentPen() const { return _currentPen; }
    /// Off: every press is unprocessed input.
    void SetInking(bool inking);
    /// Brings the canvas in line with these and with the ink input mode setting.
    void ConfigureCanvas();

    // The cache. Its tasks must not overlap.

    /// `file` holds strokes that come before all others. The layer deletes it when it is done with it.
    void AddCacheData(const StorageFile& file, int numStrokes);
    bool IsInMemory() const { return _cache.GetNumStrokes() == 0; }
    /// Throws Error when the file cannot be read. Its strokes are then given up.
    Task<> ReadCacheAsync();
    /// Does nothing when the file still holds the very ink.
    Task<> WriteCacheAsync();
    /// Gives up strokes and canvas, unless the ink has changed since it was written. Nothing may be selected.
    void Unload();
    /// Gives up every stroke, the cache file too, as no change of the ink. The canvas stays.
    void Clear();
    /// Takes a canvas. For a layer that has none, and whose strokes are in memory.
    void Restore();

signals:
    void Changed();
    // The canvas's own signals, whichever canvas it is.
    void UnprocessedInput(const pavilune::PointerEvent& event);
    void StrokeStarted(const pavilune::PointerEvent& event);
    void StrokeEnded(const pavilune::PointerEvent& event);
    void StrokesCollected(const pavilune::InkStrokeList& strokes);

private:
    void OnChanged();
    // The cache file holds the colours that strokes show in; what the user gave them waits here.
    void KeepGivenColors();
    void TakeBackGivenColors();

    QGraphicsItem* _selectedItems;
    InkDrawingLayer _drawing;
    InkSelectionLayer _selection;
    InkCacheLayer _cache;
    /// Of each stroke in the cache file, in order; empty when none has one.
    std::vector<std::pair<QColor, QColor>> _givenColors;
    quint64 _revision = 0;
    /// The cache holds the whole ink as it is now.
    bool _isCacheCurrent = true;
    /// Set while strokes only change places.
    bool _shifting = false;

    QSizeF _size;
    PenAttributes _currentPen;
    bool _inking = true;
};

} // namespace pavilune
