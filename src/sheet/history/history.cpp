/*
 * Keeps two stacks of edits, each edit a list of steps, and passes edits from one stack to the
 * other. Undo runs the steps of the back edit last to first and pushes it on the redo stack; Redo
 * runs them first to last and pushes it back. New edits come as steps through Record, except a
 * point eraser's cut that merges into an earlier step. Whether a step opens an edit or joins the
 * last depends on _groups and _groupHasSteps, shared with Group and Sequel. Strokes off their page
 * wait in _strokeBuffer for steps to find by id.
 */
#include "sheet/history/history.h"

#include "entities/ink/look_up.h"
#include "sheet/history/steps.h"
#include "sheet/sheet.h"

#include <QCoreApplication>

#include <algorithm>

namespace pavilune {
namespace {

/// Null unless `edit` is one step of that kind.
ReplaceStep* AsReplaceStep(const std::vector<std::unique_ptr<Step>>& edit)
{
    return edit.size() == 1 ? dynamic_cast<ReplaceStep*>(edit.front().get()) : nullptr;
}

/// An edit is made whole or not at all: a move without its transfer would leave the items beyond the paper.
bool HasItsPages(const std::vector<std::unique_ptr<Step>>& edit)
{
    return std::ranges::all_of(edit, &Step::HasItsPages);
}

} // namespace

History::Group::Group()
{
    ++Instance()->_groups;
}

History::Group::~Group()
{
    // Groups may nest, and only the end of the outermost closes the edit: with two alive the count
    // goes 2, 1, 0, and the next step opens an edit of its own.
    if (--Instance()->_groups == 0)
        Instance()->_groupHasSteps = false;
}

History::Sequel::Sequel()
{
    // The base has counted the group by now. Saying that it has steps already makes the first
    // Record append to the last edit; with nothing to undo, that step opens an edit.
    if (CanUndo())
        Instance()->_groupHasSteps = true;
}

History::History() : QObject(QCoreApplication::instance()) {}

History::~History() = default;

History* History::Instance()
{
    static auto* const instance = new History;
    return instance;
}

void History::Init()
{
    History& self = *Instance();
    self._undoSteps.clear();
    self._redoSteps.clear();
    self._strokeBuffer.Clear();
    LookUp::Clear();
    emit self.Updated();
}

void History::Forget(const Sheet& sheet)
{
    History& self = *Instance();
    const auto touches = [&sheet](const Edit& edit) {
        return std::ranges::any_of(edit, [&sheet](const std::unique_ptr<Step>& step) { return step->IsOn(sheet); });
    };
    // Both stacks have the edit that is reached first at the back: it goes, and everything beyond it.
    for (std::vector<Edit>* edits : {&self._undoSteps, &self._redoSteps}) {
        // The base of a reverse iterator is the element after it, so the erased range takes in the
        // edit found. With five edits of which 1 and 3 touch the page, 0 to 3 go and 4 stays; with
        // none found, the range is empty.
        const auto last = std::ranges::find_if(edits->rbegin(), edits->rend(), touches);
        edits->erase(edits->begin(), last.base());
    }
    // A step that is left may still need its strokes, so the buffer is emptied only when both
    // stacks are.
    if (self._undoSteps.empty() && self._redoSteps.empty())
        self._strokeBuffer.Clear();
    emit self.Updated();
}

bool History::CanUndo()
{
    return !Instance()->_undoSteps.empty();
}

bool History::CanRedo()
{
    return !Instance()->_redoSteps.empty();
}

void History::Undo()
{
    History& self = *Instance();
    if (!FinishEditing(self._undoSteps))
        return;
    Edit edit = std::move(self._undoSteps.back());
    self._undoSteps.pop_back();
    if (HasItsPages(edit)) {
        // Backwards, since a later step builds on an earlier one: items pushed to another page
        // must be back before their old places can be restored.
        for (auto step = edit.rbegin(); step != edit.rend(); ++step)
            (*step)->Run(Step::Direction::Undo);
    }
    // An edit that has lost a page changes stacks without running, so that the next undo gets past
    // it.
    self._redoSteps.push_back(std::move(edit));
    emit self.Updated();
}

void History::Redo()
{
    History& self = *Instance();
    if (!FinishEditing(self._redoSteps))
        return;
    Edit edit = std::move(self._redoSteps.back());
    self._redoSteps.pop_back();
    if (HasItsPages(edit)) {
        for (const auto& step : edit)
            step->Run(Step::Direction::Redo);
    }
    self._undoSteps.push_back(std::move(edit));
    emit self.Updated();
}

bool History::FinishEditing(const std::vector<Edit>& edits)
{
    if (edits.empty())
        return false;
    const std::size_t count = edits.size();
    std::vector<QPointer<Sheet>> pages;
    // The pages are copied out, as ending the editing may drop the very edit whose steps hold
    // them.
    for (const auto& step : edits.back())
        pages.insert(pages.end(), step->Pages().begin(), step->Pages().end());
    for (const QPointer<Sheet>& page : pages) {
        if (page)
            page->FinishEditing();
    }
    return edits.size() >= count;
}

void History::Record(std::unique_ptr<Step> step, bool joinsPrevious)
{
    for (const QPointer<Sheet>& page : step->Pages())
        page->DisableCache();
    // In a group the first step finds _groupHasSteps false and opens the edit; the flag is then
    // set, so the second one is appended.
    if (_undoSteps.empty() || !(joinsPrevious || _groupHasSteps))
        _undoSteps.emplace_back();
    _undoSteps.back().push_back(std::move(step));
    _groupHasSteps = _groups > 0;
    _redoSteps.clear();
    emit Updated();
}

void History::ExecuteAdd(Sheet& sheet, const InkStrokeList& strokes, const EntityList& entities)
{
    History& self = *Instance();
    if (const Keys keys = Keys::Of(strokes, entities); !keys.IsEmpty())
        self.Record(std::make_unique<ReplaceStep>(sheet, self._strokeBuffer, Keys(), keys));
}

void History::ExecuteAdd(Sheet& sheet, const EntityList& entities)
{
    ExecuteAdd(sheet, {}, entities);
}

void History::Retract(Sheet& sheet, const Keys& added)
{
    StrokeLayer& ink = sheet.GetStrokeLayer();
    ink.DeleteStrokes(ink.ItemsFromIds(added.strokes));
    for (const EntityPtr& entity : sheet.EntitiesFromKeys(added))
        sheet.RemoveItem(*entity);

    const auto dropped = std::erase_if(Instance()->_undoSteps, [&](const Edit& edit) {
        const ReplaceStep* step = AsReplaceStep(edit);
        return step && step->IsAdditionOf(sheet, added);
    });
    if (dropped > 0)
        emit Instance()->Updated();
}

void History::ExecuteDelete(Sheet& sheet, const InkStrokeList& strokes, const EntityList& entities)
{
    History& self = *Instance();
    const Keys keys = Keys::Of(strokes, entities);
    if (keys.IsEmpty())
        return;
    auto step = std::make_unique<ReplaceStep>(sheet, self._strokeBuffer, keys, Keys());
    step->Run(Step::Direction::Redo);
    self.Record(std::move(step));
}

void History::ExecuteDelete(Sheet& sheet)
{
    ExecuteDelete(sheet, sheet.GetSelectedStrokes(), sheet.GetSelectedEntities());
}

void History::ExecuteReplace(Sheet& sheet, const InkStrokeList& strokes, const EntityList& shapes,
                             const InkStrokeList& pieces)
{
    History& self = *Instance();
    const Keys before = Keys::Of(strokes, shapes);
    if (before.IsEmpty())
        return;
    auto step = std::make_unique<ReplaceStep>(sheet, self._strokeBuffer, before, Keys::Of(pieces),
                                              ReplaceStep::Cause::PointEraser);
    // Run takes what comes onto the page from the buffer, so new pieces must be there first.
    self._strokeBuffer.AddStrokes(pieces);
    step->Run(Step::Direction::Redo);

    ReplaceStep* previous = self.LastReplaceOn(sheet);
    if (!previous || !previous->CanMerge(sheet))
        return self.Record(std::move(step));
    previous->Merge(*step);
    self._groupHasSteps = self._groups > 0;
    self._redoSteps.clear();
    emit self.Updated();
}

ReplaceStep* History::LastReplaceOn(const Sheet& sheet) const
{
    if (_undoSteps.empty())
        return nullptr;
    if (!_groupHasSteps)
        return AsReplaceStep(_undoSteps.back());
    // The group's own edit, as an eraser's that passes from page to page makes: what it did on other pages stands
    // apart from this one.
    const Edit& edit = _undoSteps.back();
    // Cuts on page A, then B, then A again leave two steps, the third cut joining the first. The
    // newest step on the page decides, so a cut does not reach past one of another kind.
    const auto last = std::ranges::find_if(edit.rbegin(), edit.rend(),
                                           [&sheet](const std::unique_ptr<Step>& step) { return step->IsOn(sheet); });
    return last == edit.rend() ? nullptr : dynamic_cast<ReplaceStep*>(last->get());
}

void History::ExecuteCut(Sheet& sheet, const InkStrokeList& strokes, const InkStrokeList& pieces)
{
    History& self = *Instance();
    if (strokes.empty())
        return;
    // With the default cause, this step takes in no later cut of the point eraser.
    auto step = std::make_unique<ReplaceStep>(sheet, self._strokeBuffer, Keys::Of(strokes), Keys::Of(pieces));
    self._strokeBuffer.AddStrokes(pieces);
    step->Run(Step::Direction::Redo);
    self.Record(std::move(step));
}

void History::ExecuteTransform(Sheet& sheet, const EntityTransform& transform)
{
    if (!sheet.IsSelectedSheet())
        return;
    const auto* scale = std::get_if<ScaleTransform>(&transform);
    // Made before the transform, because the step notes the places as they are when it is
    // constructed.
    auto step = std::make_unique<PlaceStep>(sheet, scale ? std::optional(*scale) : std::nullopt);
    sheet.TransformSelected(transform);
    Instance()->Record(std::move(step));
}

void History::ExecuteMove(Sheet& sheet)
{
    if (sheet.IsSelectedSheet())
        Instance()->Record(std::make_unique<PlaceStep>(sheet));
}

void History::ExecuteReshape(Sheet& sheet, const EntityPtr& entity, const EntityGeometry& before)
{
    if (entity->Geometry() != before)
        Instance()->Record(std::make_unique<PlaceStep>(sheet, entity, before));
}

void History::ExecuteMovePage(Sheet& source, Sheet& destination, const Keys& keys, double offset)
{
    if (!keys.IsEmpty())
        Instance()->Record(std::make_unique<MovePageStep>(source, destination, keys, offset), true);
}

} // namespace pavilune
