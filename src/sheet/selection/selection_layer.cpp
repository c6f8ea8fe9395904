/*
 * Draws the frame, the handles and the lasso trace, and turns pointer events on them into drags.
 * Painting, hit tests and bounds all ask GetAdorners, which keeps the unpreviewed frame until
 * Update drops it and applies preview, zoom and room at each call. A press creates the drag, moves
 * feed it, and release or cancel commits it. Whatever alters the bounds calls
 * prepareGeometryChange first, as Qt requires.
 */
#include "sheet/selection/selection_layer.h"

#include "platform/view/page_view.h"
#include "sheet/input/custom_pointer_event.h"
#include "sheet/selection/selection.h"
#include "sheet/selection/selection_drags.h"
#include "sheet/sheet.h"

#include <QGraphicsScene>

namespace pavilune {
namespace {

/// Above all pages, and the lines between them.
constexpr double Level = 3;

} // namespace

// The page must be in a scene already. The layer joins it before it looks for its view.
SelectionLayer::SelectionLayer(Sheet& sheet) : _sheet(sheet)
{
    setZValue(Level);
    setPos(sheet.pos());
    sheet.scene()->addItem(this);
    if (const PageView* view = PageView::Of(this))
        connect(view, &PageView::ViewChanging, this, &SelectionLayer::FollowView);
    FollowView();
    // Not being the page's child, the layer has to copy its position. The room is in layer points,
    // so it shifts as well: a page that moves down by 100 sees its top 100 less.
    connect(&sheet, &Sheet::yChanged, this, [this] {
        setPos(_sheet.pos());
        FollowView();
    });
}

// Defined here because SelectionDrag is incomplete in the header, and the unique_ptr needs its
// destructor.
SelectionLayer::~SelectionLayer() = default;

bool SelectionLayer::HasAdorners() const
{
    return _sheet.Mode().Is(Modes::Selecting) && _sheet.IsSelectedSheet();
}

EntityPtr SelectionLayer::GetSingleEntity() const
{
    const bool isAlone = _sheet.GetSelection().SelectedPages().size() == 1;
    return isAlone && _sheet.GetSelectedStrokes().empty() && _sheet.CountSelected() == 1
               ? _sheet.GetSelectedEntities().front()
               : nullptr;
}

Adorners SelectionLayer::GetAdorners() const
{
    if (!HasAdorners())
        return {};
    // Built on first need, even from const calls such as boundingRect. With a selection on the
    // second and third pages, the second page's layer gets the frame and the third's an empty one.
    if (!_adorners) {
        const Selection& selection = _sheet.GetSelection();
        const EntityPtr single = GetSingleEntity();
        // One frame shows a selection that lies on several pages: that of its first page.
        if (single)
            _adorners = Adorners(*single);
        else if (selection.SelectedPages().front() == &_sheet)
            _adorners = Adorners(selection.GroupBoundingRectangle());
        else
            _adorners = Adorners();
    }
    return _adorners->Shown(_preview, _zoom, _room);
}

void SelectionLayer::Update()
{
    if (_drag && !HasAdorners())
        CancelDrag();
    prepareGeometryChange();
    _adorners.reset();
    // The pages may have come or gone since.
    FollowView();
}

void SelectionLayer::SetPreview(const QTransform& preview)
{
    prepareGeometryChange();
    _preview = preview;
}

void SelectionLayer::SetTrace(const QPolygonF& trace)
{
    prepareGeometryChange();
    _trace = trace;
}

void SelectionLayer::FollowView()
{
    const PageView* view = PageView::Of(this);
    if (!view)
        return;
    const double zoom = view->ZoomFactor();
    const QRectF room = mapRectFromScene(view->ReachableRect());
    // Update comes here at every change, so an unchanged view must cost no repaint.
    if (zoom == _zoom && room == _room)
        return;
    prepareGeometryChange();
    _zoom = zoom;
    _room = room;
}

void SelectionLayer::CancelDrag()
{
    // The member is emptied first, so a call that comes back here while the drag is being
    // abandoned finds none.
    if (const std::unique_ptr<SelectionDrag> drag = std::move(_drag))
        drag->Abandon();
}

QRectF SelectionLayer::boundingRect() const
{
    // One screen pixel in page units, 0.5 at zoom 2, as a margin for the trace's line.
    const double pixel = 1 / _zoom;
    const QRectF trace = _trace.isEmpty() ? QRectF() : _trace.boundingRect().adjusted(-pixel, -pixel, pixel, pixel);
    return GetAdorners().Extent() | trace;
}

void SelectionLayer::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    GetAdorners().Paint(*painter, _lit);
    Adorners::PaintTrace(*painter, _zoom, _trace);
}

bool SelectionLayer::OnPointer(const PointerEvent& event)
{
    switch (event.phase) {
    case PointerPhase::Enter:
    case PointerPhase::Hover:
        Light(GetAdorners().HandleAt(event.position));
        break;
    case PointerPhase::Exit:
        Light({});
        break;
    case PointerPhase::Press:
        _drag = StartDrag(event);
        break;
    case PointerPhase::Move:
        if (_drag)
            _drag->Move(event);
        break;
    // A second finger ends a drag with what it has done so far.
    case PointerPhase::Cancel:
    case PointerPhase::Release:
        // Taken out before the release, whose changes can lead to CancelDrag: a drag still held
        // there would be taken back instead of kept.
        if (const std::unique_ptr<SelectionDrag> drag = std::move(_drag))
            drag->Release(event);
        break;
    }
    return _drag != nullptr;
}

std::unique_ptr<SelectionDrag> SelectionLayer::StartDrag(const PointerEvent& press)
{
    if (CustomPointerEvent::IsEraser(press))
        return nullptr;
    const Adorners adorners = GetAdorners();
    const std::optional<Adorner> handle = adorners.HandleAt(press.position);
    // A finger does not hover, so the press has to light the handle itself.
    Light(handle);
    // Handles go before the frame, so one that overlaps the grab area still resizes or turns.
    if (!handle)
        return adorners.GrabArea().contains(press.position) ? std::make_unique<MoveDrag>(_sheet, press) : nullptr;
    if (const EntityPtr single = GetSingleEntity())
        return std::make_unique<EntityDrag>(_sheet, press, *handle, single);
    return std::make_unique<GroupDrag>(_sheet, press, *handle);
}

void SelectionLayer::Light(const std::optional<Adorner>& handle)
{
    const std::optional<int> index = handle ? std::optional(handle->index) : std::nullopt;
    // Hovering calls this at every step; only a change of handle repaints.
    if (std::exchange(_lit, index) != index)
        update();
}

} // namespace pavilune
