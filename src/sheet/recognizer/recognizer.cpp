/*
 * Reads strokes as text on a worker. RecognizeAsync sorts them by their top edge, cuts them into
 * chunks and reads these one after another, so the text keeps the order of the page.
 * RecognizeTitleAsync picks the strokes in a rectangle and reads them in one go. Both take the
 * language from Language and pass through RecognizeStrokesAsync, where a failure becomes a message
 * and an empty text.
 */
#include "sheet/recognizer/recognizer.h"

#include "base/string_helper.h"
#include "platform/error.h"
#include "platform/ink/ink_stroke_container.h"
#include "platform/recognition/ink_recognizer.h"
#include "services/dictionary.h"
#include "services/message_service.h"
#include "services/progress.h"
#include "sheet/recognizer/default_recognizer.h"

#include <algorithm>
#include <map>
#include <span>

namespace pavilune::Recognizer {

const Setting<bool> IgnoreCasing{"ignoreCasing", true};

namespace {

using Strokes = std::span<const InkSnapshot::value_type>;

// Only chunks above this size are cut. One without a usable gap stays larger.
constexpr size_t LargestChunk = 100;

/// The first stroke below the widest empty band; 0 when there is no such band.
size_t FindTrimPositionForLargerGap(Strokes topToBottom)
{
    size_t position = 0;
    double widest = 0;
    // Needs at least one stroke, which AppendChunks ensures by calling only above LargestChunk.
    double bottom = topToBottom.front()->bounds.bottom();
    for (size_t i = 1; i < topToBottom.size(); ++i) {
        const QRectF& bounds = topToBottom[i]->bounds;
        if (bounds.top() - bottom > widest) {
            widest = bounds.top() - bottom;
            position = i;
        }
        // Keeps the lowest edge so far, not that of the last stroke. After strokes at 0 to 50 and
        // 5 to 20, one that starts at 60 leaves a gap of 10, not 40.
        bottom = std::max(bottom, bounds.bottom());
    }
    return position;
}

void AppendChunks(Strokes strokes, std::vector<InkSnapshot>& chunks)
{
    const size_t position = strokes.size() > LargestChunk ? FindTrimPositionForLargerGap(strokes) : 0;
    // Stops at a small chunk, at one without a gap, and where the cut would split off just the
    // last stroke. Otherwise both parts are smaller and not empty, so the recursion ends: 250
    // strokes cut at 120 give 120 and 130, which are each tried again.
    if (position == 0 || position == strokes.size() - 1) {
        chunks.emplace_back(strokes.begin(), strokes.end());
        return;
    }
    AppendChunks(strokes.first(position), chunks);
    AppendChunks(strokes.subspan(position), chunks);
}

QString RecognitionToString(const std::vector<InkRecognitionResult>& results)
{
    if (results.empty())
        return {};
    QString text;
    QRectF previous = results.front().boundingRect;
    for (const auto& [word, rect] : results) {
        // Words belong to one line only while their tops are exactly equal. Tops of 10, 10 and 40
        // for a, b and c give "a b ", a line feed, "c " and another line feed.
        if (rect.top() != previous.top())
            text += '\n';
        text += word + ' ';
        previous = rect;
    }
    text += '\n';
    return IgnoreCasing() ? text.toLower() : text;
}

Task<QString> RecognizeStrokesAsync(QString language, InkSnapshot strokes)
{
    try {
        // The lambda holds copies, so the worker does not depend on the coroutine's own variables.
        co_return RecognitionToString(co_await RunOnWorker([language, strokes] {
            Polylines writing;
            for (const auto& stroke : strokes) {
                if (!stroke->attributes.drawAsHighlighter)
                    writing.push_back(stroke->Positions());
            }
            return InkRecognizerContainer::Recognize(language, writing);
        }));
    } catch (const std::exception& failure) {
        // Since the failure ends here, RecognizeAsync goes on with the next chunk.
        MessageService::ShowNoWait(MessageOf(failure));
        co_return QString();
    }
}

QString Language()
{
    // Its constructor stores the keyboard's recogniser when none is stored yet.
    const DefaultRecognizer choosesOnFirstUse;
    IgnoreCasing.SetUndefined();
    return DefaultRecognizer::GetDefaultRecognizer();
}

} // namespace

std::vector<InkSnapshot> SplitInComputableChunks(InkSnapshot strokes)
{
    // A multimap keeps equal keys in the order in which they came.
    std::multimap<double, InkSnapshot::value_type> byTop;
    for (const auto& stroke : strokes)
        byTop.emplace(stroke->bounds.top(), stroke);
    // The sorted strokes go back into the same vector, as the search for gaps relies on rising
    // tops. Without strokes the result is one empty chunk.
    std::ranges::transform(byTop, strokes.begin(), [](const auto& entry) { return entry.second; });

    std::vector<InkSnapshot> chunks;
    AppendChunks(strokes, chunks);
    return chunks;
}

Task<QString> RecognizeAsync(InkSnapshot strokes)
{
    QString text;
    if (strokes.empty())
        co_return text;
    const QString language = Language();
    if (language.isEmpty())
        throw Error(Dictionary::GetString("NoRecognizerAvailable"));

    const std::vector<InkSnapshot> chunks = SplitInComputableChunks(std::move(strokes));
    const Progress::Scope progress(static_cast<int>(chunks.size()));
    for (const InkSnapshot& chunk : chunks) {
        text += ' ' + co_await RecognizeStrokesAsync(language, chunk);
        Progress::Step();
    }
    co_return text;
}

Task<QString> RecognizeSelectionAsync(InkSnapshot selected)
{
    if (selected.empty())
        co_return Dictionary::GetString("SelectSomethingToRecognize");
    co_return co_await RecognizeAsync(std::move(selected));
}

Task<QString> RecognizeTitleAsync(InkSnapshot pageInk, QRectF rect)
{
    InkStrokeContainer copy;
    copy.Load(pageInk);
    // The selection is made in the copy, so the one on the page stays. The corners go round the
    // rectangle in turn, or the outline would cross itself.
    copy.SelectWithPolyLine({rect.topLeft(), rect.topRight(), rect.bottomRight(), rect.bottomLeft()});
    const InkSnapshot title = SnapshotOf(copy.GetSelected());
    const QString language = Language();
    if (title.empty() || language.isEmpty())
        co_return QString();

    const QString text = StringHelper::RemoveNewLine(co_await RecognizeStrokesAsync(language, title)).trimmed();
    // With IgnoreCasing the text has already been put in lower case by RecognitionToString.
    co_return IgnoreCasing() ? StringHelper::ToTitleCase(text) : text;
}

} // namespace pavilune::Recognizer
