// What the user does with a page's selection, and the overlay that shows it. The page owns it, and its layers hold
// what is selected. The overlay follows them by itself. Points are the page's.
#pragma once

#include "entities/entity.h"
#include "platform/ink/ink_stroke.h"

#include <QPointer>
#include <QPolygonF>
#include <QTransform>

#include <functional>
#include <vector>

namespace pavilune {

class SelectionLayer;
class Sheet;

class Selection {
public:
    /// The pages, in order, whose selections move together, so that the user sees them as one.
    using Group = std::function<std::vector<Sheet*>()>;

    explicit Selection(Sheet& sheet);
    ~Selection();
    Q_DISABLE_COPY_MOVE(Selection)

    /// The page stack has each of its pages join it.
    void JoinGroup(Group group) { _group = std::move(group); }
    /// Those of the group, in order, this one too; without a group, or outside it, this page alone.
    std::vector<Sheet*> Pages() const;
    /// The pages of the group that hold a selection, in order, this one too when it does. Without a group, or outside
    /// it, this page stands alone.
    std::vector<Sheet*> SelectedPages() const;
    /// Of the selections of all those pages, in this page's points.
    QRectF GroupBoundingRectangle() const;
    /// Where the handles of those selections can be grabbed, in the scene.
    std::vector<QRectF> HandleAreasInScene() const;
    /// Where the points of `page` lie in this page's. The pages of a note differ only in their place.
    QPointF OffsetOf(const Sheet& page) const;
    /// Copies of what all those pages have selected, in this page's points, on no page and unselected.
    InkStrokeList CopySelectedStrokes() const;
    EntityList CopySelectedEntities() const;
    /// `translation` of `rect`, in this page's points, shortened where it would leave the paper of the group's pages:
    /// above the first, below the last or off a side. What lies beyond an edge already may only come back. Files keep
    /// whole units, so the way stops short of a fraction.
    QPointF KeptOnPaper(const QRectF& rect, QPointF translation) const;
    /// Whether `after` lies further beyond that paper than `before` does, on any side. Both in this page's points.
    bool LeavesPaper(const QRectF& before, const QRectF& after) const;

    /// Adds what lies inside. A lasso round nothing, away from the selection, unselects the page.
    void SelectWithLasso(const QPolygonF& lasso);
    /// What is at `point`, or within a tap's reach of it in a view at `zoom`, takes the place of the selection of
    /// every page.
    void SelectWithTap(QPointF point, double zoom);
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
    /// Runs `look` on the page as the user last let go of it: a drag of the frame or of a handle that is still held
    /// counts for nothing yet. Nothing on screen changes.
    void AsLetGo(const std::function<void()>& look) const;
    /// For the page to call when the selected items have changed. It is cheap.
    void Update();

private:
    /// Those of the group, in order; none without a group.
    std::vector<Sheet*> GroupPages() const;
    /// That of the group's pages, or of this page alone, in this page's points.
    QRectF Paper() const;

    Sheet& _sheet;
    QPointer<SelectionLayer> _layer;
    Group _group;
};

} // namespace pavilune
