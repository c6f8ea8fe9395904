/*
 * Draws page designs on a canvas that it is given and keeps nothing between calls. The grids and
 * triangles cover the whole page, while the other designs divide the content area into cells,
 * columns or rows and fill each one. Device is shared by the phone and tablet designs and returns
 * the outline it drew, so that DeviceAndNotes can line up a panel with it.
 */
#include "storage/papers/designs.h"
#include "storage/papers/paper_canvas.h"

#include <QLineF>

#include <cmath>
#include <numbers>

namespace pavilune::Papers::Designs {
namespace {

using Weight = PaperCanvas::Weight;

constexpr QSizeF PhoneShape(9, 19);
constexpr QSizeF TabletShape(3, 4);

/// The outline of a device with a dotted screen, as large as fits in the middle of `room`.
QRectF Device(PaperCanvas& canvas, const QRectF& room, QSizeF shape)
{
    constexpr double Bezel = 34;
    constexpr double Corner = 96;
    constexpr double DotSpacing = 50;
    // Only the ratio of `shape` counts: 9 by 19 in a room of 900 by 950 becomes 450 by 950.
    QRectF body(QPointF(), shape.scaled(room.size(), Qt::KeepAspectRatio));
    body.moveCenter(room.center());
    const QRectF screen = body.adjusted(Bezel, Bezel, -Bezel, -Bezel);
    canvas.Frame(body, Corner);
    // The inner radius is 96 - 34 = 62, which gives both outlines the same corner centres and an
    // even rim.
    canvas.Frame(screen, Corner - Bezel, Weight::Normal);
    canvas.Frame({screen.center().x() - 70, screen.top() + 22, 140, 30}, 15, Weight::Normal);
    canvas.Frame({screen.center().x() - 110, screen.bottom() - 30, 220, 8}, 4, Weight::Normal);
    // Half a row more at the top and bottom, for the camera and the bar.
    canvas.DotsWithin(screen.adjusted(0, DotSpacing / 2, 0, -DotSpacing / 2), DotSpacing);
    return body;
}

void DeviceAndNotes(PaperCanvas& canvas, const QRectF& room, QSizeF shape, double deviceShare)
{
    const QRectF body = Device(canvas, Columns(room, {deviceShare, 1 - deviceShare})[0], shape);
    // Placed from the body and not from the column, since the device may be narrower than its
    // column.
    canvas.RuledPanel({QPointF(body.right() + 2 * PaperCanvas::Gap, body.top()), QPointF(room.right(), body.bottom())},
                      "Notes");
}

} // namespace

void Graph(PaperCanvas& canvas)
{
    canvas.Squares(canvas.Page(), 25, Weight::Faint);
    canvas.Squares(canvas.Page(), 125, Weight::Normal);
}

void Isometric(PaperCanvas& canvas)
{
    constexpr double Side = 2 * LineHeight;
    // The height of an equilateral triangle with this side, so the slanted lines cross exactly on
    // the verticals.
    constexpr double ColumnWidth = Side * std::numbers::sqrt3 / 2;
    const QRectF page = canvas.Page();
    for (int column = 1; column * ColumnWidth < page.width(); ++column)
        canvas.Vertical(column * ColumnWidth, page, Weight::Faint);

    // Lines at 30 degrees climb or fall by this much over the page width, as tan 30° is 1/√3.
    const double rise = page.width() / std::numbers::sqrt3;
    // Falling lines that cross the top right start above the page, and rising ones that cross the
    // bottom right start below it. Rows therefore run over by `rise` at both ends.
    for (int row = -static_cast<int>(rise / Side); row * Side < page.height() + rise; ++row) {
        for (const double slope : {rise, -rise})
            canvas.Slanted({0, row * Side, page.width(), row * Side + slope}, Weight::Normal);
    }
}

void Music(PaperCanvas& canvas)
{
    constexpr double Space = 30;
    // A staff is 4 spaces high, so 5.5 remain between staves. A content height of 2000 holds 2000
    // / 285, rounded down to 7.
    constexpr double Pitch = 9.5 * Space;
    const QRectF content = canvas.Content();
    const int staffCount = static_cast<int>(content.height() / Pitch);
    for (const QRectF& row : Cells(content, 1, staffCount, 0.0)) {
        const QRectF staff(row.left(), row.center().y() - 2 * Space, row.width(), 4 * Space);
        for (int line = 0; line < 5; ++line)
            canvas.Horizontal(staff.top() + line * Space, staff, Weight::Strong);
        canvas.Vertical(staff.left(), staff, Weight::Strong);
        canvas.Vertical(staff.right(), staff, Weight::Strong);
    }
}

void ToDo(PaperCanvas& canvas)
{
    const QRectF list = canvas.Title("To do", {"Date"});
    canvas.Checklist(list, 2 * LineHeight);
    canvas.Horizontal(list.bottom(), list);
}

void Phones(PaperCanvas& canvas)
{
    for (const QRectF& room : Cells(canvas.Content(), 3, canvas.Landscape() ? 1 : 2, 2 * PaperCanvas::Gap))
        Device(canvas, room, PhoneShape);
}

void PhonesAndNotes(PaperCanvas& canvas)
{
    for (const QRectF& room : Cells(canvas.Content(), 1, canvas.Landscape() ? 1 : 2, 2 * PaperCanvas::Gap))
        DeviceAndNotes(canvas, room, PhoneShape, 0.36);
}

void Tablet(PaperCanvas& canvas)
{
    Device(canvas, canvas.Content(), canvas.Landscape() ? TabletShape.transposed() : TabletShape);
}

void TabletAndNotes(PaperCanvas& canvas)
{
    // A landscape page has the tablet upright beside the notes, a portrait page has it lying above
    // them.
    if (canvas.Landscape()) {
        DeviceAndNotes(canvas, canvas.Content(), TabletShape, 0.6);
        return;
    }
    const auto rows = Rows(canvas.Content(), {3, 2}, 2 * PaperCanvas::Gap);
    Device(canvas, rows[0], TabletShape.transposed());
    canvas.RuledPanel(rows[1], "Notes");
}

} // namespace pavilune::Papers::Designs
