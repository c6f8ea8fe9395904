// A box of formatted text in a scene. Keys, input methods and undo are Qt's; the caret follows the page view's
// pointer events, and the clipboard carries RTF. It takes no input until it is made editable.
#pragma once

#include "platform/view/pointer_event.h"

#include <QColor>
#include <QGraphicsTextItem>
#include <QTextCursor>

#include <optional>

class QKeyEvent;

namespace pavilune {

class RichDocument;

class RichEditBox : public QGraphicsTextItem, public PointerTarget {
    Q_OBJECT

public:
    explicit RichEditBox(QGraphicsItem* parent = nullptr);

    RichDocument& Document() const { return *_document; }

    /// Without a height the box grows with its text.
    void SetHeight(std::optional<qreal> height);
    /// Never less than the text needs, as none of it is ever hidden.
    qreal ActualHeight() const;

    /// Each spell of editing has its own undo. Ending one accepts what an input method was composing.
    void SetEditable(bool editable);
    bool IsEditable() const;
    /// Takes the keyboard, also from another widget of the window.
    void Focus();

    /// Shown while the box is editable.
    void SetBorderColor(const QColor& color);

    bool OnPointer(const PointerEvent& event) override;
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

signals:
    void GettingFocus();
    /// A receiver that accepts the event keeps the key from the box.
    void KeyDown(QKeyEvent* event);
    void KeyUp(QKeyEvent* event);
    /// An input method put in text, which no key event tells of.
    void TextComposed();

protected:
    bool sceneEvent(QEvent* event) override;

private:
    bool HandleKey(QKeyEvent& event);
    void Copy() const;
    void Paste();
    void StartParagraph();
    void LeaveLink();
    void CommitComposition();
    bool OpenLinkAt(QPointF point) const;
    /// The caret's place, the word or the paragraph at `point`, for one, two or three clicks.
    QTextCursor UnitAt(QPointF point) const;
    void SelectTo(QPointF point);

    RichDocument* _document;
    std::optional<qreal> _height;
    QColor _borderColor;
    QTextCursor _dragOrigin;
    int _clickCount = 1;
};

} // namespace pavilune
