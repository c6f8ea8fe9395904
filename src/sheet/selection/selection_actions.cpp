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

void Color(Sheet& sheet, const QVariant& value)
{
    const auto pen = value.value<PenAttributes>();
    for (const EntityPtr& shape : sheet.GetShapeLayer().Manager().GetSelected())
        static_cast<Shape&>(*shape).SetAttributes(pen);
    for (const InkStrokePtr& stroke : sheet.GetSelectedStrokes())
        stroke->SetAttributes(DrawingAttributes::Pen2Attributes(pen));
}

template <Qt::Orientation Axis, double Anchor>
void Align(Sheet& sheet, const QVariant&)
{
    History::ExecuteMove(sheet);
    Arrange(sheet).Align(Axis, Anchor);
}

template <Qt::Orientation Axis>
void Distribute(Sheet& sheet, const QVariant&)
{
    History::ExecuteMove(sheet);
    Arrange(sheet).Distribute(Axis);
}

void Clear(Sheet& sheet, const QVariant&)
{
    sheet.UnselectAll();
}

void Copy(Sheet& sheet, const QVariant&)
{
    Clipboard::Copy(sheet);
}

void Clone(Sheet& sheet, const QVariant&)
{
    Clipboard::Copy(sheet);
    sheet.UnselectAll();
    Clipboard::PasteCopied(sheet);
}

void Delete(Sheet& sheet, const QVariant&)
{
    History::ExecuteDelete(sheet);
}

void Cut(Sheet& sheet, const QVariant&)
{
    Clipboard::Copy(sheet);
    History::ExecuteDelete(sheet);
}

void Replace(Sheet& sheet, const QVariant& value)
{
    if (value.toString().isEmpty())
        return;
    const TextPtr text = sheet.GetTextLayer().AddText(sheet.GetSelectedBoundingRectangle(), value.toString());
    const History::Group oneStep;
    History::ExecuteAdd(sheet, {text});
    History::ExecuteDelete(sheet);
    sheet.SelectEntity(*text);
}

struct Command {
    const char* tag;
    void (*run)(Sheet&, const QVariant&);
};

constexpr Command Commands[] = {
    {"Color", Color},
    {"AlignTop", Align<Qt::Vertical, Arrange::Start>},
    {"AlignMiddle", Align<Qt::Vertical, Arrange::Center>},
    {"AlignBottom", Align<Qt::Vertical, Arrange::End>},
    {"AlignLeft", Align<Qt::Horizontal, Arrange::Start>},
    {"AlignCenter", Align<Qt::Horizontal, Arrange::Center>},
    {"AlignRight", Align<Qt::Horizontal, Arrange::End>},
    {"DistributeHorizontally", Distribute<Qt::Horizontal>},
    {"DistributeVertically", Distribute<Qt::Vertical>},
    {"Clear", Clear},
    {"Clone", Clone},
    {"Copy", Copy},
    {"Cut", Cut},
    {"Delete", Delete},
    {"Replace", Replace},
};

} // namespace

void SelectionCommand(Sheet& sheet, const QString& command, const QVariant& value)
{
    const Command* found = std::ranges::find_if(Commands, [&](const Command& row) { return command == row.tag; });
    if (found == std::end(Commands) || !sheet.IsSelectedSheet())
        return;
    sheet.GetSelection().CancelDrag();
    found->run(sheet, value);
    emit sheet.SelectionChanged();
}

} // namespace pavilune::SelectionActions
