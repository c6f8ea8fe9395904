// One opening of the recognition toolbar: it shows the bar, and reads the selected handwriting anew whenever the
// selection or an option changes. Whoever opens the bar owns the session.
#pragma once

#include "platform/async/async.h"
#include "sheet/recognizer/default_recognizer.h"

#include <QObject>

namespace pavilune::editor {

class RecognizerToolbar;
class SheetManager;

class RecognizerSession : public QObject {
public:
    /// The bar stays hidden when no language is installed.
    RecognizerSession(SheetManager& sheetManager, RecognizerToolbar& toolbar);

    /// Does nothing once the bar is hidden.
    void Recognize();

private:
    void OnOptionChanged();
    Task<> RecognizeAsync();

    SheetManager& _sheetManager;
    RecognizerToolbar& _toolbar;
    DefaultRecognizer _defaultRecognizer;
    /// Counts the readings, so that a slow one never overwrites a later one.
    int _latest = 0;
};

} // namespace pavilune::editor
