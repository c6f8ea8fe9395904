/*
 * Draws the lines, boxes and texts of a paper through a painter, and splits boxes into columns,
 * rows and cells for the designs to fill. The constructor reads the painter's clip and transform
 * once, so both must be set before a canvas is made and stay unchanged while it is used. Compound
 * shapes such as tables and checklists come down to a few primitives, which skip what lies outside
 * the exposed area. Lengths are in page units, and the size of a device pixel is used just to keep
 * thin lines and dots visible.
 */
#include "storage/papers/paper_canvas.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace pavilune::Papers {
namespace {

constexpr double Margin = RedLineOffset + 40;
constexpr double Padding = 24;
constexpr double Radius = 20;
constexpr double HeadingHeight = 76;
constexpr int HeadingSize = 34;
constexpr int TitleSize = 84;

QFont FontOf(int size)
{
    QFont font("Noto Sans");
    font.setPixelSize(size);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

/// Every `spacing` after `from`, up to but without `to`.
std::vector<double> Steps(double from, double to, double spacing)
{
    // Both ends are left out, and stopping one unit short of `to` keeps rounding from adding a
    // line on the far edge: 0 to 100 by 25 gives 25, 50 and 75. Multiplying instead of adding up
    // keeps errors from growing along the page. `spacing` must be above zero, or the loop would
    // not end.
    std::vector<double> steps;
    for (int i = 1; from + i * spacing < to - 1; ++i)
        steps.push_back(from + i * spacing);
    return steps;
}

/// The spacing nearest to `wanted` that fills `box` with whole rows.
double Fitted(const QRectF& box, double wanted)
{
    // A box 1000 high with 90 wanted holds 11.1 rows, so it gets 11 of about 90.9. A box lower
    // than half a row still gets one row, which avoids dividing by zero.
    return box.height() / std::max(1.0, std::round(box.height() / wanted));
}

} // namespace

// The determinant is the factor by which areas grow, so its root is the scale: at scale 2 it is 4,
// and a device pixel measures 0.5 page units. Members are initialised in the order of their
// declaration, so `_page` must stay before `_exposed`, and `_toDevice` before `_pixel`.
PaperCanvas::PaperCanvas(QPainter& painter, QSizeF size, bool darkPaper)
    : _painter(painter),
      _page(QPointF(), size),
      _exposed(painter.hasClipping() ? painter.clipBoundingRect() : _page),
      _toDevice(painter.deviceTransform()),
      _pixel(1 / std::sqrt(std::abs(_toDevice.determinant()))),
      _darkPaper(darkPaper)
{
    // Lines and dots are tested by their centre, so one just outside the clip may still reach into
    // it with half its thickness.
    _exposed.adjust(-Padding, -Padding, Padding, Padding);
}

QRectF PaperCanvas::Content() const
{
    return _page.adjusted(Margin, RedLineOffset, -Margin, -RedLineOffset);
}

QColor PaperCanvas::Ink(double opacity) const
{
    QColor ink = _darkPaper ? QColor(160, 190, 225) : QColor(62, 104, 156);
    ink.setAlphaF(static_cast<float>(opacity));
    return ink;
}

// Widths are in page units and shrink with the page; the drawing methods see to it that lines
// don't vanish.
QPen PaperCanvas::PenOf(Weight weight) const
{
    switch (weight) {
    case Weight::Faint:
        return {Ink(0.2), 1.5};
    case Weight::Normal:
        return {Ink(0.36), 2};
    case Weight::Strong:
        break;
    }
    return {Ink(0.56), 3};
}

void PaperCanvas::Straight(QPointF from, QPointF to, Weight weight)
{
    // Lines sit on whole device pixels: otherwise a ruling shimmers, with every other line blurred. One that is
    // thinner than a pixel is drawn paler instead.
    const QPen pen = PenOf(weight);
    // At a quarter of full size `_pixel` is 4, so a Normal line of 2 wants half a pixel. It gets a
    // whole one, and its opacity falls from 0.36 to 0.216, since the factor stops at 0.6 to keep
    // the line visible.
    const double wanted = pen.widthF() / _pixel;
    const double thickness = std::max(1.0, std::round(wanted));
    // Moves the point back by half the thickness and rounds it to a whole pixel. Adding the full
    // thickness to the second end afterwards gives lines of one weight the same thickness wherever
    // they fall.
    const auto snapped = [&](QPointF point) {
        return QPointF((_toDevice.map(point) - QPointF(thickness, thickness) / 2).toPoint());
    };
    const QRectF pixels(snapped(from), snapped(to) + QPointF(thickness, thickness));
    const double opacity = pen.color().alphaF() * std::clamp(wanted / thickness, 0.6, 1.0);
    _painter.setRenderHint(QPainter::Antialiasing, false);
    // The painter still applies its transform, so the pixel rectangle is mapped back to page units
    // first. `mapRect` yields an upright bounding rectangle, which is why slanted lines have a
    // method of their own.
    _painter.fillRect(_toDevice.inverted().mapRect(pixels), Ink(opacity));
    // The other shapes count on smoothing being on, so it is switched back here.
    _painter.setRenderHint(QPainter::Antialiasing);
}

void PaperCanvas::Horizontal(double y, const QRectF& across, Weight weight)
{
    if (y >= _exposed.top() && y <= _exposed.bottom())
        Straight({across.left(), y}, {across.right(), y}, weight);
}

void PaperCanvas::Vertical(double x, const QRectF& across, Weight weight)
{
    if (x >= _exposed.left() && x <= _exposed.right())
        Straight({x, across.top()}, {x, across.bottom()}, weight);
}

void PaperCanvas::Slanted(const QLineF& line, Weight weight)
{
    // Only the stretch that is exposed: a long smooth line is slow even where it is clipped away.
    const auto at = [&](double x) { return line.pointAt(std::clamp((x - line.x1()) / line.dx(), 0.0, 1.0)); };
    // A line that lies wholly to one side has both ends clamped to the same point, and the empty
    // rectangle then fails the test below. The line must be neither upright, since `dx` is a
    // divisor, nor level, since a rectangle without height intersects nothing.
    const QLineF seen(at(_exposed.left()), at(_exposed.right()));
    if (!QRectF(seen.p1(), seen.p2()).intersects(_exposed))
        return;

    // Filled as a band, because Qt places a hairline by its ends, which would show as a seam between two repaints.
    const QPen pen = PenOf(weight);
    // Half the band's height measured straight up, not across the line. At 45 degrees `length /
    // dx` is 1.41, so a Normal line of 2 is about 2.8 high and still 2 thick.
    const QPointF half(0, pen.widthF() / 2 * line.length() / line.dx());
    _painter.setPen(Qt::NoPen);
    _painter.setBrush(pen.color());
    _painter.drawPolygon(QPolygonF{seen.p1() - half, seen.p2() - half, seen.p2() + half, seen.p1() + half});
}

void PaperCanvas::Frame(const QRectF& box, double radius, Weight weight)
{
    if (!box.intersects(_exposed))
        return;
    QPen pen = PenOf(weight);
    // Rounded corners can't be snapped to pixels as straight lines are, so the pen is kept at
    // least one device pixel wide.
    pen.setWidthF(std::max(pen.widthF(), _pixel));
    _painter.setPen(pen);
    _painter.setBrush(Qt::NoBrush);
    _painter.drawRoundedRect(box, radius, radius);
}

void PaperCanvas::Label(const QRectF& box, const QString& text, int size, Qt::Alignment alignment)
{
    if (!box.intersects(_exposed))
        return;
    // Text that takes over 86% of the width is shrunk to fit: at size 34, a text 300 wide with
    // room for 200 is set at 22. The size never drops below 1, as Qt rejects a pixel size of zero.
    const double needed = QFontMetricsF(FontOf(size)).horizontalAdvance(text);
    const double room = box.width() * 0.86;
    _painter.setFont(FontOf(needed > room ? std::max(1, static_cast<int>(size * room / needed)) : size));
    _painter.setPen(Ink(0.9));
    _painter.drawText(box, static_cast<int>(alignment) | Qt::TextDontClip, text);
}

void PaperCanvas::Rules(const QRectF& box, double spacing, Weight weight)
{
    for (const double y : Steps(box.top(), box.bottom(), spacing))
        Horizontal(y, box, weight);
}

void PaperCanvas::Squares(const QRectF& box, double spacing, Weight weight)
{
    Rules(box, spacing, weight);
    for (const double x : Steps(box.left(), box.right(), spacing))
        Vertical(x, box, weight);
}

void PaperCanvas::Dots(const QRectF& box, double spacing)
{
    // Far zoomed out, a dot keeps a radius of 0.7 device pixels: at a tenth of full size that is 7
    // page units instead of 3.5.
    const double radius = std::max(3.5, 0.7 * _pixel);
    _painter.setPen(Qt::NoPen);
    _painter.setBrush(Ink(0.55));
    const std::vector<double> columns = Steps(box.left(), box.right(), spacing);
    for (const double y : Steps(box.top(), box.bottom(), spacing)) {
        for (const double x : columns) {
            if (_exposed.contains(x, y))
                _painter.drawEllipse(QPointF(x, y), radius, radius);
        }
    }
}

void PaperCanvas::DotsWithin(const QRectF& box, double spacing)
{
    // A width of 500 with a spacing of 60 is cut to 480 and centred, which leaves 10 on either
    // side. Dots puts none on the edge, so the first column stands 70 inside the box.
    QRectF dots(0, 0, std::floor(box.width() / spacing) * spacing, std::floor(box.height() / spacing) * spacing);
    dots.moveCenter(box.center());
    Dots(dots, spacing);
}

void PaperCanvas::Checklist(const QRectF& box, double spacing)
{
    const double row = Fitted(box, spacing);
    const double side = spacing * 0.42;
    Rules(box, row);
    // Starting half a row above the box puts the first step in the middle of the first row, and
    // each later one in the middle of its own.
    for (const double y : Steps(box.top() - row / 2, box.bottom(), row))
        Frame({box.left() + Padding, y - side / 2, side, side}, side / 5);
}

QRectF PaperCanvas::Title(const QString& title, const QStringList& blanks)
{
    constexpr double Height = 120;
    const QRectF content = Content();
    const auto halves = Columns({content.topLeft(), QSizeF(content.width(), Height)}, {2, 3});
    Label(halves[0], title, TitleSize, Qt::AlignLeft | Qt::AlignVCenter);

    const auto places = Cells(halves[1].adjusted(0, 0, 0, -Padding), 2, 1);
    // Fills the places from the right: a single blank takes the right half and leaves the left one
    // empty. There are two places, so `blanks` may hold at most two texts.
    auto place = places.end() - blanks.size();
    for (const QString& blank : blanks) {
        Label(*place, blank, HeadingSize, Qt::AlignLeft | Qt::AlignBottom);
        // The line to write on begins after the text, so it has to be measured in the font that
        // Label used.
        const double taken = QFontMetricsF(FontOf(HeadingSize)).horizontalAdvance(blank) + Padding;
        Horizontal(place->bottom(), place->adjusted(taken, 0, 0, 0), Weight::Strong);
        ++place;
    }
    return content.adjusted(0, Height + Gap, 0, 0);
}

QRectF PaperCanvas::Headed(const QRectF& box)
{
    const QRectF heading(box.topLeft(), QSizeF(box.width(), HeadingHeight));
    if (heading.intersects(_exposed)) {
        QPainterPath band;
        // The rounded and the plain rectangle overlap. Qt's default odd-even rule would leave the
        // overlap unfilled; this one fills both as a single band, round at the top and square at
        // the bottom.
        band.setFillRule(Qt::WindingFill);
        band.addRoundedRect(heading, Radius, Radius);
        band.addRect(heading.adjusted(0, Radius, 0, 0));
        _painter.fillPath(band, Ink(0.11));
    }
    Frame(box, Radius);
    Horizontal(heading.bottom(), box);
    return heading;
}

QRectF PaperCanvas::Panel(const QRectF& box, const QString& heading)
{
    Label(Headed(box).adjusted(Padding, 0, 0, 0), heading, HeadingSize, Qt::AlignLeft | Qt::AlignVCenter);
    return box.adjusted(0, HeadingHeight, 0, 0);
}

void PaperCanvas::RuledPanel(const QRectF& box, const QString& heading)
{
    const QRectF inside = Panel(box, heading);
    Rules(inside.adjusted(Padding, 0, -Padding, 0), Fitted(inside, Row));
}

void PaperCanvas::Table(const QRectF& box, const std::vector<Column>& columns, const QStringList& rowLabels)
{
    // Shares are relative and need no fixed sum. With a gap of 0 the columns touch, so one line
    // separates each pair. At least one column is required, since the labels take their width from
    // the first.
    std::vector<double> shares(columns.size());
    std::ranges::transform(columns, shares.begin(), &Column::share);
    const auto headings = Columns(Headed(box), shares, 0);
    for (size_t i = 0; i < columns.size(); ++i) {
        Label(headings[i], columns[i].heading, HeadingSize);
        if (i > 0)
            Vertical(headings[i].left(), box);
    }

    const QRectF body = box.adjusted(0, HeadingHeight, 0, 0);
    const double row = body.height() / static_cast<double>(rowLabels.size());
    Rules(body, row);
    QRectF cell(body.topLeft(), QSizeF(headings[0].width(), row));
    for (const QString& label : rowLabels) {
        // Low rows get smaller labels: a row 50 high is labelled at 27 instead of 34.
        Label(cell, label, std::min(HeadingSize, static_cast<int>(row * 0.55)));
        cell.translate(0, row);
    }
}

void PaperCanvas::Table(const QRectF& box, const std::vector<Column>& columns)
{
    // The empty labels serve only to count the rows. Rounding goes to the nearest number, so room
    // for 10.6 rows makes 11 slightly lower ones, and there is always at least one.
    Table(box, columns, QStringList(std::max(1, qRound((box.height() - HeadingHeight) / Row))));
}

std::vector<QRectF> Columns(const QRectF& box, const std::vector<double>& shares, double gap)
{
    // A width of 1000 with shares 2 and 3 and a gap of 45 leaves 955, or 191 a share: the parts
    // are 382 and 573 wide, and the second starts 427 from the left. The shares must add up to
    // more than zero.
    const double room = box.width() - gap * static_cast<double>(shares.size() - 1);
    const double unit = room / std::accumulate(shares.begin(), shares.end(), 0.0);
    std::vector<QRectF> parts;
    parts.reserve(shares.size());
    for (const double share : shares)
        parts.emplace_back(parts.empty() ? box.left() : parts.back().right() + gap, box.top(), share * unit,
                           box.height());
    return parts;
}

std::vector<QRectF> Rows(const QRectF& box, const std::vector<double>& shares, double gap)
{
    // Swapping the axes turns rows into columns, and swapping them again undoes it, so one
    // function serves both ways and the arithmetic stays in Columns.
    const auto flipped = [](const QRectF& rect) { return QRectF(rect.y(), rect.x(), rect.height(), rect.width()); };
    std::vector<QRectF> parts = Columns(flipped(box), shares, gap);
    std::ranges::transform(parts, parts.begin(), flipped);
    return parts;
}

std::vector<QRectF> Cells(const QRectF& box, int columns, int rows, double gap)
{
    std::vector<QRectF> cells;
    for (const QRectF& row : Rows(box, std::vector<double>(rows, 1), gap))
        std::ranges::copy(Columns(row, std::vector<double>(columns, 1), gap), std::back_inserter(cells));
    return cells;
}

} // namespace pavilune::Papers
