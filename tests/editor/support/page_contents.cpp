/*
 * Flattens pages into a plain list of items and reports how two such lists differ. What must match
 * exactly, such as kind, angle, text and pen, is turned into strings, while coordinates stay
 * numbers so that they can be compared within a tolerance. ContentsOf builds the list page by
 * page, strokes first and then entities, and Difference pairs the items off and describes those
 * left over.
 */
#include "editor/support/page_contents.h"

#include "base/geometry/point_helper.h"
#include "entities/pictures/picture.h"
#include "entities/shapes/shape.h"
#include "entities/text/text.h"
#include "sheet/sheet.h"
#include "support/test_support.h"

#include <QDebug>

#include <algorithm>

namespace pavilune::test {
namespace {

// Opaque red at width 2 becomes "#ffff0000 2 wide", so transparency counts as part of the pen.
QString Describe(const QColor& color, double width)
{
    return QString("%1 %2 wide").arg(color.name(QColor::HexArgb)).arg(width);
}

// The angle goes into the exactly compared text. Two opposite corners each describe the full
// rectangle and its crop window, which makes four points.
PageItem ItemOf(int page, const QString& what, const Entity& entity, const QString& pen = {})
{
    const EntityGeometry& geometry = entity.Geometry();
    const QRectF source = geometry.GetSourceRectangle();
    const QRectF window = geometry.GetClipRectangleValue();
    return {page, what + QString(" turned %1").arg(geometry.rotateAngle), pen,
            QPolygonF({source.topLeft(), source.bottomRight(), window.topLeft(), window.bottomRight()})};
}

void AddEntities(NoteContents& contents, int index, const Sheet& page)
{
    for (const EntityPtr& item : page.GetShapeLayer().Items()) {
        const auto& shape = static_cast<const Shape&>(*item);
        const PenAttributes& pen = shape.GetAttributes();
        contents.push_back(ItemOf(index, NameOf(shape.Type()), shape, Describe(pen.color, pen.size)));
        // A circle is the only shape that looks the same from whichever corner it was drawn.
        if (shape.Type() != EntityType::circle)
            contents.back().points << shape.Geometry().p1;
    }
    // Pictures with the same bytes get the same hash, which stands in for the data in comparisons
    // and messages.
    for (const EntityPtr& item : page.GetPictureLayer().Items())
        contents.push_back(ItemOf(
            index, QString("picture %1").arg(qHash(static_cast<const Picture&>(*item).Source()->Bytes())), *item));
    for (const EntityPtr& item : page.GetTextLayer().Items())
        contents.push_back(ItemOf(index, static_cast<const Text&>(*item).GetValue(), *item));
}

// Five points cover any entity, four corners plus p1, and keep a long stroke from flooding the
// message.
std::string Describe(const char* side, const PageItem& item)
{
    return QString("%1 on page %2: %3 %4 %5\n")
        .arg(side, QString::number(item.page), item.what, item.pen, QDebug::toString(item.points.mid(0, 5)))
        .toStdString();
}

} // namespace

NoteContents ContentsOf(const std::vector<Sheet*>& pages)
{
    NoteContents contents;
    for (int index = 0; index < std::ssize(pages); ++index) {
        for (const auto& stroke : Await(pages[index]->ReadInkAsync())) {
            const InkDrawingAttributes& pen = stroke->attributes;
            contents.push_back({index, "stroke", Describe(pen.color, pen.size.width()), stroke->Positions()});
        }
        AddEntities(contents, index, *pages[index]);
    }
    return contents;
}

// Takes `found` by value because each match is erased from it. An item can thus serve only one
// partner: expecting A, A and finding A, B reports one A missing and B unexpected.
std::string Difference(const NoteContents& expected, NoteContents found, double tolerance, PenCheck pens)
{
    const auto isNear = [tolerance](QPointF a, QPointF b) { return PointHelper::Near(a, b, tolerance); };
    std::string difference;
    for (const PageItem& item : expected) {
        // Takes the first item that fits, not the nearest. Items with different numbers of points
        // never match, as equal compares the lengths too.
        const auto twin = std::ranges::find_if(found, [&](const PageItem& other) {
            return other.page == item.page && other.what == item.what &&
                   (pens == PenCheck::Ignored || other.pen == item.pen) &&
                   std::ranges::equal(other.points, item.points, isNear);
        });
        if (twin == found.end())
            difference += Describe("missing", item);
        else
            found.erase(twin);
    }
    for (const PageItem& item : found)
        difference += Describe("unexpected", item);
    return difference;
}

} // namespace pavilune::test
