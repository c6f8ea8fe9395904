// The text boxes of one page, and which of them is being edited. That one lies in the page's focus panel.
#pragma once

#include "sheet/layers/entity_layer.h"

#include <QColor>
#include <QVariant>

#include <functional>
#include <memory>

namespace pavilune {

class Text;
using TextPtr = std::shared_ptr<Text>;

class TextLayer : public EntityLayer {
    Q_OBJECT

public:
    TextLayer(QGraphicsItem* page, EntityPanel* focusLayer);

    /// Null when no box is being edited.
    TextPtr GetFocused() const;
    /// Any other box leaves editing first.
    void Focus(Text& text);
    /// Ends the editing. An empty box is removed.
    void CloseEditing();
    /// The same without TextFocusLost, as when the caret moves on to the next page.
    void Unfocus();
    /// Edits the selected box under `point`. Without one it acts as UnfocusByPoint, and yields null.
    TextPtr FocusByPoint(QPointF point);
    /// Ends the editing, unless the box lies under `point`.
    void UnfocusByPoint(QPointF point);
    /// "Close" ends the editing; any other command is one of TextFormat, for the box's selected text.
    void Command(const QString& command, const QVariant& value = {});

    /// What a save keeps of the boxes: all but one that is being edited and is still empty, since that goes when the
    /// editing ends.
    EntitySnapshots Snapshot() const;

    /// The first box under `point`, or null.
    TextPtr FindByPoint(QPointF point) const;
    /// A box as wide as the writing area, on no page yet. Throws Error for RTF that cannot be read.
    static TextPtr MakeText(const QString& text, bool rich);
    /// Adds a box with plain text over `rect`.
    TextPtr AddText(const QRectF& rect, const QString& text);
    /// The box at the top of this page that carries on `source`, a box of the page before.
    TextPtr FindOrCreateText(const Entity& source);
    static void ShowOn(const EntityList& texts, const QColor& from, const QColor& to);

signals:
    void TextFocused(pavilune::Text* text);
    void TextFocusLost(pavilune::Text* text);
    void TextOverflow(pavilune::Text* text);
    void TextChanged();
    /// The editing of an empty box has ended; it is removed next.
    void TextAbandoned(const pavilune::EntityPtr& text);

private:
    void AddCallbacks(Text* text);
    void RemoveCallbacks(Text* text);
    TextPtr FindText(const std::function<bool(const Text&)>& matches) const;
};

} // namespace pavilune
