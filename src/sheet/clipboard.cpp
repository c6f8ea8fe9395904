#include "sheet/clipboard.h"

#include "base/geometry/window_helper.h"
#include "entities/ink/ink_helpers.h"
#include "platform/error.h"
#include "platform/imaging/imaging.h"
#include "platform/richtext/pasted_text.h"
#include "services/dictionary.h"
#include "services/logging.h"
#include "services/message_service.h"
#include "sheet/history/history.h"
#include "sheet/selection/selection.h"
#include "sheet/sheet.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <algorithm>
#include <memory>
#include <span>

namespace pavilune::Clipboard {
namespace {

/// How far a pasted copy lies from what was copied.
constexpr QPointF Translation(50, 50);
/// Stands on the desktop's clipboard for a copy without ink. Clipboard managers refill one that is left empty.
constexpr auto EntitiesMimeType = "application/x-pavilune-entities";
constexpr const char* PictureMimeTypes[] = {"image/png", "image/jpeg", "image/gif", "image/bmp"};
constexpr const char* RtfMimeTypes[] = {"text/rtf", "text/richtext"};

struct Copied {
    EntityList entities;
    /// Around everything, and around the ink alone.
    QRectF boundingRect;
    QRectF boundingRectInk;
    /// Ink lands a step further with every paste, and what was copied with it keeps it company.
    int inkPastes = 0;
};

Copied& Held()
{
    static Copied copied;
    // Text boxes must not outlive the application.
    [[maybe_unused]] static const bool registered = (qAddPostRoutine([] { copied = {}; }), true);
    return copied;
}

/// How far what was copied has to go to land beside its place, on screen and, where it fits, wholly on the page.
QPointF GetVisibleTranslation(const Sheet& sheet, const QRectF& copied, int steps)
{
    const QRectF onScreen = FrameworkElementHelper::GetAreaOnScreen(&sheet, copied.translated(Translation * steps));
    const QPointF wanted = onScreen.topLeft() + Translation;
    const QSizeF room = sheet.GetPageSize() - copied.size();
    const QPointF place(std::max(0.0, std::min(wanted.x(), room.width())),
                        std::max(0.0, std::min(wanted.y(), room.height())));
    return (place - copied.topLeft()).toPoint();
}

/// The ink may come from an earlier run of the program, which left no word of where it was.
InkStrokeList ReadInk(const Copied& copied)
{
    InkStrokeContainer carrier;
    return carrier.PasteFromClipboard(copied.boundingRectInk.topLeft());
}

/// The bytes of the first of `types` that the clipboard offers.
QByteArray ReadOffered(const QMimeData& content, std::span<const char* const> types)
{
    const auto type = std::ranges::find_if(types, [&](const char* candidate) { return content.hasFormat(candidate); });
    return type == types.end() ? QByteArray() : content.data(*type);
}

/// Pixels are only taken when no picture file is offered, which would keep its size and its quality.
Task<PictureSourcePtr> ReadPictureAsync(const QMimeData* content)
{
    const QByteArray file = ReadOffered(*content, PictureMimeTypes);
    const QImage pixels = file.isEmpty() ? content->imageData().value<QImage>() : QImage();
    co_return co_await RunOnWorker([file, pixels, name = Dictionary::GetString("Clipboard")] {
        return PictureSource::FromBytes(pixels.isNull() ? file : Imaging::EncodePng(pixels), name);
    });
}

/// False when the plain text is to be pasted instead. Programs whose formats are worth keeping also offer HTML.
bool PasteRichText(Sheet& sheet, const QMimeData& content)
{
    const QByteArray rtf = ReadOffered(content, RtfMimeTypes);
    if (rtf.isEmpty() || (content.hasText() && !content.hasHtml()))
        return false;
    try {
        sheet.AddTextAndSelect(QString::fromLatin1(rtf), true);
        return true;
    } catch (const Error& failure) {
        if (PastedText::PlainOf(content).isEmpty())
            throw;
        Logging::Message(MessageOf(failure));
        return false;
    }
}

bool PasteText(Sheet& sheet, const QMimeData& content)
{
    if (PasteRichText(sheet, content))
        return true;
    const QString text = PastedText::PlainOf(content);
    if (text.isEmpty())
        return false;
    sheet.AddTextAndSelect(text, false);
    return true;
}

/// False when the clipboard offers nothing of use.
Task<bool> PasteExternalAsync(QPointer<Sheet> sheet)
{
    const QMimeData* content = QGuiApplication::clipboard()->mimeData();
    if (!content)
        co_return false;
    const auto isOffered = [content](const char* type) { return content->hasFormat(type); };
    if (!content->hasImage() && std::ranges::none_of(PictureMimeTypes, isOffered))
        co_return PasteText(*sheet, *content);

    const PictureSourcePtr picture = co_await ReadPictureAsync(content);
    if (sheet)
        sheet->AddPictureAndSelect(picture);
    co_return true;
}

} // namespace

void Copy(const Sheet& sheet)
{
    const Selection& selection = sheet.GetSelection();
    const InkStrokeList strokes = selection.CopySelectedStrokes();
    Held() = {.entities = selection.CopySelectedEntities(),
              .boundingRect = selection.GroupBoundingRectangle(),
              .boundingRectInk = BoundingRectOf(strokes)};

    if (!strokes.empty()) {
        InkStrokeContainer carrier;
        carrier.AddStrokes(strokes);
        InkStrokeListHelper::SetSelect(strokes, true);
        return carrier.CopySelectedToClipboard();
    }
    auto content = std::make_unique<QMimeData>();
    content->setData(EntitiesMimeType, {});
    QGuiApplication::clipboard()->setMimeData(content.release());
}

bool PasteCopied(Sheet& sheet)
{
    Copied& copied = Held();
    const InkStrokeList strokes = ReadInk(copied);
    if (strokes.empty() && copied.entities.empty())
        return false;
    const QPointF translation = GetVisibleTranslation(sheet, copied.boundingRect | BoundingRectOf(strokes),
                                                      strokes.empty() ? 0 : copied.inkPastes++);

    InkDrawingLayer& ink = sheet.GetStrokeLayer().Drawing();
    ink.AddToLayer(strokes);
    ink.Container().MoveStrokes(strokes, translation);
    EntityList entities;
    for (const EntityPtr& entity : copied.entities)
        entities.emplace_back(entity->Clone())->Move(translation);
    sheet.AddEntities(entities);

    History::ExecuteAdd(sheet, strokes, entities);
    sheet.SelectKeys(Keys::Of(strokes, entities));
    return true;
}

Task<> PasteAsync(QPointer<Sheet> sheet)
{
    sheet->OverrideCurrentMode(Modes::Selecting);
    bool pasted = false;
    try {
        if (InkStrokeContainer::CanPasteFromClipboard())
            pasted = PasteCopied(*sheet);
        else
            pasted = co_await PasteExternalAsync(sheet);
    } catch (const std::exception& failure) {
        MessageService::ShowNoWait("Error retrieving data from Clipboard: " + MessageOf(failure));
    }
    if (!sheet)
        co_return;
    if (!pasted && (InkStrokeContainer::CanPasteFromClipboard() || !PasteCopied(*sheet)))
        MessageService::ShowNoWait(PastedText::NothingToPaste);
    emit sheet->SelectionChanged();
}

void CopyToExternalClipboard(const QString& text)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(text);
    // Qt reports no failure; it only leaves the clipboard to its former owner.
    if (clipboard->text() != text)
        MessageService::ShowNoWait(Dictionary::GetString("ErrorCopyingContentToClipboard") + ". " +
                                   Dictionary::GetString("TryAgain"));
}

} // namespace pavilune::Clipboard
