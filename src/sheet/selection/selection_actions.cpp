/*
 * Finds a tag in a fixed table and runs its function on everything that shares one frame, across
 * pages. SelectionCommand gathers the pages, takes back held drags, opens one history group for
 * the run, and signals once that has closed. Functions that work page by page loop over the
 * target's pages; those that gather or place content go through its home page.
 */
#include "sheet/selection/selection_actions.h"

#include "base/drawing_attributes.h"
#include "entities/shapes/shape.h"
#include "entities/text/text.h"
#include "sheet/clipboard.h"
#include "sheet/history/history.h"
#include "sheet/selection/arrange.h"
#include "sheet/selection/selection.h"
#include "sheet/sheet.h"

#include <algorithm>

namespace pavilune::SelectionActions {
namespace {

/// What the user sees as one selection, under one frame.
struct Target {
    /// The page that shows the frame. What is gathered of the selection is in its points.
    Sheet& home;
    /// Every page that holds part of the selection, in order, `home` first.
    std::vector<Sheet*> pages;
};

// Shapes and ink take the pen; selected texts and pictures stay as they are. A value without
// PenAttributes yields a default-constructed pen.
void Color(const Target& target, const QVariant& value)
{
    const auto pen = value.value<PenAttributes>();
    for (const Sheet* page : target.pages) {
        for (const EntityPtr& shape : page->GetShapeLayer().Manager().GetSelected())
            static_cast<Shape&>(*shape).SetAttributes(pen);
        for (const InkStrokePtr& stroke : page->GetSelectedStrokes())
            stroke->SetAttributes(DrawingAttributes::Pen2Attributes(pen));
    }
}

void RecordMove(const Target& target)
{
    for (Sheet* page : target.pages)
        History::ExecuteMove(*page);
}

template <Qt::Orientation Axis, double Anchor>
void Align(const Target& target, const QVariant&)
{
    // Comes before Arrange, so that history meets the items in their old places.
    RecordMove(target);
    Arrange(target.home.GetSelection()).Align(Axis, Anchor);
}

template <Qt::Orientation Axis>
void Distribute(const Target& target, const QVariant&)
{
    RecordMove(target);
    Arrange(target.home.GetSelection()).Distribute(Axis);
}

void Clear(const Target& target, const QVariant& = {})
{
    std::ranges::for_each(target.pages, &Sheet::UnselectAll);
}

void Copy(const Target& target, const QVariant&)
{
    Clipboard::Copy(target.home);
}

void Clone(const Target& target, const QVariant&)
{
    Clipboard::Copy(target.home);
    Clear(target);
    Clipboard::PasteCopied(target.home);
}

void Delete(const Target& target, const QVariant& = {})
{
    for (Sheet* page : target.pages)
        History::ExecuteDelete(*page);
}

void Cut(const Target& target, const QVariant&)
{
    // Has to come first, since Delete takes away what is to be copied.
    Clipboard::Copy(target.home);
    Delete(target);
}

void Replace(const Target& target, const QVariant& value)
{
    // A missing value reads as empty text too, and leaves the selection alone.
    if (value.toString().isEmpty())
        return;
    Sheet& home = target.home;
    // The text is placed while the old selection still gives its rectangle, and selected only at
    // the end, so that Delete does not take it along.
    const TextPtr text = home.GetTextLayer().AddText(home.GetSelection().GroupBoundingRectangle(), value.toString());
    History::ExecuteAdd(home, {text});
    Delete(target);
    home.SelectEntity(*text);
}

struct Command {
    const char* tag;
    void (*run)(const Target&, const QVariant&);
    /// It may leave items beyond the edge of their page.
    bool moves = false;
};

constexpr Command Commands[] = {
    {"Color", Color},
    {"AlignTop", Align<Qt::Vertical, Arrange::Start>, true},
    {"AlignMiddle", Align<Qt::Vertical, Arrange::Center>, true},
    {"AlignBottom", Align<Qt::Vertical, Arrange::End>, true},
    {"AlignLeft", Align<Qt::Horizontal, Arrange::Start>, true},
    {"AlignCenter", Align<Qt::Horizontal, Arrange::Center>, true},
    {"AlignRight", Align<Qt::Horizontal, Arrange::End>, true},
    {"DistributeHorizontally", Distribute<Qt::Horizontal>, true},
    {"DistributeVertically", Distribute<Qt::Vertical>, true},
    {"Clear", Clear},
    {"Clone", Clone, true},
    {"Copy", Copy},
    {"Cut", Cut},
    {"Delete", Delete},
    {"Replace", Replace, true},
};

} // namespace

bool SelectionCommand(Sheet& sheet, const QString& command, const QVariant& value)
{
    const Command* found = std::ranges::find_if(Commands, [&](const Command& row) { return command == row.tag; });
    // Past this check the page itself holds a selection, so the list below has a front.
    if (found == std::end(Commands) || !sheet.IsSelectedSheet())
        return false;
    const std::vector<Sheet*> pages = sheet.GetSelection().SelectedPages();
    const Target target{*pages.front(), pages};
    // A drag may have reshaped an entity already. The command must start from the geometry at the
    // press, and no later release may commit over its result.
    for (Sheet* page : pages)
        page->GetSelection().CancelDrag();
    {
        const History::Group oneStep;
        found->run(target, value);
    }
    emit target.home.SelectionChanged();
    // Read from the table, not from what the command did, so it can be true when nothing has
    // moved.
    return found->moves;
}

} // namespace pavilune::SelectionActions
