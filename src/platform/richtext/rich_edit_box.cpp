/*
 * Edits a RichDocument inside a graphics scene. Input comes in two ways: sceneEvent() gets focus,
 * keys and input methods and lets HandleKey() act before Qt's editor, while OnPointer() places the
 * caret and the selection itself. Both work on the item's text cursor, of which textCursor() gives
 * a copy, so a moved cursor or a changed typing format counts only after setTextCursor(). Text
 * still being composed has to be committed before the caret is moved or editing ends.
 */
#include "platform/richtext/rich_edit_box.h"

#include "platform/async/async.h"
#include "platform/desktop/launcher.h"
#include "platform/error.h"
#include "platform/richtext/pasted_text.h"
#include "platform/richtext/rich_document.h"

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QInputMethod>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QTextBlock>

#include <algorithm>

namespace pavilune {
namespace {

constexpr qreal BorderWidth = 2;
// Copy() writes the first name; Paste() takes the first in this order that the clipboard offers.
constexpr const char* RtfTypes[] = {"text/rtf", "application/rtf", "text/richtext"};

// The keypad's Enter carries KeypadModifier and still matches. Shift+Enter does not, and goes on
// to Qt.
bool Is(const QKeyEvent& event, Qt::Key key)
{
    return event.key() == key && (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

} // namespace

RichEditBox::RichEditBox(QGraphicsItem* parent) : QGraphicsTextItem(parent), _document(new RichDocument(this))
{
    setDocument(_document);
    // That left the cursor with an empty format to type in.
    setTextCursor(QTextCursor(_document));
    setAcceptDrops(false);
    setAcceptHoverEvents(false);
    setAcceptedMouseButtons(Qt::NoButton);
}

void RichEditBox::SetHeight(std::optional<qreal> height)
{
    // Has to come before the new height is stored, as the scene still needs the old
    // boundingRect().
    prepareGeometryChange();
    _height = height;
}

qreal RichEditBox::ActualHeight() const
{
    return std::max(_height.value_or(0), _document->size().height());
}

void RichEditBox::SetEditable(bool editable)
{
    // Without this, a repeated call would throw away the undo steps of the editing under way.
    if (editable == IsEditable())
        return;
    if (editable) {
        setCursor(Qt::IBeamCursor);
    } else {
        // This must run while the text is still editable, since Qt's editor ignores input method
        // events afterwards.
        CommitComposition();
        setTextCursor(_document->Range(textCursor().position(), textCursor().position()));
        clearFocus();
        unsetCursor();
    }
    setTextInteractionFlags(editable ? Qt::TextEditable | Qt::TextSelectableByKeyboard : Qt::NoTextInteraction);
    // Comes last, so that text committed above can't be undone in the next spell of editing.
    _document->clearUndoRedoStacks();
    update();
}

bool RichEditBox::IsEditable() const
{
    return textInteractionFlags().testFlag(Qt::TextEditable);
}

void RichEditBox::Focus()
{
    setFocus();
    // The item's focus counts only within its scene; the keys reach the scene through a view that
    // has the widget focus.
    if (scene() && !scene()->views().isEmpty())
        scene()->views().first()->setFocus();
}

void RichEditBox::SetBorderColor(const QColor& color)
{
    _borderColor = color;
    update();
}

QRectF RichEditBox::boundingRect() const
{
    // The base class announces each change of the text's size before it takes it over.
    const QRectF text = QGraphicsTextItem::boundingRect();
    return {0, 0, text.width(), std::max(_height.value_or(0), text.height())};
}

QPainterPath RichEditBox::shape() const
{
    // Includes the room that SetHeight() adds below the text, which the base class doesn't know
    // of.
    QPainterPath path;
    path.addRect(boundingRect());
    return path;
}

void RichEditBox::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    // Qt draws a dashed outline around an item in either of these states.
    QStyleOptionGraphicsItem withoutOutline = *option;
    withoutOutline.state &= ~(QStyle::State_HasFocus | QStyle::State_Selected);
    QGraphicsTextItem::paint(painter, &withoutOutline, widget);
    if (!IsEditable() || !_borderColor.isValid())
        return;
    // A pen is centred on its line, so half its width is kept inside: 1 for a width of 2.
    // Otherwise the border would be painted outside boundingRect().
    constexpr qreal inset = BorderWidth / 2;
    painter->setPen(QPen(_borderColor, BorderWidth));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(boundingRect().adjusted(inset, inset, -inset, -inset));
}

bool RichEditBox::sceneEvent(QEvent* event)
{
    // The base class hands Tab to its editor from here, past keyPressEvent().
    bool isHandled = false;
    switch (event->type()) {
    case QEvent::FocusIn:
        emit GettingFocus();
        break;
    case QEvent::KeyPress:
        // If an exception leaves HandleKey(), isHandled stays false.
        Guarded([&] { isHandled = IsEditable() && HandleKey(*static_cast<QKeyEvent*>(event)); });
        break;
    case QEvent::KeyRelease:
        Guarded([&] { emit KeyUp(static_cast<QKeyEvent*>(event)); });
        break;
    case QEvent::InputMethod:
        // Qt goes first, so that receivers of TextComposed() find the text in the document. An
        // event that only changes the composed text has no commit string and isn't announced.
        QGraphicsTextItem::sceneEvent(event);
        if (!static_cast<QInputMethodEvent*>(event)->commitString().isEmpty())
            emit TextComposed();
        return true;
    case QEvent::GraphicsSceneContextMenu:
        // Qt's menu would paste formats that RTF cannot hold.
        event->ignore();
        return false;
    default:
        break;
    }
    if (!isHandled)
        return QGraphicsTextItem::sceneEvent(event);
    event->accept();
    return true;
}

bool RichEditBox::HandleKey(QKeyEvent& event)
{
    // Key events arrive accepted. Cleared first, the flag tells afterwards whether a receiver of
    // KeyDown() took the key.
    event.ignore();
    emit KeyDown(&event);
    if (event.isAccepted())
        return true;

    if (event.matches(QKeySequence::Copy)) {
        Copy();
    } else if (event.matches(QKeySequence::Cut)) {
        // Without a selection neither step does anything, but the key still counts as handled.
        Copy();
        textCursor().removeSelectedText();
    } else if (event.matches(QKeySequence::Paste)) {
        // Handled even where it fails, or Qt would paste what RTF cannot hold, such as a bare picture.
        Guarded([this] { Paste(); });
    } else if (event.keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_Y)) {
        // Qt redoes by Ctrl+Shift+Z here; Ctrl+Y is the program's redo key, so it has to work in the text too.
        QTextCursor cursor = textCursor();
        // Redo moves this cursor to the place of the change, and the caret follows it there.
        _document->redo(&cursor);
        setTextCursor(cursor);
    } else if (Is(event, Qt::Key_Return) || Is(event, Qt::Key_Enter)) {
        StartParagraph();
    } else {
        // The key may type something, so the format has to be right before Qt sees it. Arrow keys
        // carry no text.
        if (!event.text().isEmpty())
            LeaveLink();
        return false;
    }
    return true;
}

void RichEditBox::Copy() const
{
    const QTextCursor cursor = textCursor();
    if (!cursor.hasSelection())
        return;
    auto* data = new QMimeData;
    data->setText(_document->PlainText(cursor.selectionStart(), cursor.selectionEnd()));
    data->setData(RtfTypes[0], _document->Rtf(cursor.selectionStart(), cursor.selectionEnd()).toLatin1());
    // The clipboard takes ownership of `data`.
    QGuiApplication::clipboard()->setMimeData(data);
}

void RichEditBox::Paste()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data)
        return;
    // Before the cursor is copied, or the copy would still type in the link's format.
    LeaveLink();
    QTextCursor cursor = textCursor();
    const auto type = std::ranges::find_if(RtfTypes, [&](const char* name) { return data->hasFormat(name); });
    const QString text = PastedText::PlainOf(*data);
    try {
        if (type != std::end(RtfTypes))
            _document->InsertRtf(cursor, QString::fromUtf8(data->data(*type)));
        else if (text.isEmpty())
            throw Error(PastedText::NothingToPaste);
        else
            cursor.insertText(text);
    } catch (const std::exception&) {
        // RTF that can't be read has changed nothing, so the plain text goes in at the same place.
        // Without any text the error goes on to the caller, as does the one thrown above.
        if (text.isEmpty())
            throw;
        cursor.insertText(text);
    }
    setTextCursor(cursor);
}

void RichEditBox::StartParagraph()
{
    LeaveLink();
    QTextCursor cursor = textCursor();
    QTextBlockFormat format = cursor.blockFormat();
    // Enter in an empty item ends the list. Qt's own Enter would do that to every format, and add no line.
    if (RichFormat::ListOf(format).type != ListType::None && cursor.block().length() == 1 && !cursor.hasSelection()) {
        RichFormat::SetList(format, {});
        format.setLeftMargin(0);
        cursor.setBlockFormat(format);
    } else {
        cursor.beginEditBlock();
        // An empty paragraph has no characters to take a size from; the layout measures it by its
        // block's character format. So the typing format is stored there before the paragraph is
        // split.
        if (cursor.atBlockStart() && !cursor.currentTable())
            cursor.setBlockCharFormat(cursor.charFormat());
        cursor.insertBlock();
        cursor.endEditBlock();
    }
    setTextCursor(cursor);
}

/// What is typed at either end of a link is not part of it.
void RichEditBox::LeaveLink()
{
    QTextCursor cursor = textCursor();
    const QString link = cursor.charFormat().anchorHref();
    if (link.isEmpty() || cursor.hasSelection())
        return;
    // A cursor without a selection reports the format of the character before it, so one place
    // further on gives the character after the caret. With a link from 4 to 9, a caret at 6 has
    // linked text on both sides and stays in it; at 9 the next character is outside, and the link
    // is left.
    const int next = cursor.position() + 1;
    if (cursor.atBlockStart() || cursor.atBlockEnd() ||
        _document->Range(next, next).charFormat().anchorHref() != link) {
        _document->SetLink(cursor, {});
        setTextCursor(cursor);
    }
}

void RichEditBox::CommitComposition()
{
    const QTextLayout* layout = textCursor().block().layout();
    if (layout->preeditAreaText().isEmpty())
        return;
    // Not every input method commits when it is asked to, and none has to at once.
    QInputMethodEvent commit;
    // The event's composed text is empty, so Qt replaces what was being composed with the
    // committed text. Going through sceneEvent() also emits TextComposed().
    commit.setCommitString(layout->preeditAreaText());
    sceneEvent(&commit);
    if (hasFocus())
        QGuiApplication::inputMethod()->reset();
}

bool RichEditBox::OnPointer(const PointerEvent& event)
{
    if (!IsEditable() || event.isEraser || event.isRightButton)
        return false;
    if (event.phase == PointerPhase::Press) {
        // Composed text takes up room in the lines, so it is settled before any point is turned
        // into a position.
        CommitComposition();
        Focus();
        // UnitAt() reads this now and for the moves that follow, so a drag goes on by words or
        // paragraphs as it began.
        _clickCount = event.clickCount;
        if (event.modifiers.testFlag(Qt::ControlModifier) && OpenLinkAt(event.position))
            _dragOrigin = {};
        else if (event.modifiers.testFlag(Qt::ShiftModifier))
            _dragOrigin = _document->Range(textCursor().anchor(), textCursor().anchor());
        else
            _dragOrigin = UnitAt(event.position);
    }
    if ((event.phase == PointerPhase::Press || event.phase == PointerPhase::Move) && !_dragOrigin.isNull())
        SelectTo(event.position);
    return true;
}

bool RichEditBox::OpenLinkAt(QPointF point) const
{
    // An exact hit gives the character under the point, or -1 beside the text. Selecting that one
    // character makes charFormat() report its format.
    const int position = _document->documentLayout()->hitTest(point, Qt::ExactHit);
    if (position < 0)
        return false;
    // A pasted link may name anything, a program on this computer too.
    const QUrl address(_document->Range(position, position + 1).charFormat().anchorHref());
    // QUrl gives the scheme in lower case. Text without a link has an empty scheme, and the click
    // then places the caret as usual.
    if (!QStringList{"http", "https", "mailto"}.contains(address.scheme()))
        return false;
    Guarded([&] { Launcher::Open(address); });
    return true;
}

QTextCursor RichEditBox::UnitAt(QPointF point) const
{
    const int position = _document->documentLayout()->hitTest(point, Qt::FuzzyHit);
    QTextCursor unit = _document->Range(position, position);
    if (_clickCount == 2) {
        unit.select(QTextCursor::WordUnderCursor);
    } else if (_clickCount > 2) {
        unit.movePosition(QTextCursor::StartOfBlock);
        unit.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    }
    return unit;
}

void RichEditBox::SelectTo(QPointF point)
{
    // The unit first pressed stays selected in either direction. With a word from 10 to 15
    // pressed, dragging back to a word from 3 to 7 selects from 15 to 3, and dragging on to one
    // from 20 to 25 selects from 10 to 25.
    const QTextCursor unit = UnitAt(point);
    if (unit.selectionStart() < _dragOrigin.selectionStart())
        setTextCursor(_document->Range(_dragOrigin.selectionEnd(), unit.selectionStart()));
    else
        setTextCursor(_document->Range(_dragOrigin.selectionStart(), unit.selectionEnd()));
}

} // namespace pavilune
