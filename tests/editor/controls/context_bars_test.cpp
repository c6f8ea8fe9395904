/*
 * Works the bars for selection, typing and handwriting recognition mostly as a user would, with
 * keys, drags and clicks, and reads the outcome from the sheet, the widgets, the settings and the
 * clipboard. Commands are clicked by names such as Selection/Align. Bars move and readings arrive
 * with a delay, so those checks wait with WaitUntil. Typed keys go to the page's focus widget, so
 * a text box has to keep the focus while its bar is used.
 */
#include "editor/controls/context/recognizer_toolbar.h"
#include "editor/controls/context/selection_toolbar.h"
#include "editor/controls/context/text_toolbar.h"
#include "editor/support/toolbar_fixture.h"
#include "entities/text/text.h"
#include "platform/richtext/rich_edit_box.h"
#include "platform/support/block_letters.h"
#include "platform/ui/metrics.h"
#include "platform/view/page_view.h"
#include "services/dictionary.h"
#include "services/support/dialogs.h"
#include "setting/settings.h"
#include "sheet/recognizer/recognizer.h"
#include "sheet/selection/selection.h"

#include <QClipboard>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>

#include <functional>

namespace pavilune::editor {
namespace {

class ContextBarsTest : public test::ToolbarFixture {
protected:
    void SelectAll() { Press(Qt::CTRL | Qt::Key_A); }
    QString Counter() const { return The<SelectionToolbar>().findChild<QLabel*>()->text(); }
    const EntityList& Texts() const { return SheetAt(0).GetTextLayer().Items(); }
    QString Reading() const { return The<QPlainTextEdit>().toPlainText().trimmed(); }

    bool OffersAlign() const
    {
        return std::ranges::count(Shown<IconButton>(), Dictionary::GetString("Selection/Align"), &IconButton::text);
    }

    // Chooses the text tool, draws a box and types into it. An empty text leaves an empty box
    // open. The box spans y 600 to 700, well below the top of the page, which the test on bar
    // positions relies on.
    void StartTyping(const char* text)
    {
        Press(Qt::Key_T);
        Drag({300, 600}, {1200, 700});
        ASSERT_TRUE(The<TextToolbar>().isVisible());
        QTest::keyClicks(page->focusWidget(), text);
    }
};

TEST_F(ContextBarsTest, TheSelectionBarFollowsTheSelectionAndActsOnIt)
{
    Write();
    Press(Qt::Key_G);
    Drag({900, 500}, {1200, 700});
    SelectAll();
    EXPECT_EQ(Counter(), "2");
    // One stroke and one shape make two entities, yet there is only a single shape, and aligning
    // isn't offered.
    EXPECT_FALSE(OffersAlign());

    Click("Selection/Clone");
    // Selects originals and clones together, so the count doubles to 4 and there are two shapes to
    // align.
    SelectAll();
    EXPECT_EQ(Counter(), "4");
    ASSERT_TRUE(OffersAlign());
    Click("Selection/Align");
    Click("Selection/AlignTop");
    const EntityList& shapes = SheetAt(0).GetShapeLayer().Items();
    EXPECT_NEAR(shapes[0]->GetDrawnRectangle().top(), shapes[1]->GetDrawnRectangle().top(), 0.01);

    The<SelectionToolbar>().findChild<PenButton*>()->click();
    Click("#FF0000");
    EXPECT_EQ(SheetAt(0).GetSelectedStrokes()[0]->Attributes().color, QColor(Qt::red));
    // The bar's pen button recolours the selected stroke only; the pen for new strokes stays
    // black.
    EXPECT_EQ(Sheets().GetCurrentPen().color, QColor(Qt::black));

    Click("Selection/Cut");
    EXPECT_TRUE(SheetAt(0).IsEmpty());
    EXPECT_FALSE(The<SelectionToolbar>().isVisible());
}

TEST_F(ContextBarsTest, TheSelectionBarKeepsClearOfTheHandlesWhereverTheSelectionGoes)
{
    Press(Qt::Key_G);
    Drag({900, 500}, {1300, 700});
    SelectAll();
    const auto& bar = The<SelectionToolbar>();
    const auto barOnPage = [&] { return QRect(bar.mapTo(page.get(), QPoint()), bar.size()); };
    // Takes the handle areas from the scene through the view to the page, where the bar is
    // measured too. Without the viewport's offset the two rectangles could not be compared.
    const auto handleCovered = [&] {
        const PageView& view = Sheets().View();
        const QPoint viewport = view.viewport()->mapTo(page.get(), QPoint());
        return std::ranges::any_of(SheetAt(0).GetSelection().HandleAreasInScene(), [&](const QRectF& area) {
            return barOnPage().intersects(view.mapFromScene(area).boundingRect().translated(viewport));
        });
    };
    // The resting place of the bar, to which it must return once the selection has moved out of
    // its way.
    const int top = barOnPage().top();

    // Up to the top of the page, under where the bar was, and back.
    Drag({1100, 600}, {1100, 80});
    ASSERT_TRUE(test::WaitUntil([&] { return !handleCovered(); }));
    EXPECT_GT(barOnPage().top(), top);
    Drag({1100, 100}, {1100, 600});
    EXPECT_TRUE(test::WaitUntil([&] { return barOnPage().top() == top; }));
    EXPECT_FALSE(handleCovered());

    // Just below the bar, where only the handles reach into it.
    const PageView& view = Sheets().View();
    const QPoint below = view.viewport()->mapFrom(page.get(), barOnPage().bottomLeft() + QPoint(0, 4));
    // The distance, in sheet units, that brings the top of the selection to 4 pixels below the
    // bar. The rectangle itself stays clear and only the handles, which stick out of it, overlap.
    const double down =
        SheetAt(0).mapFromScene(view.mapToScene(below)).y() - SheetAt(0).GetSelectedBoundingRectangle().top();
    Drag({1100, 600}, {1100, 600 + down});
    // The bar may have moved before this line runs. Either sign will do, but with neither the drag
    // missed the bar and the wait below would prove nothing.
    ASSERT_TRUE(handleCovered() || barOnPage().top() != top);
    EXPECT_TRUE(test::WaitUntil([&] { return !handleCovered(); }));
}

TEST_F(ContextBarsTest, ThePenWritesAgainWhenASelectionByItsBarrelButtonIsOver)
{
    Write();
    // With the barrel button held the pen draws a lasso around the area instead of ink, without a
    // change of tool.
    input.Drag({{200, 200}, {800, 200}, {800, 250}, {800, 500}, {200, 500}, {810, 510}}, test::WithBarrel);
    ASSERT_TRUE(The<SelectionToolbar>().isVisible());

    const QSignalSpy clicks(&The<SelectionToolbar>(), &SelectionToolbar::Click);
    Press(Qt::Key_Escape);
    // The second Escape finds no selection to close and must not send another Click, so the count
    // stays at 1.
    Press(Qt::Key_Escape);
    EXPECT_EQ(clicks.size(), 1);
    EXPECT_FALSE(The<SelectionToolbar>().isVisible());
    // No tool is chosen first: the pen has to be writing again on its own.
    Write();
}

TEST_F(ContextBarsTest, TheTextBarFormatsWhileTheTypingGoesOn)
{
    StartTyping("see ");
    Click("Text/Bold");
    Click("Text/FontColor");
    Click("#004DE6");
    // The colour reaches the settings with a delay, and typing on before that could miss it.
    ASSERT_TRUE(test::WaitUntil([] { return Settings::FontColor() == QColor(0x004DE6); }));
    QTest::keyClicks(page->focusWidget(), "river");

    const auto& text = dynamic_cast<const Text&>(*Texts().at(0));
    // The value ends with a paragraph mark, hence the "\r" that nobody typed.
    EXPECT_EQ(text.GetAsciiValue(), "see river\r");
    EXPECT_EQ(text.Box().textCursor().charFormat().fontWeight(), QFont::Bold);
    EXPECT_EQ(text.Box().textCursor().charFormat().foreground().color(), QColor(0x004DE6));

    Click("Text/Close");
    EXPECT_FALSE(The<TextToolbar>().isVisible());
    // Closing ends the typing but not the work on the text: it is left selected, with the
    // rectangle tool active.
    EXPECT_TRUE(The<SelectionToolbar>().isVisible());
    EXPECT_TRUE(Button("Tool/SelectRectangle").isChecked());
}

/// A button that shows no text says what it does, and is big enough for a finger.
void ExpectNamedTargets(const QWidget& within)
{
    for (const QAbstractButton* button : within.findChildren<QAbstractButton*>()) {
        if (!button->isVisible() || !button->text().isEmpty())
            continue;
        // Each message names the button by whichever of its two descriptions isn't the one being
        // checked, so a failure can be traced.
        const std::string name = button->accessibleName().toStdString();
        EXPECT_FALSE(button->toolTip().isEmpty()) << name;
        EXPECT_FALSE(name.empty()) << button->toolTip().toStdString();
        EXPECT_GE(std::min(button->width(), button->height()), Metrics::Target) << name;
    }
}

TEST_F(ContextBarsTest, EveryButtonWithoutTextIsNamedAndBigEnough)
{
    Write();
    SelectAll();
    ASSERT_TRUE(The<SelectionToolbar>().isVisible());
    ExpectNamedTargets(*page);
    Click("Menu");
    ExpectNamedTargets(*Overlay::Top());
    Press(Qt::Key_Escape);
    Press(Qt::Key_Escape);
    StartTyping("words");
    ExpectNamedTargets(*page);
}

TEST_F(ContextBarsTest, TheKeyInAStyleButtonsTooltipStylesTheText)
{
    StartTyping("example");
    Press(Qt::CTRL | Qt::Key_A);
    const auto& text = dynamic_cast<const Text&>(*Texts().at(0));
    const auto format = [&] { return text.Box().textCursor().charFormat(); };
    const std::pair<const char*, std::function<bool()>> styles[]{
        {"Text/Bold", [&] { return format().fontWeight() == QFont::Bold; }},
        {"Text/Italic", [&] { return format().fontItalic(); }},
        {"Text/Underlined", [&] { return format().fontUnderline(); }}};
    for (const auto& [name, isStyled] : styles) {
        const QString tip = Button(name).toolTip();
        // Reads the key from the tooltip's last brackets: a tip ending in "(Ctrl+B)" gives
        // "Ctrl+B)", and dropping one character leaves "Ctrl+B". The test therefore fails when the
        // tooltip and the real shortcut differ.
        const QKeySequence key(tip.section('(', -1).chopped(1), QKeySequence::NativeText);
        ASSERT_EQ(key.count(), 1) << tip.toStdString();
        // The style must be off before the key is pressed, or the check after it would pass
        // without the key doing anything.
        EXPECT_FALSE(isStyled()) << name;
        Press(key[0]);
        EXPECT_TRUE(isStyled()) << name;
    }
}

TEST_F(ContextBarsTest, EveryFormatButtonChangesTheText)
{
    StartTyping("example.org");
    Press(Qt::CTRL | Qt::Key_A);
    const auto& text = dynamic_cast<const Text&>(*Texts().at(0));
    // The order matters, because each click has to change the value. New text is already aligned
    // left, so AlignLeft comes after the other alignments, and DecreaseIndent needs the indent
    // made just before it.
    for (const QString name :
         {"FontIncrease", "FontDecrease", "Bold", "Italic", "Underlined", "Strikethrough", "AlignCenter", "AlignRight",
          "AlignLeft", "IncreaseIndent", "DecreaseIndent", "BulletedList", "NumberedList", "MakeLink"}) {
        const QString before = text.GetValue();
        Click("Text/" + name);
        EXPECT_NE(text.GetValue(), before) << name.toStdString();
    }
}

TEST_F(ContextBarsTest, AnyEndOfTheTypingTakesTheTextBarAway)
{
    // Both ways out are tried on a box without text, which must leave no entity behind. The typed
    // "word" further down has to survive.
    const std::function<void()> waysOutOfAnEmptyBox[]{[&] { Press(Qt::Key_Escape); }, [&] { input.Tap({1500, 1200}); }};
    for (const auto& leave : waysOutOfAnEmptyBox) {
        StartTyping("");
        leave();
        ASSERT_TRUE(test::WaitUntil([&] { return Sheets().GetCurrentMode() != Modes::Typing; }));
        // The sheets go back to the mode the pen toolbar shows, so the two can't disagree after
        // typing.
        EXPECT_EQ(Sheets().GetCurrentMode(), The<PenToolbar>().GetCurrentMode());
        EXPECT_FALSE(The<TextToolbar>().isVisible());
        EXPECT_TRUE(Texts().empty());
    }

    StartTyping("word");
    Click("Tool/EraserStroke");
    EXPECT_FALSE(The<TextToolbar>().isVisible());
    EXPECT_EQ(Sheets().GetCurrentMode(), Modes::Erasing);
    EXPECT_EQ(Texts().size(), 1);
}

TEST_F(ContextBarsTest, TheBarsKeepClearOfATextBoxAtTheTopOfTheWindow)
{
    Press(Qt::Key_T);
    Drag({300, 40}, {2200, 90});
    QTest::keyClicks(page->focusWidget(), "heading");
    // Judges by the bar's top edge: it must lie in the lower half of the page to count as low.
    const auto isLow = [&](const QWidget& bar) { return bar.mapTo(page.get(), QPoint()).y() > page->height() / 2; };
    EXPECT_TRUE(test::WaitUntil([&] { return isLow(The<TextToolbar>()); }));

    Press(Qt::Key_Escape);
    // The new box lies lower on the page, so the bar has to come back to the upper half and not
    // stay where the heading sent it.
    StartTyping("body");
    EXPECT_TRUE(test::WaitUntil([&] { return !isLow(The<TextToolbar>()); }));
}

TEST_F(ContextBarsTest, ANarrowBarKeepsItsLastCommandsInAMenu)
{
    StartTyping("word");
    // At this width the bar has no room for all its commands, and the last ones are reached
    // through Bar/More.
    page->setFixedSize(640, 480);
    const QSignalSpy clicks(&The<TextToolbar>(), &TextToolbar::Click);
    Click("Bar/More");
    Click("Text/IncreaseIndent");
    ASSERT_EQ(clicks.size(), 1);
    // A command from the menu must arrive exactly as from the bar: one signal, with the name
    // lacking its "Text/" prefix.
    EXPECT_EQ(clicks[0][0].toString(), "IncreaseIndent");
}

TEST_F(ContextBarsTest, SelectedHandwritingIsReadCopiedAndReplaced)
{
    // Puts the strokes straight into the layer, so the recognizer gets the same clear letters each
    // time.
    for (const QPolygonF& stroke : test::BlockLetters("HELLO", {400, 700}))
        SheetAt(0).GetStrokeLayer().Drawing().AddToLayer({InkStroke::FromPositions(stroke)});
    Press(Qt::CTRL | Qt::Key_R);
    // With nothing selected the field shows a hint, and Replace is disabled so that the hint can't
    // end up on the page as text.
    EXPECT_EQ(Reading(), Dictionary::GetString("SelectSomethingToRecognize"));
    EXPECT_FALSE(Button("Recognizer/Replace").isEnabled());

    SelectAll();
    // Casing is ignored at first, which gives lower case. The click turns that off, and the same
    // strokes are read again as "HELLO".
    ASSERT_TRUE(test::WaitUntil([&] { return Reading() == "hello"; }));
    Click("Recognizer/IgnoreCasing");
    ASSERT_TRUE(test::WaitUntil([&] { return Reading() == "HELLO"; }));
    EXPECT_FALSE(Recognizer::IgnoreCasing());
    Click("Recognizer/Copy");
    EXPECT_EQ(QGuiApplication::clipboard()->text().trimmed(), "HELLO");

    The<QPlainTextEdit>().clear();
    // With the reading cleared, Replace closes the bar but adds no text and keeps the strokes,
    // which is why they can be recognized again below.
    Click("Recognizer/Replace");
    EXPECT_FALSE(The<RecognizerToolbar>().isVisible());
    EXPECT_TRUE(Texts().empty());

    Click("Selection/Recognize");
    ASSERT_TRUE(test::WaitUntil([&] { return Reading() == "HELLO"; }));
    Click("Recognizer/Replace");
    EXPECT_TRUE(Strokes().empty());
    EXPECT_EQ(dynamic_cast<const Text&>(*Texts().at(0)).GetAsciiValue().trimmed(), "HELLO");
}

TEST_F(ContextBarsTest, WithoutALanguageTheRecognitionBarClosesAndSaysWhy)
{
    Press(Qt::CTRL | Qt::Key_R);
    // Taking the languages away while the bar is open must close it at once, and the dialog then
    // gives the reason.
    The<RecognizerToolbar>().SetLanguages({});
    EXPECT_FALSE(The<RecognizerToolbar>().isVisible());
    EXPECT_EQ(test::WaitForDialog().Text(), Dictionary::GetString("NoRecognizerAvailable"));
}

} // namespace
} // namespace pavilune::editor
