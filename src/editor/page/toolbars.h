// Puts the pen toolbar and the bars for selection, text and recognition on the editor page, passes their commands to
// the pages, and keeps them in step with the pages. The editor page owns it.
#pragma once

#include "base/modes.h"

#include <QObject>
#include <QVariant>

#include <memory>

namespace pavilune {
class Text;
}

namespace pavilune::editor {

class CommandRunner;
class Editor;
class EditorLayout;
class PenToolbar;
class RecognizerSession;
class RecognizerToolbar;
class SelectionToolbar;
class SheetManager;
class TextToolbar;

class Toolbars : public QObject {
public:
    explicit Toolbars(Editor& editor);
    ~Toolbars() override;

private:
    void ConnectTools(Editor& editor);
    void ConnectContextBars(Editor& editor);

    void ApplyTools();
    void OnModeChanged(Modes mode);
    void OnSelectionChanged();
    void OnSelectionCommand(const QString& tag, const QVariant& argument);
    void OnTextFocused(const Text* text);
    void UncoverSelection();
    void Recognize();
    void EndRecognition();
    void Escape();

    EditorLayout& _layout;
    SheetManager& _sheets;
    CommandRunner& _commands;
    PenToolbar* _penToolbar;
    SelectionToolbar* _selectionToolbar;
    TextToolbar* _textToolbar;
    RecognizerToolbar* _recognizerToolbar;
    std::unique_ptr<RecognizerSession> _recognition;
};

} // namespace pavilune::editor
