/*
 * Holds the table of built-in papers and finds, draws and previews them. An asset name is never
 * taken apart: Find builds the names that each entry can have and compares them. Draw and
 * Thumbnail both end in DrawDesign, which prepares the painter, makes a canvas for the one drawing
 * and calls the entry's function. Those function pointers also serve to tell which papers suit
 * typed text.
 */
#include "storage/papers/papers.h"

#include "base/color_helper.h"
#include "base/paper_sizes.h"
#include "storage/papers/designs.h"
#include "storage/papers/paper_canvas.h"

#include <QPainter>

#include <algorithm>

namespace pavilune::Papers {
namespace {

/// The spacing that divides the page's short side into so many parts.
constexpr double Across(int parts)
{
    return PaperSizes::ShortSide / parts;
}

constexpr Paper Plain(const char* file, const char* name, void (*draw)(PaperCanvas&))
{
    return {file, name, draw};
}

// The flag sends the two orientations to separate asset names, and makes Thumbnail show the whole
// page.
constexpr Paper Form(const char* file, const char* name, void (*draw)(PaperCanvas&))
{
    return {file, name, draw, true};
}

constexpr Paper EnglishForm(const char* file, const char* name, void (*draw)(PaperCanvas&))
{
    return {file, name, draw, true, true};
}

// The spacing is a template argument because the table holds plain function pointers, which can't
// carry a value. Each spacing thus has a function of its own, and IsRuledForText relies on that.
template <double spacing>
void Ruled(PaperCanvas& canvas)
{
    canvas.Rules(canvas.Page(), spacing);
}

template <double spacing>
void Squared(PaperCanvas& canvas)
{
    canvas.Squares(canvas.Page(), spacing);
}

template <double spacing>
void Dotted(PaperCanvas& canvas)
{
    canvas.Dots(canvas.Page(), spacing);
}

// The order is what All hands out. The first text of an entry is part of the asset name that
// settings and page files keep, so changing it would leave existing references without a paper.
constexpr Paper Table[] = {
    Plain("blank", "PaperBlank", [](PaperCanvas&) {}),
    Plain("ruled", "PaperRuled", Ruled<LineHeight>),
    Plain("math", "PaperMath", Squared<LineHeight>),
    Plain("ruled10", "PaperRuled10", Ruled<Across(10)>),
    Plain("ruled15", "PaperRuled15", Ruled<Across(15)>),
    Plain("ruled20", "PaperRuled20", Ruled<Across(20)>),
    Plain("ruled30", "PaperRuled30", Ruled<Across(30)>),
    Plain("ruled40", "PaperRuled40", Ruled<Across(40)>),
    Plain("math10", "PaperMath10", Squared<Across(10)>),
    Plain("math15", "PaperMath15", Squared<Across(15)>),
    Plain("math20", "PaperMath20", Squared<Across(20)>),
    Plain("math30", "PaperMath30", Squared<Across(30)>),
    Plain("math40", "PaperMath40", Squared<Across(40)>),
    Plain("dotted10", "PaperDotted10", Dotted<2 * LineHeight>),
    Plain("dotted20", "PaperDotted20", Dotted<LineHeight>),
    Plain("graph", "PaperGraph", Designs::Graph),
    Plain("isometric", "PaperIsometric", Designs::Isometric),
    Plain("music", "PaperMusic", Designs::Music),
    Plain("todo", "ToDo", Designs::ToDo),
    Form("daily", "PaperDaily", Designs::Daily),
    EnglishForm("5days", "5 days", Designs::FiveDays),
    EnglishForm("7days", "7 days", Designs::SevenDays),
    EnglishForm("monthly", "monthly", Designs::Monthly),
    EnglishForm("yearly", "yearly", Designs::Yearly),
    EnglishForm("yearlyPlanner", "yearly planner", Designs::YearlyPlanner),
    EnglishForm("projectPlanner", "project planner", Designs::ProjectPlanner),
    EnglishForm("homework", "homework", Designs::Homework),
    Form("phone", "PaperPhone", Designs::Phones),
    Form("phoneAndNote", "PaperPhoneAndNotes", Designs::PhonesAndNotes),
    Form("tablet", "PaperTablet", Designs::Tablet),
    Form("tabletAndNote", "PaperTabletAndNotes", Designs::TabletAndNotes),
    EnglishForm("dailyPlanner", "planner", Designs::DailyPlanner),
    EnglishForm("fitness", "fitness", Designs::Fitness),
    Form("habitTracker", "PaperHabitTracker", Designs::HabitTracker),
    EnglishForm("menuPlanner", "menu planner", Designs::MenuPlanner),
};

void DrawDesign(QPainter& painter, const Paper& paper, QSizeF pageSize, const QColor& paperColor)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Must come before the canvas is made, as its constructor reads the clip. Intersecting keeps a
    // narrower clip that the caller has set, so a partial repaint draws only its part.
    painter.setClipRect(QRectF(QPointF(), pageSize), Qt::IntersectClip);
    PaperCanvas canvas(painter, pageSize, ColorHelper::IsDark(paperColor));
    paper.draw(canvas);
    painter.restore();
}

} // namespace

std::span<const Paper> All()
{
    return Table;
}

QString AssetName(const Paper& paper, bool landscape)
{
    // Papers that aren't rectangular ignore `landscape`: "graph" is
    // "/Assets/Paper/Square/HighRes/graph.png" either way, while "daily" lies under "Landscape" or
    // "Portrait".
    const char* kind = !paper.rectangular ? "Square" : landscape ? "Landscape" : "Portrait";
    return QString("/Assets/Paper/%1/HighRes/%2.png").arg(kind, paper.file);
}

const Paper* Find(const QString& assetName)
{
    const auto found = std::ranges::find_if(Table, [&](const Paper& paper) {
        // A quick test that spares building names for most entries. It decides nothing alone: the
        // name for "ruled10" also contains "ruled", but equals only its own entry's name. Both
        // orientations are accepted, whichever way the page lies.
        return assetName.contains(QLatin1String(paper.file)) &&
               (assetName == AssetName(paper, false) || assetName == AssetName(paper, true));
    });
    // Points into the static table, so it stays valid and must not be deleted.
    return found == std::end(Table) ? nullptr : found;
}

bool IsRuledForText(const QString& assetName)
{
    const Paper* paper = Find(assetName);
    // Compares functions, not names, so "ruled", "math" and "dotted20" qualify, while "dotted10"
    // with its double spacing does not. An entry whose `Across` value equals LineHeight shares the
    // same function and qualifies too.
    return paper && (paper->draw == Ruled<LineHeight> || paper->draw == Squared<LineHeight> ||
                     paper->draw == Dotted<LineHeight>);
}

void Draw(QPainter& painter, const QString& assetName, QSizeF pageSize, const QColor& paperColor)
{
    if (const Paper* paper = Find(assetName))
        DrawDesign(painter, *paper, pageSize, paperColor);
}

QImage Thumbnail(const Paper& paper, QSize size, const QColor& paperColor)
{
    constexpr double CornerSide = 900;
    // The part of the page that the picture shows, in page units: its shorter side becomes the
    // given length and the shape stays that of `size`. A picture of 200 by 300 shows 900 by 1350
    // of a paper that isn't rectangular, at a scale of 0.22.
    const QSizeF shown = QSizeF(size).scaled(QSizeF(1, 1) * (paper.rectangular ? PaperSizes::ShortSide : CornerSide),
                                             Qt::KeepAspectRatioByExpanding);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and the design doesn't cover them all.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.scale(size.width() / shown.width(), size.height() / shown.height());
    // A rectangular form is laid out to fill the picture exactly. Other papers are drawn on a full
    // Letter page, of which the picture holds the top left corner.
    DrawDesign(painter, paper, paper.rectangular ? shown : PaperSizes::GetSize(PaperSizes::Standard::Letter, false),
               paperColor);
    return image;
}

} // namespace pavilune::Papers
