// The mode, the pen and the current page: it hands them to every page, answers what the pages ask about them, and
// works on selection and text across pages. SheetManager owns it.
#pragma once

#include "base/modes.h"
#include "base/pen_attributes.h"
#include "platform/async/async.h"

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QVariant>

namespace pavilune {
class PageView;
class Sheet;
class Text;
} // namespace pavilune

namespace pavilune::editor {

class Cacher;
class SheetList;

class SheetTools : public QObject {
    Q_OBJECT

public:
    SheetTools(PageView& view, SheetList& list, Cacher& cacher);

    Modes GetCurrentMode() const { return _currentMode; }
    void SetCurrentMode(Modes mode);
    const PenAttributes& GetCurrentPen() const { return _currentPen; }
    void SetCurrentPen(const PenAttributes& pen);
    /// Applies the ink input mode setting to the pages and the pen.
    void ApplyInkInputMode();
    void Escape();
    void TextCommand(const QString& tag, const QVariant& argument);

    /// The current page is otherwise the one last written or typed on.
    void SetCurrentSheet(Sheet* sheet);
    /// The page that crosses the middle of the viewport, or the last. Null only when there is no page.
    Sheet* GetSheetOnScreen() const;
    Sheet* GetCurrentSelectionSheet() const;

    void SelectAll();
    void ClearSelection();
    /// On the whole selection, whichever pages hold it; see SelectionActions::SelectionCommand.
    void SelectionCommand(const QString& tag, const QVariant& argument);
    /// What is pasted whole onto the page on screen, and reaches beyond it, goes on to the pages that it lies on.
    Task<> SelectionPasteAsync();
    /// Ends the stroke, the typing and the selection on every page.
    void FinishEditing();

signals:
    void ModeChanged(pavilune::Modes mode);
    /// FinishEditing begins: what is on no page yet, or between two, has to find its place now.
    void FinishingEditing();
    void PenChanged();
    void InkInputModeApplied();
    void TextFocused(pavilune::Text* text);
    void SelectionChanged();
    /// The same selection lies elsewhere now: it was moved or reshaped.
    void SelectionPlaced();

private:
    void Equip(Sheet* sheet);
    void OnModeChangeRequested(Modes mode);
    void OnTapped(QPointF scenePosition);
    void OnSelectionMoved(QPointF translation);
    /// An empty box goes without TextFocusLost.
    void EndTypingWithoutBox();
    void OnDisableInkTouch();
    void OnTextFocused(Sheet* sheet, Text* text);
    Task<> CarryOverflowAsync(QPointer<Sheet> sheet, const Text* text);

    PageView& _view;
    SheetList& _list;
    Cacher& _cacher;
    Modes _currentMode = Modes::Inking;
    PenAttributes _currentPen;
    QPointer<Sheet> _currentSheet;
};

} // namespace pavilune::editor
