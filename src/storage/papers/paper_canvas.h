// The few kinds of line, label and box from which every paper is composed, so that all of them look like one family.
// It lives for the drawing of one page, and works in page units.
#pragma once

#include "base/page_metrics.h"

#include <QColor>
#include <QRectF>
#include <QStringList>
#include <QTransform>

#include <vector>

class QPainter;

namespace pavilune::Papers {

class PaperCanvas {
public:
    enum class Weight { Faint, Normal, Strong };

    struct Column {
        QString heading;
        double share = 1;
    };

    /// The space between two boxes.
    static constexpr double Gap = 45;
    /// A row that takes comfortable handwriting.
    static constexpr double Row = 1.5 * LineHeight;

    PaperCanvas(QPainter& painter, QSizeF size, bool darkPaper);

    QRectF Page() const { return _page; }
    bool Landscape() const { return _page.width() > _page.height(); }
    /// The page less its margins.
    QRectF Content() const;

    void Horizontal(double y, const QRectF& across, Weight weight = Weight::Normal);
    void Vertical(double x, const QRectF& across, Weight weight = Weight::Normal);
    void Slanted(const QLineF& line, Weight weight);
    void Frame(const QRectF& box, double radius, Weight weight = Weight::Strong);
    void Label(const QRectF& box, const QString& text, int size, Qt::Alignment alignment = Qt::AlignCenter);

    void Rules(const QRectF& box, double spacing, Weight weight = Weight::Normal);
    void Squares(const QRectF& box, double spacing, Weight weight = Weight::Normal);
    void Dots(const QRectF& box, double spacing);
    /// Dots that keep at least `spacing` clear of every edge of `box`, with as much room on either side.
    void DotsWithin(const QRectF& box, double spacing);
    /// Ruled rows that each begin with a box to tick.
    void Checklist(const QRectF& box, double spacing = Row);

    /// Heads the page with a title and blanks to fill in. Returns the room below.
    QRectF Title(const QString& title, const QStringList& blanks);
    /// A rounded box under a tinted heading. Returns the room inside.
    QRectF Panel(const QRectF& box, const QString& heading);
    void RuledPanel(const QRectF& box, const QString& heading);
    /// Rows of equal height, one for each label, which stands in the first column.
    void Table(const QRectF& box, const std::vector<Column>& columns, const QStringList& rowLabels);
    /// As many blank rows as fit.
    void Table(const QRectF& box, const std::vector<Column>& columns);

private:
    QColor Ink(double opacity) const;
    QPen PenOf(Weight weight) const;
    void Straight(QPointF from, QPointF to, Weight weight);
    QRectF Headed(const QRectF& box);

    QPainter& _painter;
    QRectF _page;
    /// What the painter's clip lets through; nothing else needs drawing.
    QRectF _exposed;
    QTransform _toDevice;
    /// The size of a device pixel.
    double _pixel;
    bool _darkPaper;
};

/// Cuts a box into parts that stand in the given proportions, with a gap between them.
std::vector<QRectF> Columns(const QRectF& box, const std::vector<double>& shares, double gap = PaperCanvas::Gap);
std::vector<QRectF> Rows(const QRectF& box, const std::vector<double>& shares, double gap = PaperCanvas::Gap);
/// Equal cells, row by row.
std::vector<QRectF> Cells(const QRectF& box, int columns, int rows, double gap = PaperCanvas::Gap);

} // namespace pavilune::Papers
