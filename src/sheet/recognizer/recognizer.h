// Handwriting into text, in the language of DefaultRecognizer. It works on a snapshot and on a worker, so the page's
// own strokes are never touched. A failure is shown to the user, and leaves its part of the text empty.
#pragma once

#include "platform/async/async.h"
#include "platform/ink/ink_stroke_data.h"
#include "setting/setting.h"

namespace pavilune::Recognizer {

/// Text comes out in lower case, and a title with a capital for each word.
extern const Setting<bool> IgnoreCasing;

/// A space comes first and after every word, and a line feed after every line. Long work shows its progress.
/// Throws Error when there is ink but no language is installed.
Task<QString> RecognizeAsync(InkSnapshot strokes);
/// The same, but asks for a selection when there is no ink.
Task<QString> RecognizeSelectionAsync(InkSnapshot selected);
/// What is written inside `rect`, on one line. Empty when no language is installed.
Task<QString> RecognizeTitleAsync(InkSnapshot pageInk, QRectF rect);

/// Cuts much ink at the widest empty bands between its lines, from top to bottom.
std::vector<InkSnapshot> SplitInComputableChunks(InkSnapshot strokes);

} // namespace pavilune::Recognizer
