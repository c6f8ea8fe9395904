// What the user does with a page's selection, and the overlay that shows it. The page owns it, and its layers hold
// what is selected. The overlay follows them by itself. Points are the page's.
#pragma once

#include <QPointer>
#include <QPolygonF>
#include <QTransform>

namespace pavilune {

class SelectionLayer;
class Sheet;

class Selection {
public:
    explicit Selection(Sheet& sheet);
    ~Selection();
    Q_DISABLE_COPY_MOVE(Selection)

    /// Adds what lies inside. A lasso round nothing, away from the selection, unselects the page.
    void SelectWithLasso(const QPolygonF& lasso);
    /// What is at `point` takes the place of the selection of every page.
    void SelectWithTap(QPointF point);
    /// Adds everything below `point`.
    void SelectFromPointDown(QPointF point);

    /// Shows the selection this far from where it is, and raises the page over those that it passes. Nothing is
    /// changed yet. `translation` is the whole distance, not a step.
    void Moving(QPointF translation);
    /// The same for any transform.
    void Preview(const QTransform& transform);
    /// Lays the page over those that its selection moves onto: those below it for a positive `down`, else those
    /// above. Until the selection next changes.
    void Raise(double down);
    /// Ends the preview, and really moves the selection, as an undo step.
    void Move(QPointF translation);
    /// Ends the preview.
    void ResetAllTransformation();

    /// Made when it is first needed. Null while the page is in no scene.
    SelectionLayer* GetSelectionLayer();
    /// Takes back what a drag of the frame or of a handle has done so far, and ignores the rest of it.
    void CancelDrag();
    /// For the page to call when the selected items have changed. It is cheap.
    void Update();

private:
    Sheet& _sheet;
    QPointer<SelectionLayer> _layer;
};

} // namespace pavilune
