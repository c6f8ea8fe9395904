/*
 * Reads the selected handwriting into the recognition bar. The constructor fills and shows the
 * bar, then listens; a new selection or option leads to Recognize, which starts a reading unless
 * the bar is hidden. Readings may overlap, and _latest decides whose text is shown.
 */
#include "editor/recognizer_session.h"

#include "editor/controls/context/recognizer_toolbar.h"
#include "editor/sheet_manager/sheet_manager.h"
#include "platform/recognition/ink_recognizer.h"
#include "sheet/recognizer/recognizer.h"
#include "sheet/selection/selection.h"
#include "sheet/sheet.h"

#include <QPointer>

namespace pavilune::editor {

RecognizerSession::RecognizerSession(SheetManager& sheetManager, RecognizerToolbar& toolbar)
    : _sheetManager(sheetManager), _toolbar(toolbar)
{
    const QStringList languages = InkRecognizerContainer::GetRecognizers();
    toolbar.SetLanguages(languages);
    if (languages.isEmpty())
        return;
    toolbar.SetSelectedLanguage(DefaultRecognizer::GetDefaultRecognizer());
    toolbar.SetIgnoreCasing(Recognizer::IgnoreCasing());
    toolbar.show();

    // Connected only now, so that filling the bar above can't set off OnOptionChanged and write
    // the settings back.
    connect(&toolbar, &RecognizerToolbar::OptionChanged, this, &RecognizerSession::OnOptionChanged);
    connect(&sheetManager, &SheetManager::SelectionChanged, this, &RecognizerSession::Recognize);
}

void RecognizerSession::Recognize()
{
    if (!_toolbar.isHidden())
        Spawn(RecognizeAsync());
}

void RecognizerSession::OnOptionChanged()
{
    // Stored before the reading starts, since RecognizeAsync passes on only the ink.
    Recognizer::IgnoreCasing.Set(_toolbar.GetIgnoreCasing());
    DefaultRecognizer::UpdateLanguage(_toolbar.GetSelectedLanguage());
    Recognize();
}

Task<> RecognizerSession::RecognizeAsync()
{
    const QPointer self(this);
    const int reading = ++_latest;
    const Sheet* sheet = _sheetManager.GetCurrentSelectionSheet();
    // All of a selection that lies on several pages reads as one.
    const InkSnapshot ink = sheet ? SnapshotOf(sheet->GetSelection().CopySelectedStrokes()) : InkSnapshot();

    // Meanwhile the text of the selection before must not replace this one.
    _toolbar.SetText({}, false);
    const QString text = co_await Recognizer::RecognizeSelectionAsync(ink);
    // If reading 1 still waits when a new selection starts reading 2, _latest is 2 and the text of
    // 1 is dropped. self is tested first, as _latest goes with the session.
    if (self && reading == _latest)
        _toolbar.SetText(text, !ink.empty());
}

} // namespace pavilune::editor
