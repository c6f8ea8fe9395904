/*
 * Connects the pen, selection, text and recognizer toolbars with the sheets. Tool choices flow
 * from the pen toolbar to the sheets through ApplyTools, and a mode that the sheets change comes
 * back through OnModeChanged. Selection and text signals decide which area of the screen the
 * context bars must leave free, and a text box being edited takes precedence over a selection.
 * Escape and the clearing of the pages both end recognition and dismiss the context bars.
 */
#include "editor/page/toolbars.h"

#include "editor/controls/context/recognizer_toolbar.h"
#include "editor/controls/context/selection_toolbar.h"
#include "editor/controls/context/text_toolbar.h"
#include "editor/controls/pens/pen_toolbar.h"
#include "editor/editor.h"
#include "editor/recognizer_session.h"
#include "editor/sheet_manager/sheet_list.h"
#include "editor/sheet_manager/sheet_manager.h"
#include "entities/ink/point_eraser.h"
#include "entities/text/text.h"
#include "setting/settings.h"
#include "sheet/input/custom_cursor.h"
#include "sheet/selection/selection.h"
#include "sheet/sheet.h"

namespace pavilune::editor {

Toolbars::Toolbars(Editor& editor)
    : _layout(editor.Layout()),
      _sheets(editor.Sheets()),
      _commands(editor.Commands()),
      _penToolbar(new PenToolbar),
      _selectionToolbar(new SelectionToolbar),
      _textToolbar(new TextToolbar),
      _recognizerToolbar(new RecognizerToolbar)
{
    _layout.SetPenToolbar(_penToolbar);
    for (QWidget* bar : std::initializer_list<QWidget*>{_selectionToolbar, _textToolbar, _recognizerToolbar})
        _layout.AddContextBar(bar);
    ConnectTools(editor);
    ConnectContextBars(editor);
    // Comes last, so that the sheets receive the toolbar's initial tools with all signals already
    // connected.
    ApplyTools();
}

// Defined here, where RecognizerSession is a complete type, as destroying the owned session
// requires.
Toolbars::~Toolbars() = default;

void Toolbars::ConnectTools(Editor& editor)
{
    connect(_penToolbar, &PenToolbar::ModeChangeRequested, this, &Toolbars::ApplyTools);
    connect(&_sheets, &SheetManager::ModeChanged, this, &Toolbars::OnModeChanged);
    connect(&editor.Keys(), &Keyboard::ToolKey, _penToolbar, &PenToolbar::Keyboard);
    connect(&editor, &Editor::SettingsApplied, _penToolbar, &PenToolbar::InvertBackground);
}

void Toolbars::ConnectContextBars(Editor& editor)
{
    connect(&editor.Keys(), &Keyboard::Escape, this, &Toolbars::Escape);

    connect(&_sheets, &SheetManager::SelectionChanged, this, &Toolbars::OnSelectionChanged);
    // The bars follow the selection wherever it comes to lie on screen.
    connect(&_sheets, &SheetManager::SelectionPlaced, this, &Toolbars::UncoverSelection);
    connect(&_sheets, &SheetManager::ViewChanged, this, &Toolbars::UncoverSelection);
    // A selection also goes with its page.
    connect(&_sheets, &SheetManager::PagesRemoved, this, &Toolbars::OnSelectionChanged);
    connect(&_sheets, &SheetManager::Cleared, this, &Toolbars::Escape);
    connect(_selectionToolbar, &SelectionToolbar::Click, this, &Toolbars::OnSelectionCommand);

    connect(&editor, &Editor::SettingsApplied, _textToolbar, &TextToolbar::ShowFontColor);
    connect(&_sheets, &SheetManager::TextFocused, this, &Toolbars::OnTextFocused);
    connect(_textToolbar, &TextToolbar::Click, &_sheets, &SheetManager::TextCommand);

    _commands.Bind(Command::Recognize, [this] { Recognize(); });
    connect(_recognizerToolbar, &RecognizerToolbar::OnClose, this, &Toolbars::EndRecognition);
    // Recognized text takes the route of a selection command: the tag matches none of the named
    // cases, so it reaches the sheets with the text as its argument.
    connect(_recognizerToolbar, &RecognizerToolbar::Replace, this,
            [this](const QString& text) { OnSelectionCommand("Replace", text); });
}

// Passes on the whole tool state, whichever part has changed. The eraser mode is the exception in
// its source: it is read from the settings, not from the toolbar.
void Toolbars::ApplyTools()
{
    _sheets.SetCurrentMode(_penToolbar->GetCurrentMode());
    _sheets.SetCurrentPen(_penToolbar->GetCurrentPen());
    _sheets.SetCurrentShape(_penToolbar->GetCurrentShape());
    _sheets.SetRulerOn(_penToolbar->GetRulerVisibility());
    _sheets.SetRulerMode(_penToolbar->GetRulerMode());
    PointEraser::SetMode(Settings::EraserMode());
    CustomCursor::SetCursor(_penToolbar->GetCurrentMode());
}

void Toolbars::OnModeChanged(Modes mode)
{
    // Typing must return before the Escape below, which would dismiss the text toolbar just as the
    // user begins to type.
    if (mode == Modes::Typing)
        return;
    _textToolbar->Escape();
    _penToolbar->Update(mode);
    CustomCursor::SetCursor(mode);
}

// The counts are read afresh from the pages, so this also serves when pages are removed. Two
// entities and three strokes give a counter of 5; a total of 0 also ends a temporary override of
// the mode.
void Toolbars::OnSelectionChanged()
{
    SheetList& pages = _sheets.GetSheetList();
    const int entities = pages.GetSelectedEntityCount();
    const int strokes = pages.GetSelectedInkCount();
    _selectionToolbar->ShowAlign(entities, strokes);
    _selectionToolbar->SetPenAttributes(_sheets.GetSelectionPenAttributes());
    _selectionToolbar->SetCounter(entities + strokes);
    UncoverSelection();
    if (entities + strokes == 0)
        pages.RestoreOverriddenMode();
}

// Recognize and Paste go through the command runner, like the same commands given elsewhere. The
// other tags act on the sheets directly.
void Toolbars::OnSelectionCommand(const QString& tag, const QVariant& argument)
{
    if (tag == "Recognize")
        _commands.Run(Command::Recognize);
    else if (tag == "Paste")
        _commands.Run(Command::Paste);
    else if (tag == "Clear")
        _sheets.ClearSelection();
    else
        Guarded([&] { _sheets.SelectionCommand(tag, argument); });
}

// Showing the toolbar also switches off UncoverSelection, which would otherwise replace the area
// set here at the next scroll.
void Toolbars::OnTextFocused(const Text* text)
{
    _textToolbar->show();
    _layout.KeepContextBarsOff(text->Element().sceneBoundingRect());
}

void Toolbars::UncoverSelection()
{
    // While the user types, the bars keep clear of the text box.
    if (!_textToolbar->isHidden())
        return;
    const Sheet* sheet = _sheets.GetCurrentSelectionSheet();
    // An empty rectangle leaves the bars with no area to avoid.
    if (!sheet)
        return _layout.KeepContextBarsOff({});
    // The bounds are in the sheet's coordinates and have to be mapped, while the handle areas are
    // already in those of the scene.
    const Selection& selection = sheet->GetSelection();
    _layout.KeepContextBarsOff(sheet->mapRectToScene(selection.GroupBoundingRectangle()),
                               selection.HandleAreasInScene());
}

void Toolbars::Recognize()
{
    // Replaces a session that is still open; the old one is destroyed only after the new one has
    // been built.
    _recognition = std::make_unique<RecognizerSession>(_sheets, *_recognizerToolbar);
    UncoverSelection();
    _recognition->Recognize();
}

void Toolbars::EndRecognition()
{
    // Escape calls this whether or not recognition is open. Without the test, each such call would
    // move the focus to the sheets.
    if (!_recognition)
        return;
    _recognition.reset();
    _sheets.setFocus();
}

void Toolbars::Escape()
{
    // The session ends first, so an OnClose that the toolbar might send while it is dismissed
    // finds nothing left to end.
    EndRecognition();
    _recognizerToolbar->Escape();
    _selectionToolbar->Escape();
    _textToolbar->Escape();
}

} // namespace pavilune::editor
