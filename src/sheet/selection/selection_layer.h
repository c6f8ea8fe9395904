// The overlay of one page: the frame and handles of its selection, which it lets the user drag, and the trace of a
// lasso. The page's Selection owns it. It has the page's coordinates but is no child of it, so that the next page
// never covers a handle.
#pragma once

#include "platform/view/pointer_event.h"
#include "sheet/selection/adorners.h"

#include <QGraphicsObject>

#include <memory>
#include <optional>

namespace pavilune {

class SelectionDrag;
class Sheet;

class SelectionLayer : public QGraphicsObject, public PointerTarget {
public:
    /// Joins the page's scene.
    explicit SelectionLayer(Sheet& sheet);
    ~SelectionLayer() override;

    /// As they are shown. There are none without a selection, and none in a spacing mode.
    Adorners GetAdorners() const;
    /// They are placed anew when they are next needed, so a thousand changes in a row cost no more than one.
    void Update();
    void SetPreview(const QTransform& preview);
    void SetTrace(const QPolygonF& trace);
    void CancelDrag();
    /// Null while none is held.
    const SelectionDrag* GetDrag() const { return _drag.get(); }

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    bool OnPointer(const PointerEvent& event) override;

private:
    bool HasAdorners() const;
    /// What the handles act on. Null for a group: several items, or any ink.
    EntityPtr GetSingleEntity() const;
    /// Null when the press is not for the selection.
    std::unique_ptr<SelectionDrag> StartDrag(const PointerEvent& press);
    void Light(const std::optional<Adorner>& handle);
    /// Takes the zoom of the view that shows it, and what the view can show of this layer.
    void FollowView();

    Sheet& _sheet;
    mutable std::optional<Adorners> _adorners;
    QTransform _preview;
    QPolygonF _trace;
    double _zoom = 1;
    QRectF _room;
    /// The index of the handle that is hovered or held.
    std::optional<int> _lit;
    std::unique_ptr<SelectionDrag> _drag;
};

} // namespace pavilune
