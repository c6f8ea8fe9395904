/*
 * Cuts each stroke into short straight pieces, sweeps the nib along them into a mask and blends
 * the stroke's colour through that mask into a premultiplied image. Calls with a painter first
 * make transparent bands in device pixels, draw the ink into each and lay it on the device; calls
 * with a layer write straight into its image. A StrokePainter has to finish all sweeps before it
 * colours, because the mask settles how much ink a pixel gets where pieces overlap.
 */
#include "platform/ink/ink_renderer.h"

#include "platform/ink/ink_geometry.h"
#include "platform/ink/ink_mask.h"

#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace pavilune::InkRenderer {
namespace {

constexpr double HighlighterOpacity = 0.42;

// These three are in pixels.
constexpr double CurveTolerance = 0.06;
constexpr double WidthTolerance = 0.1;
/// A thinner nib is drawn this thin and paler, so that a hairline neither breaks up nor looks bold.
constexpr double MinHalfWidth = 0.55;
// However thin the nib, its ink gets no paler than this, so a hairline stays visible when zoomed
// far out.
constexpr double MinHairlineDensity = 0.45;
constexpr double MaxPiecesPerSpan = 48;
// Spans are merged while they stay closer than this to the start of the piece.
constexpr double ShortestPiece = 0.25;

constexpr double LightPencilDensity = 0.45;
/// The share of a pencil's half width over which its edge fades.
constexpr double PencilSoftness = 0.6;

/// A large picture is drawn in bands of this many rows.
constexpr int BandHeight = 512;

/// The tooth of the paper, on which a pencil leaves more or less. It keeps to the page, so it zooms with it.
class Grain {
public:
    // Once a grain is smaller than a pixel its depth shrinks with it, since a pixel would average
    // it out. At a scale of 1 the fine grain has a depth of 0.85 * 0.6 = 0.51, while the coarse
    // one keeps its full 0.3.
    Grain(const QTransform& toPixels, double scale)
        : _toPage(toPixels.inverted()),
          _fine(FineDepth * std::min(FineSize * scale, 1.0)),
          _coarse(CoarseDepth * std::min(CoarseSize * scale, 1.0))
    {}

    uint Apply(uint amount, int x, int y) const
    {
        const QPointF at = _toPage.map(QPointF(x + 0.5, y + 0.5));
        const double tooth = _fine * Noise(at / FineSize) + _coarse * Noise(at / CoarseSize);
        const double density = amount / 255.0;
        // Faint ink gets less tooth, so that the grain does not tear up soft edges. An amount of
        // 51 has density 0.2 and takes 0.6 of the tooth; a tooth of -0.2 leaves 0.2 - 0.12 = 0.08,
        // which gives 20. From a density of 1/3 on the tooth counts fully.
        return uint(255 * std::clamp(density + tooth * std::min(3 * density, 1.0), 0.0, Darkest));
    }

private:
    static constexpr double FineSize = 0.6;
    static constexpr double FineDepth = 0.85;
    static constexpr double CoarseSize = 1.7;
    static constexpr double CoarseDepth = 0.3;
    static constexpr double Darkest = 0.94;

    // The same lattice point gives the same height each time, so bands and repeated drawing agree
    // on the grain.
    static double Height(qint64 column, qint64 row)
    {
        quint32 hash = quint32(column) * 0x9E3779B1U ^ quint32(row) * 0x85EBCA77U;
        hash = (hash ^ hash >> 15) * 0x2C1B3C6DU;
        hash = (hash ^ hash >> 13) * 0x297A2D39U;
        return (hash >> 16) / 65535.0 - 0.5;
    }

    /// From -0.5 to 0.5. The lattice is turned, so that it does not show as rows.
    static double Noise(QPointF at)
    {
        // As 0.8² + 0.6² = 1, this turns the lattice without stretching it.
        const double x = 0.8 * at.x() - 0.6 * at.y();
        const double y = 0.6 * at.x() + 0.8 * at.y();
        // Rounding down, not towards zero, keeps the cells left of and above the origin as wide as
        // the others.
        const auto column = qint64(std::floor(x));
        const auto row = qint64(std::floor(y));
        // Blending the four corners of a cell makes the noise run on smoothly into the next cell.
        const auto along = [&](qint64 r) { return std::lerp(Height(column, r), Height(column + 1, r), x - column); };
        return std::lerp(along(row), along(row + 1), y - row);
    }

    QTransform _toPage;
    double _fine;
    double _coarse;
};

/// Each channel of `pixel` times `factor` / 255.
QRgb Scaled(QRgb pixel, uint factor)
{
    // Works on two channels at once, 16 bits apart. With a factor of at most 255 a product plus
    // 128 is at most 65153, so nothing spills into the channel above. Adding the high byte and
    // shifting divides by 255 with rounding: 200 times 128 gives 25728, then 25828, then 100.
    const auto twoChannels = [factor](uint channels) {
        const uint product = (channels & 0x00FF00FF) * factor + 0x00800080;
        return (product + (product >> 8 & 0x00FF00FF)) >> 8 & 0x00FF00FF;
    };
    return twoChannels(pixel) | twoChannels(pixel >> 8) << 8;
}

/// Draws one stroke: first its shape into a mask, then its colour through the mask.
class StrokePainter {
public:
    // The scale is the square root of how much the transform enlarges areas. Layer and pen are
    // kept by reference and must outlive the painter.
    StrokePainter(const Layer& layer, const InkDrawingAttributes& pen)
        : _layer(layer), _pen(pen), _nib(pen), _scale(std::sqrt(std::abs(layer.toPixels.determinant())))
    {
        // The tip turns with the page. A stroke's own transform, given to Paint, moves its points
        // but changes neither the size nor the angle of the nib.
        const double angle =
            qDegreesToRadians(pen.penTipAngle) + std::atan2(layer.toPixels.m12(), layer.toPixels.m11());
        _axis = {std::cos(angle), std::sin(angle)};
    }

    void Paint(const InkPoints& points, const QTransform& transform, const QRect& area,
               const std::vector<QRectF>& runBounds = {})
    {
        _mask.Reset(area);
        const QTransform toPixels = transform * _layer.toPixels;
        const QSizeF largest = _nib.HalfSize(1) * _scale;
        // Half the width plus half the height is never less than half the diagonal, so this holds
        // at any angle. The 2 leaves room for the smoothed edge.
        const double nibReach = largest.width() + largest.height() + 2;
        const auto pixel = [&](qsizetype i) { return toPixels.map(points[std::min(i, points.size() - 1)].Position()); };
        // A dot is one span of no length.
        const qsizetype spans = std::max<qsizetype>(points.size() - 1, !points.isEmpty());
        const qsizetype runLength = runBounds.empty() ? spans : InkGeometry::RunLength;
        for (qsizetype first = 0; first < spans; first += runLength) {
            const size_t run = size_t(first / std::max<qsizetype>(runLength, 1));
            // The run bounds already include the stroke's transform, so only the layer's is
            // applied here.
            if (!runBounds.empty() && PixelsOf(runBounds[run], _layer.toPixels, area).isEmpty())
                continue;
            const qsizetype last = std::min(first + runLength, spans);
            for (qsizetype i = first; i < last; ++i) {
                const QPointF from = pixel(i);
                // Spans that all stay within a fraction of a pixel of their start make one straight piece, since
                // nothing finer shows. Where that happens depends on the stroke alone, so all targets agree.
                qsizetype end = i + 1;
                // Measured from the start of the piece and not from point to point, so that many
                // tiny steps in one direction add up and end it.
                while (end < last && QLineF(from, pixel(end + 1)).length() < ShortestPiece)
                    ++end;
                const QRectF chord = QRectF(from, pixel(end)).normalized();
                // A curve strays from its chord by up to a third of its length, and width plus
                // height is never less than that length.
                const double reach = nibReach + (chord.width() + chord.height()) / 3;
                if (!chord.adjusted(-reach, -reach, reach, reach).intersects(area)) {
                    // The loop adds one, so the next piece begins at `end`.
                    i = end - 1;
                } else if (end > i + 1) {
                    const double pressure = std::midpoint(points[i].pressure, points[end].pressure);
                    _mask.Sweep(NibAt(pressure), {from, pixel(end)});
                    i = end - 1;
                } else {
                    Sweep(InkGeometry::SpanAt(points, i, toPixels, _pen.fitToCurve), points[i].pressure,
                          points[std::min(i + 1, points.size() - 1)].pressure);
                }
            }
        }
        Colour();
    }

private:
    /// In straight pieces of one width each, so short that no corner or step shows.
    void Sweep(const InkSpan& span, double fromPressure, double toPressure)
    {
        const QPointF chord = span.to - span.from;
        const auto offChord = [&](QPointF control) {
            const QPointF handle = control - span.from;
            // The cross product is the control point's distance from the chord times the chord's
            // length.
            return std::abs(handle.x() * chord.y() - handle.y() * chord.x());
        };
        // The small addend keeps a dot, whose chord has no length, from dividing zero by zero.
        const double bulge = (offChord(span.control1) + offChord(span.control2)) / (chord.manhattanLength() + 1e-9);
        const double growth = std::abs((_nib.HalfSize(toPressure) - _nib.HalfSize(fromPressure)).height()) * _scale;
        // Halving a piece of a curve quarters its error but only halves its step in width, hence
        // the root on one side alone. A bulge of 1.2 asks for 4.5 pieces and a growth of 0.75 for
        // 7.5, so 8 are made.
        const double needed = std::max(std::sqrt(bulge / CurveTolerance), growth / WidthTolerance);
        const int pieces = int(std::clamp(std::ceil(needed), 1.0, MaxPiecesPerSpan));

        QPointF start = span.from;
        for (int piece = 1; piece <= pieces; ++piece) {
            const QPointF end = span.At(double(piece) / pieces);
            // Each piece takes the pressure at its middle and starts exactly where the last one
            // ended.
            _mask.Sweep(NibAt(std::lerp(fromPressure, toPressure, (piece - 0.5) / pieces)), {start, end});
            start = end;
        }
    }

    InkMask::Nib NibAt(double pressure) const
    {
        const QSizeF halfSize = _nib.HalfSize(pressure) * _scale;
        // Only the drawn size is raised to the minimum; the density is taken from the true one. A
        // half height of 0.33 is drawn as 0.55 at density 0.6.
        InkMask::Nib nib{.round = _pen.penTip == PenTipShape::Circle,
                         .halfSize = halfSize.expandedTo({MinHalfWidth, MinHalfWidth}),
                         .axis = _axis,
                         .density = std::clamp(halfSize.height() / MinHalfWidth, MinHairlineDensity, 1.0)};
        if (_pen.kind == InkKind::Pencil) {
            // At least one pixel, so that thin pencil lines stay smooth at the edge.
            nib.softness = std::max(PencilSoftness * halfSize.width(), 1.0);
            nib.density *=
                std::lerp(LightPencilDensity, 1.0, _pen.ignorePressure ? InkPoint::MediumPressure : pressure);
        }
        return nib;
    }

    void Colour() const
    {
        const bool beneath = _pen.drawAsHighlighter;
        // The highlighter's opacity goes into the colour once, ahead of the mask, as 107 of 255.
        const QRgb color = Scaled(qPremultiply(_pen.color.rgba()), beneath ? uint(255 * HighlighterOpacity) : 255);
        const auto grain = _pen.kind == InkKind::Pencil ? std::optional(Grain(_layer.toPixels, _scale)) : std::nullopt;
        const QRect area = _mask.Area();
        for (int y = area.top(); y <= area.bottom(); ++y) {
            const uchar* const amounts = _mask.Row(y);
            QRgb* const pixels = reinterpret_cast<QRgb*>(_layer.image.scanLine(y)) + area.left();
            for (int i = 0, width = area.width(); i < width; ++i) {
                if (amounts[i] == 0)
                    continue;
                const QRgb ink = Scaled(color, grain ? grain->Apply(amounts[i], area.left() + i, y) : amounts[i]);
                // A highlighter fills only what the pixel has left uncovered, so an opaque pixel
                // stays as it is. Other ink covers the pixel by its own alpha. With premultiplied
                // colours neither sum can exceed 255 and spill into the next channel.
                pixels[i] = beneath ? pixels[i] + Scaled(ink, 255 - qAlpha(pixels[i]))
                                    : ink + Scaled(pixels[i], 255 - qAlpha(ink));
            }
        }
    }

    const Layer& _layer;
    const InkDrawingAttributes& _pen;
    InkNib _nib;
    double _scale;
    QPointF _axis;
    InkMask _mask;
};

/// Gives `draw` layers that cover what the painter can show of `area`, and lays them on the painter's device.
void DrawThroughLayers(QPainter& painter, QRectF area, const auto& draw)
{
    if (area.isNull())
        return;
    // Window and clip are both taken in the painter's logical coordinates, so that they can be
    // intersected before they are mapped to the device.
    QRectF visible = painter.worldTransform().inverted().mapRect(QRectF(painter.window()));
    if (painter.hasClipping())
        visible &= painter.clipBoundingRect();
    const QTransform toPixels = PixelTransform(painter);
    const QRect pixels = PixelsOf(area, toPixels, painter.deviceTransform().mapRect(visible).toAlignedRect());

    painter.save();
    UsePixelCoordinates(painter);
    // A height of 1300 rows makes bands of 512, 512 and 276, and only one is held at a time.
    // Without visible pixels the loop does not run.
    for (int top = pixels.top(); top <= pixels.bottom(); top += BandHeight) {
        QImage band(pixels.width(), std::min(BandHeight, pixels.bottom() + 1 - top),
                    QImage::Format_ARGB32_Premultiplied);
        band.fill(Qt::transparent);
        // The shift puts row `top` of the device on row 0 of the band. As each band starts out
        // transparent, highlighters go beneath the other ink in it but not beneath what the device
        // already shows.
        draw(Layer{band, toPixels * QTransform::fromTranslate(-pixels.left(), -top), band.rect()});
        painter.drawImage(pixels.left(), top, band);
    }
    painter.restore();
}

} // namespace

void Draw(QPainter& painter, const InkSnapshot& ink)
{
    QRectF bounds;
    for (const auto& stroke : ink)
        bounds |= stroke->bounds;
    DrawThroughLayers(painter, bounds, [&](const Layer& layer) {
        for (const auto& stroke : ink)
            Draw(layer, *stroke);
    });
}

void Draw(QPainter& painter, const QRectF& area, const InkPoints& points, const InkDrawingAttributes& attributes)
{
    DrawThroughLayers(painter, area,
                      [&](const Layer& layer) { StrokePainter(layer, attributes).Paint(points, {}, layer.clip); });
}

void Draw(const Layer& layer, const InkStrokeData& stroke)
{
    // Keeps the mask as small as the stroke's visible part.
    const QRect area = PixelsOf(stroke.bounds, layer.toPixels, layer.clip);
    if (!area.isEmpty())
        StrokePainter(layer, stroke.attributes).Paint(stroke.points, stroke.transform, area, stroke.runBounds);
}

QRect PixelsOf(const QRectF& area, const QTransform& toPixels, const QRect& within)
{
    // Clipped before the rounding to integers, so that a far zoomed stroke does not yield
    // coordinates too large for an int.
    const QRectF pixels = toPixels.mapRect(area).adjusted(-Fringe, -Fringe, Fringe, Fringe) & QRectF(within);
    return pixels.isEmpty() ? QRect() : pixels.toAlignedRect() & within;
}

QTransform PixelTransform(const QPainter& painter)
{
    // Not half a pixel, where centred pages often lie and the least error would tip the rounding.
    const auto whole = [](double offset) { return std::floor(offset + 0.51); };
    const QTransform m = painter.deviceTransform();
    // An offset of 10.5 becomes 11, and so does 10.4999; one of 10.48 becomes 10.
    return {m.m11(), m.m12(), m.m21(), m.m22(), whole(m.dx()), whole(m.dy())};
}

void UsePixelCoordinates(QPainter& painter)
{
    painter.resetTransform();
    // After the reset, whatever the device itself still adds to the transform remains, and its
    // inverse cancels that. The order matters: before the reset the painter's own transform would
    // be in it too.
    painter.setWorldTransform(painter.deviceTransform().inverted());
}

} // namespace pavilune::InkRenderer
