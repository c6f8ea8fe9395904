/*
 * Composes the planner and diary papers from the canvas's titles, panels, tables and checklists.
 * Each design first calls Title, then divides the room that it returns by shares, so the layout
 * adapts to the page size. Many also choose their columns or the direction of a split by the
 * page's orientation. The helpers at the top build headings and row labels and cover the layouts
 * that several designs share.
 */
#include "storage/papers/designs.h"
#include "storage/papers/paper_canvas.h"

namespace pavilune::Papers::Designs {
namespace {

using Headings = std::vector<PaperCanvas::Column>;

const QStringList Days{"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
const QStringList Months{"January", "February", "March",     "April",   "May",      "June",
                         "July",    "August",   "September", "October", "November", "December"};

// Both ends are included: 1 to 5 with "Set %1" gives "Set 1" to "Set 5".
QStringList Numbers(int first, int last, const QString& pattern = "%1")
{
    QStringList numbers;
    for (int number = first; number <= last; ++number)
        numbers.append(pattern.arg(number));
    return numbers;
}

/// `leading`, then a column of equal width for each name, cut to `letters`.
Headings With(Headings leading, const QStringList& names, int letters = -1)
{
    // With -1, `left` returns the whole name; with 3, "January" becomes "Jan". Each added column
    // has a share of 1, so the shares in `leading` are multiples of one such column.
    for (const QString& name : names)
        leading.push_back({name.left(letters)});
    return leading;
}

/// Side by side on a landscape page, one above the other on a portrait one.
std::vector<QRectF> AlongLongSide(const PaperCanvas& canvas, const QRectF& box, const std::vector<double>& shares)
{
    return canvas.Landscape() ? Columns(box, shares) : Rows(box, shares);
}

std::vector<QRectF> AlongShortSide(const PaperCanvas& canvas, const QRectF& box, const std::vector<double>& shares)
{
    return canvas.Landscape() ? Rows(box, shares) : Columns(box, shares);
}

void PanelForEach(PaperCanvas& canvas, const QRectF& box, const QStringList& headings, int columns)
{
    // The number of headings must be a multiple of `columns`. The division drops any remainder,
    // and there would then be fewer cells than headings to index them.
    const auto cells = Cells(box, columns, static_cast<int>(headings.size()) / columns);
    for (qsizetype i = 0; i < headings.size(); ++i)
        canvas.RuledPanel(cells[i], headings[i]);
}

void Schedule(PaperCanvas& canvas, const QRectF& box)
{
    // The shares add up to the width of the box and table columns have no gap, so "Time" is
    // exactly 170 page units wide. The box must be wider than that. The hours run from 6:00 to
    // 22:00, which makes 17 rows.
    canvas.Table(box, {{"Time", 170}, {"Schedule", box.width() - 170}}, Numbers(6, 22, "%1:00"));
}

} // namespace

void Daily(PaperCanvas& canvas)
{
    const auto columns = Columns(canvas.Title("Today", {"Date"}), {2, 1});
    Schedule(canvas, columns[0]);
    canvas.RuledPanel(columns[1], "Notes");
}

void FiveDays(PaperCanvas& canvas)
{
    // Five columns beside each other on a landscape page, five low panels stacked on a portrait
    // one.
    PanelForEach(canvas, canvas.Title("Work week", {"Week of"}), Days.first(5), canvas.Landscape() ? 5 : 1);
}

void SevenDays(PaperCanvas& canvas)
{
    // The notes bring the seven days up to eight panels, which fill a grid of 4 by 2 or 2 by 4
    // without a remainder.
    PanelForEach(canvas, canvas.Title("This week", {"Week of"}), Days + QStringList{"Notes"},
                 canvas.Landscape() ? 4 : 2);
}

void Monthly(PaperCanvas& canvas)
{
    // A month of 31 days that begins on a Sunday needs six rows when weeks start on Monday: one
    // day, four full weeks, then two days. The row labels stay empty, and so do the cells, as the
    // dates differ from month to month.
    constexpr int Weeks = 6;
    const auto parts = AlongLongSide(canvas, canvas.Title("Month", {"Month", "Year"}), {4, 1});
    canvas.Table(parts[0], With({}, Days), QStringList(Weeks));
    canvas.RuledPanel(parts[1], "Notes");
}

void Yearly(PaperCanvas& canvas)
{
    PanelForEach(canvas, canvas.Title("The year", {"Year"}), Months, canvas.Landscape() ? 4 : 3);
}

void YearlyPlanner(PaperCanvas& canvas)
{
    const QRectF room = canvas.Title("Year planner", {"Year"});
    // The 31 days run along the long side. In landscape the month names need a first column as
    // wide as 2.6 days; in portrait the months become the headings, cut to three letters, and the
    // day numbers get by with half a column.
    if (canvas.Landscape())
        canvas.Table(room, With({{"", 2.6}}, Numbers(1, 31)), Months);
    else
        canvas.Table(room, With({{"", 0.5}}, Months, 3), Numbers(1, 31));
}

void ProjectPlanner(PaperCanvas& canvas)
{
    const auto rows = Rows(canvas.Title("Project", {"Name", "Deadline"}), {2, 6, 2});
    PanelForEach(canvas, rows[0], {"Goal", "People"}, 2);
    // Task, Who and the twelve weeks make 24 shares, so the task takes three eighths of the width.
    canvas.Table(rows[1], With({{"Task", 9}, {"Who", 3}}, Numbers(1, 12, "W%1")));
    const auto below = Columns(rows[2], {1, 1});
    canvas.Checklist(canvas.Panel(below[0], "Milestones"));
    canvas.RuledPanel(below[1], "Risks");
}

void Homework(PaperCanvas& canvas)
{
    const auto parts = AlongLongSide(canvas, canvas.Title("Homework", {"Name", "Week of"}), {7, 2});
    canvas.Table(parts[0], {{"Subject", 3}, {"Assignment", 8}, {"Due", 2}, {"Done", 1}});
    // Splits the side part across the direction of the first split: in landscape it stands at the
    // right with its panels stacked, in portrait it lies below with them side by side.
    const auto side = AlongShortSide(canvas, parts[1], {1, 1});
    canvas.RuledPanel(side[0], "Tests");
    canvas.Checklist(canvas.Panel(side[1], "Remember to bring"));
}

void DailyPlanner(PaperCanvas& canvas)
{
    const auto columns = Columns(canvas.Title("Day planner", {"Date"}), {1, 1});
    Schedule(canvas, columns[0]);
    // These shares divide the right column only; the schedule at the left keeps the full height.
    const auto rows = Rows(columns[1], {3, 7, 4, 4});
    canvas.Checklist(canvas.Panel(rows[0], "Priorities"));
    canvas.Checklist(canvas.Panel(rows[1], "To do"));
    canvas.Table(rows[2], {{"", 1}, {"Meals", 3}}, {"Breakfast", "Lunch", "Dinner"});
    canvas.DotsWithin(canvas.Panel(rows[3], "Notes"), LineHeight);
}

void Fitness(PaperCanvas& canvas)
{
    const auto rows = Rows(canvas.Title("Workout", {"Focus", "Date"}), {6, 2, 2});
    // Both tables start with a share of 3.5 followed by five single columns, so their vertical
    // lines align. Adding a set here without a column below would break that.
    canvas.Table(rows[0], With({{"Exercise", 3.5}}, Numbers(1, 5, "Set %1")));
    canvas.Table(rows[1], With({{"Cardio", 3.5}}, {"Time", "Distance", "Pace", "Pulse", "Calories"}));
    PanelForEach(canvas, rows[2], {"Food and water", "How it felt"}, 2);
}

void HabitTracker(PaperCanvas& canvas)
{
    const auto rows = Rows(canvas.Title("Habits", {"Month"}), {4, 1});
    // With 31 days of one share each, the habit's name gets 9 of 40 shares, a little under a
    // quarter of the width.
    canvas.Table(rows[0], With({{"Habit", 9}}, Numbers(1, 31)));
    PanelForEach(canvas, rows[1], {"What went well", "What to change"}, 2);
}

void MenuPlanner(PaperCanvas& canvas)
{
    const auto parts = AlongLongSide(canvas, canvas.Title("Menu", {"Week of"}), {3, 1});
    canvas.Table(parts[0], With({{"", 0.55}}, {"Breakfast", "Lunch", "Dinner", "Snacks"}), Days);
    // In portrait the list lies below the table and is wide and low, so it is split into three
    // checklists. The gap of 0 lets them share the panel's full width.
    for (const QRectF& list : Cells(canvas.Panel(parts[1], "Shopping list"), canvas.Landscape() ? 1 : 3, 1, 0))
        canvas.Checklist(list);
}

} // namespace pavilune::Papers::Designs
