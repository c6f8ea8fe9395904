/*
 * Runs the editing of a page's text boxes. The box being edited is not stored in a field: it is
 * the one that lies in the focus layer, so Focus and Unfocus move boxes between that layer and the
 * drawing layer. Ending the editing of an empty box removes it from the page. Signals of the boxes
 * are connected when the manager reports them added and disconnected when it reports them removed.
 */
#include "sheet/layers/text_layer.h"

#include "base/geometry/rect_helper.h"
#include "entities/text/text.h"
#include "platform/richtext/rich_document.h"
#include "platform/richtext/rich_edit_box.h"
#include "setting/settings_current.h"

#include <QTimer>

namespace pavilune {
namespace {

constexpr double PastedHeight = 200;
// Where text that ran over from the page before goes on.
constexpr double ContinuationTop = 35;
constexpr double ContinuationHeight = 75;

bool IsPointOnText(const Text& text, QPointF point)
{
    return RectHelper::IsPointInside(text.Geometry().GetAlignedBoundingRectangle(), point);
}

} // namespace

TextLayer::TextLayer(QGraphicsItem* page, EntityPanel* focusLayer) : EntityLayer(page, focusLayer)
{
    // Hooked to the manager, so a box is connected whichever method added it. The casts rely on
    // this layer holding nothing but Text.
    connect(&Manager(), &EntityManager::Added, this, [this](Entity* text) { AddCallbacks(static_cast<Text*>(text)); });
    connect(&Manager(), &EntityManager::Removed, this,
            [this](Entity* text) { RemoveCallbacks(static_cast<Text*>(text)); });
}

void TextLayer::AddCallbacks(Text* text)
{
    // Captures the bare pointer: a shared one, kept in the box's own connection, would hold the
    // box alive.
    connect(text, &Text::TextOverflow, this, [this, text] { emit TextOverflow(text); });
    connect(text, &Text::TextChanged, this, &TextLayer::TextChanged);
    // Text also changes without a key's release: by a key that is held, or a line carried over from another page.
    connect(&text->Box().Document(), &QTextDocument::contentsChanged, this, &TextLayer::TextChanged);
}

void TextLayer::RemoveCallbacks(Text* text)
{
    // A removed box can live on with others, such as receivers of TextAbandoned, and its later
    // edits must not count as changes of this page.
    text->disconnect(this);
    text->Box().Document().disconnect(this);
}

TextPtr TextLayer::FindText(const std::function<bool(const Text&)>& matches) const
{
    // The first match in the order of the items wins, which matters where boxes overlap.
    for (const EntityPtr& item : Items()) {
        if (TextPtr text = std::static_pointer_cast<Text>(item); matches(*text))
            return text;
    }
    return nullptr;
}

TextPtr TextLayer::GetFocused() const
{
    return FindText([this](const Text& text) { return Manager().Layers().IsFocused(text); });
}

TextPtr TextLayer::FindByPoint(QPointF point) const
{
    return FindText([point](const Text& text) { return IsPointOnText(text, point); });
}

void TextLayer::Focus(Text& text)
{
    // The former box must leave the focus layer first, because GetFocused expects no more than one
    // there. When none is focused, Unfocus does nothing.
    if (GetFocused().get() != &text)
        Unfocus();
    emit TextFocused(&text);
    Manager().Layers().AddToFocusLayer(text);
    text.SetEditingHeight();
    text.Focus();
}

void TextLayer::Unfocus()
{
    const TextPtr text = GetFocused();
    if (!text)
        return;
    text->DisableFocus();
    text->SetActualHeight();
    Manager().Layers().AddToDrawingLayer(*text);
    if (!text->IsEmpty())
        return;
    // Sent while the box still belongs to the page, so receivers see it before it is removed.
    emit TextAbandoned(text);
    Manager().Remove(*text);
    // One of the box's own events may have led here.
    QTimer::singleShot(0, this, [text] {});
}

EntitySnapshots TextLayer::Snapshot() const
{
    const TextPtr editing = GetFocused();
    EntitySnapshots snapshots;
    for (const EntityPtr& text : Items()) {
        // When nothing is being edited, the first test holds for every box, so the null pointer is
        // never followed.
        if (text != editing || !editing->IsEmpty())
            snapshots.push_back(text->Snapshot());
    }
    return snapshots;
}

void TextLayer::CloseEditing()
{
    // Fetched first, since after Unfocus there is no focused box to find. An empty box has then
    // been reported by TextAbandoned, and TextFocusLost is not sent for it.
    const TextPtr text = GetFocused();
    Unfocus();
    if (text && !text->IsEmpty())
        emit TextFocusLost(text.get());
}

TextPtr TextLayer::FocusByPoint(QPointF point)
{
    // A box that is being edited but not selected is not found here. With the point on it,
    // UnfocusByPoint leaves it in editing, and the result is still null.
    const TextPtr found =
        FindText([&](const Text& text) { return Manager().Layers().IsSelected(text) && IsPointOnText(text, point); });
    if (found)
        Focus(*found);
    else
        UnfocusByPoint(point);
    return found;
}

void TextLayer::UnfocusByPoint(QPointF point)
{
    if (const TextPtr text = GetFocused(); text && !IsPointOnText(*text, point))
        CloseEditing();
}

void TextLayer::Command(const QString& command, const QVariant& value)
{
    if (command == "Close")
        CloseEditing();
    else if (const TextPtr text = GetFocused())
        text->FormatSelection(command, value.value<QColor>());
}

TextPtr TextLayer::MakeText(const QString& text, bool rich)
{
    const auto box = std::make_shared<Text>();
    if (rich)
        box->SetRichValue(text);
    else
        box->SetText(text);
    // Placed at the origin with a provisional height; the caller has yet to position the box and
    // add it to a page.
    box->Geometry().SetBoundingRectangle({0, 0, SettingsCurrent::PaddedWidth(), PastedHeight});
    box->UpdatePoints();
    return box;
}

TextPtr TextLayer::AddText(const QRectF& rect, const QString& text)
{
    const auto box = std::make_shared<Text>();
    // Set before the box is added, while its signals are not yet connected, so filling it in does
    // not emit TextChanged.
    box->SetText(text);
    box->Geometry().SetBoundingRectangle(rect);
    Manager().Add(box);
    box->SetActualHeight();
    return box;
}

TextPtr TextLayer::FindOrCreateText(const Entity& source)
{
    const QRectF from = source.Geometry().GetBoundingRectangle();
    // Keeps the column of the source: a box at left 40 and 600 wide goes on at (40, 35), 600 wide
    // and 75 high. Looking for a box at that place first lets repeated overflow run into the same
    // one.
    const QRectF place(from.left(), ContinuationTop, from.width(), ContinuationHeight);
    if (TextPtr found = FindText([&place](const Text& text) { return text.IsText(place); }))
        return found;
    const auto box = std::make_shared<Text>();
    box->Geometry().SetBoundingRectangle(place);
    Manager().Add(box);
    return box;
}

void TextLayer::ShowOn(const EntityList& texts, const QColor& from, const QColor& to)
{
    for (const EntityPtr& text : texts)
        static_cast<Text&>(*text).ShowOn(from, to);
}

} // namespace pavilune
