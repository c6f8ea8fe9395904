/*
 * Compares the present state with the one last saved: a counter for the content, the page's
 * position, and the paper settings, which are read afresh at each comparison.
 */
#include "sheet/saving/status.h"

#include "sheet/saving/save_timer.h"
#include "sheet/sheet.h"

namespace pavilune {

Status::Status(const Sheet& sheet) : _sheet(sheet), _saved{.paper = SettingsCurrent::Paper()} {}

bool Status::IsUpToDate() const
{
    return EntityIsUpToDate() && _saved.saveIndex == _sheet.SaveIndex() && PaperIsUpToDate();
}

bool Status::PaperIsUpToDate() const
{
    const PaperSettings& now = SettingsCurrent::Paper();
    const PaperSettings& saved = _saved.paper;
    // The colour is compared by rgba(), since QColor's == also tells apart equal colours held in
    // different colour models.
    return saved.standard == now.standard && saved.landscape == now.landscape && saved.borderLine == now.borderLine &&
           saved.backgroundColor.rgba() == now.backgroundColor.rgba() && saved.paperName == now.paperName;
}

void Status::Invalidate()
{
    // Leaves before the counter rises, so the page still matches its saved revision and no
    // countdown begins.
    if (_ignoring)
        return;
    ++_revision;
    SaveTimer::Start();
    emit Changed();
}

Status::State Status::Current() const
{
    return {_revision, _sheet.SaveIndex(), SettingsCurrent::Paper()};
}

void Status::SetSaved(const State& state)
{
    _saved = state;
    emit Changed();
}

} // namespace pavilune
