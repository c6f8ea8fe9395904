/*
 * Keeps the tool mode, the pen and the current page in one place and spreads changes to the pages.
 * A page is wired up when the list reports it created; from then on its signals come back here,
 * and change the mode, the current page or the selection. Whatever may push content over a page's
 * edge, such as a move, a paste or a selection command, ends in one of the Overflow calls. Work
 * that may wait for a page to be restored runs as a coroutine and checks after the wait that its
 * objects still exist.
 */
#include "editor/sheet_manager/sheet_tools.h"

#include "editor/sheet_manager/cacher.h"
#include "editor/sheet_manager/overflow.h"
#include "editor/sheet_manager/sheet_list.h"
#include "editor/sheet_manager/sheet_scroll_viewer.h"
#include "entities/text/text.h"
#include "platform/richtext/rich_edit_box.h"
#include "platform/view/page_view.h"
#include "setting/settings.h"
#include "sheet/clipboard.h"
#include "sheet/input/editor_scroll_viewer.h"
#include "sheet/selection/selection.h"
#include "sheet/selection/selection_actions.h"
#include "sheet/sheet.h"

#include <algorithm>

namespace pavilune::editor {

SheetTools::SheetTools(PageView& view, SheetList& list, Cacher& cacher) : _view(view), _list(list), _cacher(cacher)
{
    // A page gets its pen, mode and handlers only through this signal, so the connection has to
    // stand before the list creates pages.
    connect(&list, &SheetList::PageCreated, this, &SheetTools::Equip);
    connect(&view, &PageView::Tapped, this, &SheetTools::OnTapped);
}

void SheetTools::SetCurrentMode(Modes mode)
{
    // Stored before anybody is told, so that slots of ModeChanged and a page equipped meanwhile
    // read the new mode. The old mode is not compared: setting the same mode again also emits,
    // which makes a spacing layer call off its drag.
    _currentMode = mode;
    _list.SetCurrentMode(mode);
    if (IsSpacing(_currentMode))
        EditorScrollViewer::DisableScroll();
    else
        EditorScrollViewer::EnableScroll();
    emit ModeChanged(mode);
}

void SheetTools::SetCurrentPen(const PenAttributes& pen)
{
    _currentPen = pen;
    // The setting decides about pressure, whatever the caller's pen says.
    _currentPen.ignorePressure = Settings::InkInputMode() == InkInputModes::PenWithoutPressure;
    for (Sheet* sheet : _list.Sheets())
        sheet->SetCurrentPen(_currentPen);
    emit PenChanged();
}

void SheetTools::ApplyInkInputMode()
{
    _list.TouchEnableInit();
    // Setting the same pen again works out ignorePressure anew from the changed setting and hands
    // the result to the pages.
    SetCurrentPen(_currentPen);
    emit InkInputModeApplied();
}

void SheetTools::Escape()
{
    if (IsSpacing(_currentMode))
        SetCurrentMode(Modes::Selecting);
}

void SheetTools::TextCommand(const QString& tag, const QVariant& argument)
{
    // Before anything has been written or typed, the command goes to the first page.
    if (!_currentSheet)
        _currentSheet = _list.Get(0);
    if (_currentSheet)
        _currentSheet->GetTextLayer().Command(tag, argument);
}

void SheetTools::SetCurrentSheet(Sheet* sheet)
{
    _currentSheet = sheet;
}

Sheet* SheetTools::GetSheetOnScreen() const
{
    // FindPageIndex expects a point of the viewport, not of the scene, hence the centre of the
    // viewport's own rectangle.
    return _list.Get(SheetScrollViewer(_view).FindPageIndex(QRectF(_view.viewport()->rect()).center()));
}

Sheet* SheetTools::GetCurrentSelectionSheet() const
{
    // The current page comes first if it holds part of the selection; otherwise the first selected
    // page stands in, or null without a selection.
    return _currentSheet && _currentSheet->IsSelectedSheet() ? _currentSheet.get() : _list.GetFirstSelected();
}

void SheetTools::SelectAll()
{
    SetCurrentMode(Modes::Selecting);
    if (Sheet* sheet = GetSheetOnScreen())
        sheet->SelectAllLayers();
    emit SelectionChanged();
}

void SheetTools::ClearSelection()
{
    _list.UnselectAll();
    emit SelectionChanged();
}

void SheetTools::SelectionCommand(const QString& tag, const QVariant& argument)
{
    Sheet* sheet = GetCurrentSelectionSheet();
    // Content is carried to other pages only if the command reports true.
    if (sheet && SelectionActions::SelectionCommand(*sheet, tag, argument))
        Spawn(Overflow::ProcessOverflowAsync(&_list, &_cacher));
}

Task<> SheetTools::SelectionPasteAsync()
{
    // Held weakly, because the page may be deleted while it is being restored; the second test
    // covers that as well as a note without pages.
    const QPointer<Sheet> sheet = GetSheetOnScreen();
    if (sheet && sheet->IsCached())
        co_await _cacher.RestoreAsync(sheet);
    if (!sheet)
        co_return;
    _list.UnselectAll();
    // On every page, so that a tap anywhere lets go of what was pasted.
    _list.OverrideCurrentMode(Modes::Selecting);
    // The paste may outlast this object. Without the test, the list and the cacher would then be
    // read through a dangling this.
    const QPointer self(this);
    co_await Clipboard::PasteAsync(sheet);
    if (self)
        co_await Overflow::ProcessOverflowAsync(&_list, &_cacher);
}

void SheetTools::FinishEditing()
{
    // Goes out while the selections still stand. A spacing drag that waits for the user's answer
    // settles its moved content in this signal, and that content is found by its selection, which
    // ClearSelection removes below.
    emit FinishingEditing();
    std::ranges::for_each(_list.Sheets(), &Sheet::FinishEditing);
    EndTypingWithoutBox();
    ClearSelection();
}

void SheetTools::EndTypingWithoutBox()
{
    // Leaves Typing only if no box of the current page has the caret. When the caret has merely
    // gone to another box by the time the queued call runs, the mode stays.
    if (_currentMode == Modes::Typing && !(_currentSheet && _currentSheet->GetTextLayer().GetFocused()))
        SetCurrentMode(Modes::Texting);
}

void SheetTools::Equip(Sheet* sheet)
{
    // A new page starts with the present pen and mode; later changes reach it through the list.
    sheet->SetCurrentPen(_currentPen);
    sheet->SetMode(_currentMode);

    connect(sheet, &Sheet::StrokeStarted, this, [this, sheet] { _currentSheet = sheet; });
    connect(sheet, &Sheet::DisableInkTouch, this, &SheetTools::OnDisableInkTouch);
    connect(sheet, &Sheet::ModeChangeRequested, this, &SheetTools::OnModeChangeRequested);
    connect(sheet, &Sheet::ModeOverrideChangeRequested, &_list, &SheetList::OverrideCurrentMode);
    connect(sheet, &Sheet::TextFocused, this, [this, sheet](Text* text) { OnTextFocused(sheet, text); });
    connect(sheet, &Sheet::TextOverflow, this, [this, sheet](Text* text) { Spawn(CarryOverflowAsync(sheet, text)); });
    // A box that loses the caret leads to Selecting, while an abandoned one leads back to Texting,
    // ready for the next box.
    connect(sheet, &Sheet::TextFocusLost, this, [this] { SetCurrentMode(Modes::Selecting); });
    // Queued, since the box is still there, and the caret may be on its way to another.
    connect(&sheet->GetTextLayer(), &TextLayer::TextAbandoned, this,
            [this] { QMetaObject::invokeMethod(this, &SheetTools::EndTypingWithoutBox, Qt::QueuedConnection); });
    connect(sheet, &Sheet::SelectionChanged, this, &SheetTools::SelectionChanged);
    connect(sheet, &Sheet::SelectionClear, &_list, &SheetList::UnselectAll);
    connect(sheet, &Sheet::SelectionMoving, &_list, &SheetList::SelectionMoving);
    connect(sheet, &Sheet::SelectionMoved, this, &SheetTools::OnSelectionMoved);
    // Unlike a move, a reshape brings no distance that could be zero, so the overflow is looked at
    // without a test.
    connect(sheet, &Sheet::SelectionReshaped, this, [this] {
        emit SelectionPlaced();
        Spawn(Overflow::ProcessOverflowAsync(&_list, &_cacher));
    });
    connect(sheet, &Sheet::ContentPlaced, this,
            [this, sheet](const Keys& keys) { Spawn(Overflow::ProcessPlacedAsync(&_list, &_cacher, sheet, keys)); });
}

// These taps are of a finger that does not draw, or beside the pages.
void SheetTools::OnTapped(QPointF scenePosition)
{
    // The tap comes in scene coordinates and is mapped to the viewport for FindPageIndex.
    Sheet* sheet = _list.Get(SheetScrollViewer(_view).FindPageIndex(_view.viewportTransform().map(scenePosition)));
    // The page's own mode is asked, not _currentMode, since an override can set the pages to
    // Selecting while the chosen tool stays another, as after a paste.
    if (sheet && sheet->Mode().Is(Modes::Selecting))
        sheet->GetSelection().SelectWithTap(sheet->mapFromScene(scenePosition), _view.ZoomFactor());
    else if (_currentMode == Modes::Typing && _currentSheet)
        _currentSheet->GetTextLayer().CloseEditing();
}

void SheetTools::OnSelectionMoved(QPointF translation)
{
    // A zero move is passed on to the list too, but it places nothing, so no signal and no
    // overflow work follow.
    _list.SelectionMove(translation);
    if (translation.isNull())
        return;
    emit SelectionPlaced();
    Spawn(Overflow::ProcessOverflowAsync(&_list, &_cacher));
}

void SheetTools::OnModeChangeRequested(Modes mode)
{
    // Only a request for Inking depends on the setting; other modes are taken as asked.
    if (mode != Modes::Inking || Settings::BackToPen())
        SetCurrentMode(mode);
}

void SheetTools::OnDisableInkTouch()
{
    // Has to be read before the mode is set to PenOnly below, or the condition could no longer
    // hold.
    if (Settings::InkInputMode() == InkInputModes::TouchWithWritingPane)
        Settings::WritingAreaPosition.Set(WritingAreaPositions::Full);
    Settings::InkInputMode.Set(InkInputModes::PenOnly);
    ApplyInkInputMode();
}

void SheetTools::OnTextFocused(Sheet* sheet, Text* text)
{
    // Set before the mode changes, so that a slot of ModeChanged which sends a text command
    // reaches the newly focused page.
    _currentSheet = sheet;
    SetCurrentMode(Modes::Typing);
    emit TextFocused(text);
}

Task<> SheetTools::CarryOverflowAsync(QPointer<Sheet> sheet, const Text* text)
{
    // All that is needed of the text is taken before the first wait, since nothing keeps the raw
    // pointer valid beyond it.
    const TextOverflow overflow = text->GetTextOverflow();
    const EntityPtr source = text->Clone();
    // A caret left behind by its line would put what is typed next before that line.
    const bool caretFollows =
        sheet->GetTextLayer().GetFocused().get() == text && (overflow.IsNewLine() || text->Box().textCursor().atEnd());
    // With three pages, overflow from page 1 goes to the existing page 2, while overflow from page
    // 2 gives index 3, equal to the count, and a page is inserted there.
    const int index = sheet->SaveIndex() + 1;
    const QPointer<Sheet> next = index < _list.GetCount() ? _list.Get(index) : _list.Insert(index);

    // Until it is put down the line is on no page, so this waits only where it must.
    if (next->File() && !next->IsLoaded())
        co_await _cacher.RestoreAsync(next);
    if (!next)
        co_return;
    // Not awaited: the line can be put down at once while the rest of the page is brought back.
    Spawn(_cacher.RestoreAsync(next));

    const TextPtr continuation = next->GetTextLayer().FindOrCreateText(*source);
    continuation->InsertTextOverflow(overflow);
    // The line is in its new box before the caret moves there. If the first page has gone
    // meanwhile, the caret is left alone.
    if (caretFollows && sheet) {
        sheet->GetTextLayer().Unfocus();
        next->GetTextLayer().Focus(*continuation);
    }
}

} // namespace pavilune::editor
