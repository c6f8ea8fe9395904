/*
 * Drives an edit box in a shown view with keys, input-method events, clipboard content and
 * pointers, then checks the document behind it. The fixture gives each test a fresh, editable,
 * focused box. Keys and compositions go to the view, which hands them to the scene's focused item,
 * while pointer input goes through the driver at points computed from the document's layout.
 */
#include "platform/async/async.h"
#include "platform/richtext/rich_document.h"
#include "platform/richtext/rich_edit_box.h"
#include "platform/richtext/rich_text_layout.h"
#include "platform/support/fake_launcher.h"
#include "platform/support/input_driver.h"
#include "platform/view/page_view.h"
#include "support/test_support.h"

#include <QClipboard>
#include <QMimeData>
#include <QTest>
#include <QTextBlock>

namespace pavilune {
namespace {

class RichEditBoxTest : public testing::Test {
protected:
    RichEditBoxTest()
    {
        view.resize(900, 600);
        view.SetContentSize({900, 600});
        // The scene takes ownership of the box, so the fixture never deletes it. The box stays at
        // the origin, which makes its own positions equal to the scene positions the driver
        // expects.
        view.scene()->addItem(box);
        box->setTextWidth(800);
        view.show();
        view.activateWindow();
        box->SetEditable(true);
        box->Focus();
        // The window becomes active only as events are processed, and an item in an inactive scene
        // reports no focus, so this has to wait before any key is sent.
        EXPECT_TRUE(test::WaitUntil([this] { return box->hasFocus(); }));
    }

    void Type(const QString& keys) { QTest::keyClicks(&view, keys); }
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) { QTest::keyClick(&view, key, modifiers); }
    void Compose(const QString& text)
    {
        QInputMethodEvent event(text, {});
        QApplication::sendEvent(&view, &event);
    }
    // Gives a point just inside the left edge of the character at `position`, so a press there
    // puts the caret before it. A character must follow the position, because `front` needs at
    // least one rectangle.
    QPointF Before(int position) const
    {
        const QRectF rect = document.Layout().RangeRects(position, position + 1).front().rect;
        return {rect.left() + 2, rect.center().y()};
    }

    PageView view;
    test::InputDriver input{view};
    RichEditBox* box = new RichEditBox;
    // Bound through `box`, so it must stay declared after it: members are initialised in order of
    // declaration.
    RichDocument& document = box->Document();
};

TEST_F(RichEditBoxTest, TypesMovesAndUndoesOnlyWhileEditable)
{
    Type("ab");
    Press(Qt::Key_Return);
    Press(Qt::Key_Return);
    Type("cd");
    Press(Qt::Key_Up);
    Press(Qt::Key_Up);
    // Going up twice crosses the empty paragraph, yet the caret returns to the column after "b",
    // hence "ab!" and not "!ab".
    Type("!");
    EXPECT_EQ(document.PlainText(), "ab!\n\ncd");
    EXPECT_EQ(box->boundingRect().height(), 3 * 55 + 2 * document.documentMargin());
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(document.PlainText(), "ab\n\ncd");

    // The reference state: one more undo must leave it, and both redo shortcuts must restore it
    // exactly.
    const QString rtf = document.Rtf();
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_NE(document.Rtf(), rtf);
    Press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(document.Rtf(), rtf);
    Press(Qt::Key_Z, Qt::ControlModifier);
    Press(Qt::Key_Y, Qt::ControlModifier);
    box->SetEditable(false);
    Type("x");
    EXPECT_EQ(document.Rtf(), rtf);
}

TEST_F(RichEditBoxTest, TextBeingComposedIsKeptWhenEditingEnds)
{
    Type("a");
    Compose("にほ");
    EXPECT_EQ(document.PlainText(), "a");
    QInputMethodEvent commit;
    commit.setCommitString("日本");
    QApplication::sendEvent(&view, &commit);
    Compose("ご");
    // "ご" is still only composed here and not yet in the document, so ending the edit has to
    // commit it.
    box->SetEditable(false);
    EXPECT_EQ(document.PlainText(), "a日本ご");
}

TEST_F(RichEditBoxTest, EveryPointerPlacesTheCaretAndSelects)
{
    box->textCursor().insertText("one two\nthree four");
    for (const test::Grip& grip : {test::WithPen, test::WithMouse, test::WithFinger}) {
        // Moves event time, not real time, so the tap pair that ended the previous round is far
        // from this round's first press.
        input.Pause(std::chrono::seconds(5));
        // Counting the line break at 7, offset 14 is before "four" and 4 before "two". Dragging
        // backwards leaves the anchor at 14.
        input.DragLine(Before(14), Before(4), grip);
        EXPECT_EQ(box->textCursor().anchor(), 14);
        EXPECT_EQ(box->textCursor().position(), 4);
        input.Tap(Before(10), grip);
        EXPECT_EQ(box->textCursor().position(), 10);
        EXPECT_FALSE(box->textCursor().hasSelection());
        input.Tap(Before(10), grip);
        EXPECT_EQ(box->textCursor().selectedText(), "three");
    }
}

TEST_F(RichEditBoxTest, TheClipboardCarriesFormatsAndFallsBackOnPlainText)
{
    document.SetRtf(R"({\rtf1\qc a{\b b}\par\pard c\par})");
    Press(Qt::Key_A, Qt::ControlModifier);
    Press(Qt::Key_X, Qt::ControlModifier);
    EXPECT_TRUE(document.isEmpty());
    Press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(document.PlainText(), "ab\nc");
    EXPECT_TRUE(document.find("b").charFormat().font().bold());
    EXPECT_EQ(document.firstBlock().blockFormat().alignment(), Qt::AlignHCenter);

    auto* damaged = new QMimeData;
    // `\'` needs two hex digits after it, so this RTF cannot be read and the paste must use the
    // plain "d", at the caret after "c".
    damaged->setData("text/rtf", R"({\rtf1\'zz})");
    damaged->setText("d");
    QApplication::clipboard()->setMimeData(damaged);
    Press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(document.PlainText(), "ab\ncd");
}

TEST_F(RichEditBoxTest, HtmlAloneIsPastedAsItsTextAndTheUserHearsOfWhatCannotBe)
{
    std::vector<QString> reported;
    // The handler writes to a local vector, so it must be removed before the test returns.
    SetFailureHandler([&](const QString& message) { reported.push_back(message); });
    const auto offer = [this](const QString& type, const QByteArray& bytes) {
        auto* content = new QMimeData;
        content->setData(type, bytes);
        QApplication::clipboard()->setMimeData(content);
        Press(Qt::Key_V, Qt::ControlModifier);
    };
    offer("text/html", "<table><tr><td>cell</td></tr></table><a href='https://example.org/'> link</a>");
    EXPECT_EQ(document.PlainText(), "\ncell\nlink");
    EXPECT_TRUE(reported.empty());

    offer("image/png",
          QByteArray::fromBase64(
              "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg=="));
    offer("text/html", "<img src='picture.png'>");
    EXPECT_EQ(document.PlainText(), "\ncell\nlink");
    EXPECT_EQ(reported, std::vector<QString>(2, "Cannot paste from clipboard"));
    SetFailureHandler({});
}

TEST_F(RichEditBoxTest, LinksDoNotGrowWithTypingAndOnlyWebAndMailLinksOpen)
{
    test::FakeLauncher launcher;
    Type("program site");
    QTextCursor program = document.Range(0, 7);
    QTextCursor site = document.Range(8, 12);
    document.SetLink(program, "file:///bin/sh");
    document.SetLink(site, "https://example.org/");
    // The caret is at 12, right at the end of the link, where inserted text would normally take
    // the format of the character before it.
    Type(" more");
    EXPECT_FALSE(document.find("more").charFormat().isAnchor());

    // Offset 2 lies within "program" and 9 within "site"; of the two clicks, just the web address
    // may reach the launcher.
    for (const int position : {2, 9})
        input.Tap(Before(position), {.device = PointerDevice::Mouse, .modifiers = Qt::ControlModifier});
    EXPECT_THAT(launcher.opened, testing::ElementsAre(QUrl("https://example.org/")));
}

} // namespace
} // namespace pavilune
