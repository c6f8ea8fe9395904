/*
 * Types into, formats, scales, rotates and saves a text box that stands focused in a shown page
 * view, then compares its RTF, its plain value, its layout and its chunk with what is expected.
 * The fixture puts the box into the view's scene once, and its helpers turn character positions
 * into cursors on the one document that the box holds. Commands reach the box either directly
 * through FormatSelection or as key presses sent to the view, which arrive only while the box has
 * the focus. Round trips read the written chunk into a second box and compare both. The last test
 * needs no box on a page and follows the drag that makes a new text.
 */
#include "entities/text/text.h"
#include "entities/text/text_builder.h"
#include "entities/text/text_preview.h"
#include "entities/text/text_snapshot.h"
#include "platform/async/async.h"
#include "platform/error.h"
#include "platform/richtext/rich_document.h"
#include "platform/richtext/rich_edit_box.h"
#include "platform/richtext/rich_text_layout.h"
#include "platform/support/rich_samples.h"
#include "platform/view/page_view.h"
#include "setting/settings.h"
#include "storage/chunks/writer.h"
#include "support/test_support.h"

#include <QGraphicsScene>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>

namespace pavilune {
namespace {

// Cuts a whole chunk into what FromBuffer takes. Four bytes of length and four of type stand
// before the data and four of checksum after it, so a chunk of 60 bytes has its type at 4 and 48
// bytes of data from 8.
void ReadChunk(Text& text, const QByteArray& chunk)
{
    text.FromBuffer(chunk.sliced(8, chunk.size() - 12), chunk.sliced(4, 4));
}

class TextTest : public testing::Test {
protected:
    TextTest()
    {
        Place(text, 100);
        view.scene()->addItem(&text.Element());
        view.show();
        view.activateWindow();
        text.SetEditingHeight();
        text.Focus();
        // Key presses would miss the box without the focus, which may come only after some events.
        // An ASSERT cannot stand in a constructor, so a failure here does not stop the test.
        EXPECT_TRUE(test::WaitUntil([this] { return text.Box().hasFocus(); }));
    }

    static void Place(Text& box, double top)
    {
        box.Geometry().SetBoundingRectangle({120, top, 900, 75});
        box.UpdatePoints();
    }

    // Inserting over a selection replaces it, so whatever the document held before is gone.
    void Fill(const QString& content) { document.Range(0, document.Length()).insertText(content); }
    // Equal positions select nothing and only place the caret.
    void Select(int start, int end) { text.Box().setTextCursor(document.Range(start, end)); }
    void Apply(const QString& command, int start, int end)
    {
        Select(start, end);
        text.FormatSelection(command, Qt::red);
    }
    // A cursor reports the format of the character before its position, so the range has to end
    // one past the character asked for.
    QTextCharFormat FormatAt(int position) const { return document.Range(position, position + 1).charFormat(); }
    QTextBlockFormat Paragraph(int index) const { return document.findBlockByNumber(index).blockFormat(); }
    ListFormat List(int index) const { return RichFormat::ListOf(Paragraph(index)); }
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) { QTest::keyClick(&view, key, modifiers); }

    // Members go in reverse order: the box is destroyed before the view whose scene holds its
    // element.
    PageView view;
    Text text;
    // Has to come after the box, since it is bound to that box's document.
    RichDocument& document = text.Box().Document();
};

TEST_F(TextTest, EveryCommandChangesTheTextUndoesInOneStepAndSurvivesTheChunk)
{
    Fill("Latin Привет\n日本語 😀\n");
    // Gives the first paragraph an indent before the loop starts.
    Apply("IncreaseIndent", 0, 0);
    // Each command must change something, so the order counts: AlignLeft finds text that
    // AlignCenter has just moved.
    for (const char* command : {"Bold", "Italic", "Strikethrough", "Underlined", "AlignCenter", "AlignLeft",
                                "AlignRight", "FontIncrease", "FontDecrease", "MakeLink", "FontColor", "BulletedList",
                                "NumberedList", "DecreaseIndent", "IncreaseIndent"}) {
        SCOPED_TRACE(command);
        const QString before = text.GetValue();
        // Positions 6 to 15 run from the start of the second word over the paragraph's end at 12
        // to the first two characters of the next paragraph, so each command meets two paragraphs
        // and two scripts.
        Apply(command, 6, 15);
        const QString after = text.GetValue();
        EXPECT_NE(after, before);
        document.undo();
        EXPECT_EQ(text.GetValue(), before);
        // The change is put back, so the next command works on the result of all those before it.
        document.redo();

        Text read;
        ReadChunk(read, text.ToBuffer());
        EXPECT_EQ(read.ToBuffer(), text.ToBuffer());
        // Two line breaks make three paragraphs, the last one empty, and each ends in \r. List
        // markers and link addresses add nothing to this value.
        EXPECT_EQ(read.GetAsciiValue(), "Latin Привет\r日本語 😀\r\r");
        EXPECT_EQ(std::static_pointer_cast<Text>(text.Clone())->GetValue(), after);
    }
}

TEST_F(TextTest, CharacterCommandsOnMixedAndEmptySelections)
{
    Fill("abcd");
    Apply("Bold", 0, 1);
    // The first character is bold and the second is not: a mixed selection becomes bold as a
    // whole, and only the next call takes it away.
    Apply("Bold", 0, 2);
    EXPECT_TRUE(FormatAt(0).font().bold() && FormatAt(1).font().bold());
    Apply("Bold", 0, 2);
    EXPECT_FALSE(FormatAt(0).font().bold());
    Apply("Underlined", 0, 1);
    // Underlining goes the other way: over a mixed selection it is removed.
    Apply("Underlined", 0, 2);
    EXPECT_FALSE(FormatAt(0).fontUnderline() || FormatAt(1).fontUnderline());
    Apply("FontIncrease", 0, 1);
    EXPECT_EQ(FormatAt(0).fontPointSize(), 32);
    // The sizes are now 32 and 31. Over such a mixture the command does not add one to each: the
    // first character goes back to 31.
    Apply("FontIncrease", 0, 2);
    EXPECT_EQ(FormatAt(0).fontPointSize(), 31);

    // With nothing selected, the format waits for the next character typed.
    Apply("Italic", 4, 4);
    // Called without Apply, which would set the cursor anew between the two commands. Both formats
    // must wait together for the typed letter.
    text.FormatSelection("FontColor", Qt::red);
    QTest::keyClicks(&view, "e");
    EXPECT_FALSE(FormatAt(3).fontItalic());
    EXPECT_TRUE(FormatAt(4).fontItalic());
    EXPECT_EQ(FormatAt(4).foreground().color(), QColor(Qt::red));
}

TEST_F(TextTest, TabIndentsAndListsFollow)
{
    Fill("a\nb\nc");
    // Covers the first two paragraphs: position 3 is still the end of the second, and the third
    // starts at 4.
    Select(0, 3);
    Press(Qt::Key_Tab);
    // The key must indent and not replace the selection with a tab character.
    EXPECT_EQ(text.GetAsciiValue(), "a\rb\rc\r");
    EXPECT_DOUBLE_EQ(Paragraph(1).leftMargin(), 20 * RichFormat::PixelsPerPoint);
    EXPECT_EQ(Paragraph(2).leftMargin(), 0);

    // The selection of the first two paragraphs still stands, so both are numbered.
    text.FormatSelection("NumberedList");
    Apply("BulletedList", 0, 0);
    EXPECT_EQ(List(0), (ListFormat{ListType::Bullet, 1}));
    // The same command again ends the list but leaves its level, which comes from the indent.
    Apply("BulletedList", 0, 0);
    EXPECT_EQ(List(0), (ListFormat{ListType::None, 1}));
    Apply("NumberedList", 2, 2);
    EXPECT_EQ(List(1), ListFormat());

    Select(0, 0);
    // Two steps back after one Tab must stop at zero and not go below it.
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(Paragraph(0).leftMargin(), 0);
    EXPECT_EQ(List(0).level, 0);

    // Position 5 is the end of the last paragraph, number 2, so Return opens paragraph 3.
    Apply("NumberedList", 5, 5);
    Press(Qt::Key_Return);
    EXPECT_EQ(List(3).type, ListType::Arabic);
    // On an empty item, Return ends the list instead of adding another item, so the same paragraph
    // 3 is looked at again.
    Press(Qt::Key_Return);
    EXPECT_EQ(List(3).type, ListType::None);
}

TEST_F(TextTest, MakeLinkNormalisesAndRemoves)
{
    // The first gains a scheme and a slash and loses its capital. The second is decoded first and
    // then drops the port that https implies. The third is no address at all, and is only escaped.
    for (const auto& [typed, link] : {std::pair<QString, QString>{"Example.org", "http://example.org/"},
                                      {"HTTPS%3A%2F%2Fexample.org:443/a", "https://example.org/a"},
                                      {"no \"address\"", "no%20%22address%22"}}) {
        Fill(typed);
        Apply("MakeLink", 0, document.Length());
        EXPECT_EQ(FormatAt(0).anchorHref(), link);
        // On text that is a link already, the command takes away the link and its underline.
        Apply("MakeLink", 0, document.Length());
        EXPECT_FALSE(FormatAt(0).isAnchor() || FormatAt(0).fontUnderline());
    }
}

TEST_F(TextTest, SmallStepsOfScalingAddUpButMixedSizesStay)
{
    Fill("a\n\nb");
    // The 200 factors multiply to 2, so 31 points become 62 and a width of 900 becomes 1800. A
    // size rounded at each step would never leave 31, since one step adds only about 0.1.
    for (int step = 0; step < 200; ++step)
        text.Scale({std::pow(2, 1.0 / 200), 1, {}});
    EXPECT_EQ(FormatAt(3).fontPointSize(), 62);
    EXPECT_NEAR(text.Box().textWidth(), 1800, 0.01);
    // Three lines of 110, twice the 55 of the usual size, and 34 around them that do not grow.
    EXPECT_EQ(document.size().height(), 3 * 110 + 34);

    // One character of another size is enough: scaling then leaves the font sizes as they are.
    Apply("FontIncrease", 0, 1);
    text.Scale({2, 2, {}});
    EXPECT_EQ(FormatAt(3).fontPointSize(), 62);
}

TEST_F(TextTest, ARotatedBoxGrowsWithItsTextWithoutMovingIt)
{
    // The fraction shows below whether the chunk cuts or rounds the angle: 12.8 is read back as
    // 12, not 13.
    text.Rotate({12.8, {}});
    // The box's own origin as the scene shows it. It must stay there while the height goes from
    // one line to three, 3 * 55 + 34 = 199.
    const QPointF corner = text.Element().mapToScene(QPointF());
    text.SetEditingHeight();
    Fill("a\nb\nc");
    EXPECT_NEAR(text.Geometry().GetBoundingRectangle().height(), 3 * 55 + 34, 1e-6);
    EXPECT_LT(QLineF(corner, text.Element().mapToScene(QPointF())).length(), 1e-6);

    Text read;
    ReadChunk(read, text.ToBuffer());
    EXPECT_EQ(read.Geometry().rotateAngle, 12);
}

TEST_F(TextTest, LinesBreakAtTheSameWordsOnceAWidthHasLostItsFractionInTheFile)
{
    Fill("fox jumps over the lazy dog");
    // Tries 500 widths, so that some of them lie just where a word does or does not fit. 150.99
    // must break like 150, or a text would wrap differently once it is loaded again. Equal heights
    // stand for equal numbers of lines.
    for (int width = 150; width < 650; ++width) {
        text.Geometry().SetBoundingRectangle({0, 0, width + 0.99, 10});
        text.UpdatePoints();
        const double height = text.Box().ActualHeight();
        text.Geometry().SetBoundingRectangle({0, 0, double(width), 10});
        text.UpdatePoints();
        ASSERT_EQ(text.Box().ActualHeight(), height) << width;
    }
}

TEST_F(TextTest, ATextThatAWorkerReadIsTheOneThatItsChunkMakes)
{
    text.SetRichValue(test::RichSample());
    text.Rotate({7, {}});
    text.SetActualHeight();
    const QByteArray chunk = text.ToBuffer();
    const QByteArray data = chunk.sliced(8, chunk.size() - 12);
    const QByteArray type = chunk.sliced(4, 4);
    // The data and the type are captured by value, so the worker shares no variable with this
    // thread.
    const auto content =
        test::Await(RunOnWorker([=] { return Text::ReadContent(data, type, TextBuilder::WritingColor()); }));
    ASSERT_TRUE(content);

    Text fromWorker;
    fromWorker.FromBuffer(data, type, content);
    Text read;
    ReadChunk(read, chunk);
    EXPECT_EQ(fromWorker.ToBuffer(), read.ToBuffer());
    // Paints a box in a scene of its own, one pixel for each unit.
    const auto picture = [](const Text& box) {
        QGraphicsScene scene;
        scene.addItem(&box.Element());
        QImage image(1200, 1800, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        scene.render(&painter, image.rect(), image.rect());
        // A scene deletes the items that it still holds, but this one belongs to the box.
        scene.removeItem(&box.Element());
        return image;
    };
    const QImage shown = picture(read);
    EXPECT_TRUE(picture(fromWorker) == shown);
    // Two empty pictures would be equal too. Averaged to a single pixel, the page must be darker
    // than plain white.
    EXPECT_LT(shown.scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).pixelColor(0, 0).lightness(), 250);

    // What the UI thread must read itself, so that it reports what it cannot.
    const QByteArray rect = Writer().Concat(QRectF(300, 200, 50, 50)).Buffer();
    // Plain text, a broken hex escape and data cut short all give no content here. FromBuffer
    // reads the first itself and throws for the other two.
    EXPECT_FALSE(Text::ReadContent(rect + "plain", "sTXT", Qt::black));
    EXPECT_FALSE(Text::ReadContent(rect + R"({\rtf1 a\'zz})", "sRTF", Qt::black));
    EXPECT_FALSE(Text::ReadContent(rect.first(15), "sRTF", Qt::black));
}

TEST_F(TextTest, ASnapshotLeavesWritingTheRtfToTheThreadThatSavesIt)
{
    text.SetRichValue(test::RichSample());
    const auto snapshot = std::dynamic_pointer_cast<const TextSnapshot>(text.Snapshot());
    ASSERT_TRUE(snapshot);
    // Taking the snapshot must not have written the RTF, which is the slow part left to the saving
    // thread.
    EXPECT_FALSE(document.WrittenRtf());
    const QByteArray saved = test::Await(RunOnWorker([snapshot] { return snapshot->ToBuffer(); }));
    // GetValue writes the box's RTF, which the pointers compared next depend on.
    EXPECT_EQ(saved, TextSnapshot(text.Geometry(), text.GetValue()).ToBuffer());
    // Once the box's RTF is written, a snapshot takes it as it is.
    EXPECT_EQ(std::dynamic_pointer_cast<const TextSnapshot>(text.Snapshot())->Rtf().constData(),
              document.WrittenRtf()->constData());
}

TEST_F(TextTest, ReadsOldPlainChunksAndRefusesDamagedOnes)
{
    const QByteArray rect = Writer().Concat(QRectF(300, 200, 50, 50)).Buffer();
    Text old;
    old.FromBuffer(rect + "ä&nbsp;a\r\nb", "sTXT");
    EXPECT_EQ(old.GetAsciiValue(), "ä a\rb\r");
    // The stored 50 by 50 is not kept: the box spans the page between its margins, and two lines
    // make 2 * 55 + 34 = 144. Its top goes up by 17, half of those 34.
    EXPECT_EQ(old.Geometry().GetBoundingRectangle(), QRectF(120, 183, SettingsCurrent::PaddedWidth(), 144));

    // Laid out once, at the box's width: a layout at no width breaks a line after every character or two.
    QString words;
    for (int line = 0; line < 20; ++line)
        words += QString("words of line %1 ").arg(line).repeated(8) + "\r\n";
    Text plain;
    // Counts the laid out lines over all paragraphs, not the paragraphs.
    const auto lines = [&plain] {
        int count = 0;
        for (QTextBlock block = plain.Box().Document().begin(); block.isValid(); block = block.next())
            count += block.layout()->lineCount();
        return count;
    };
    int mostLines = 0;
    // Keeps the highest count seen at any update, since a passing layout that is too narrow could
    // not be seen in the end result. Without an update it stays 0 and the comparison fails.
    QObject::connect(&plain.Box().Document().Layout(), &QAbstractTextDocumentLayout::update,
                     [&] { mostLines = std::max(mostLines, lines()); });
    plain.FromBuffer(rect + words.toUtf8(), "sTXT");
    EXPECT_EQ(mostLines, lines());
    EXPECT_GT(lines(), 20);
    Fill(QString(words).replace("\r\n", "\n"));
    EXPECT_EQ(plain.GetValue(), text.GetValue());

    EXPECT_THROW(Text().FromBuffer(rect.first(15), "sRTF"), Error);
    EXPECT_THROW(Text().FromBuffer(rect + R"({\rtf1 a\'zz})", "sRTF"), Error);
}

TEST_F(TextTest, EnterAtThePageBottomCarriesTheLastLineOver)
{
    const QSignalSpy overflows(&text, &Text::TextOverflow);
    // Two lines, 144 high, end 86 above the bottom of the page and still fit. A third would leave
    // only 31, and that is too little.
    Place(text, SettingsCurrent::PageSize().height() - 230);
    text.SetEditingHeight();
    QTest::keyClicks(&view, "a");
    Press(Qt::Key_Return);
    EXPECT_EQ(overflows.size(), 0);
    // Nothing is selected, so only the next letter becomes bold, which lets the test tell whether
    // its format is carried over.
    text.FormatSelection("Bold");
    QTest::keyClicks(&view, "b");
    Press(Qt::Key_Return);
    ASSERT_EQ(overflows.size(), 1);
    EXPECT_EQ(text.GetAsciiValue(), "a\r\r");
    // A line with text went over, not just the new empty one.
    EXPECT_FALSE(text.IsNewLineOverflow());

    Text next;
    // Centred, so that it shows whether the carried line keeps its own alignment and leaves that
    // of the line below it alone.
    next.SetRichValue(R"({\rtf1\qc z\par})");
    Place(next, 35);
    const RichDocument& carried = next.Box().Document();
    next.InsertTextOverflow(text.GetTextOverflow());
    EXPECT_EQ(next.GetAsciiValue(), "b\rz\r");
    EXPECT_TRUE(carried.find("b").charFormat().font().bold());
    EXPECT_EQ(carried.firstBlock().blockFormat().alignment(), Qt::AlignLeft);
    EXPECT_EQ(carried.lastBlock().blockFormat().alignment(), Qt::AlignHCenter);

    // Now the last line is empty, so an empty line goes over, and the caret must be before it in
    // the next box.
    Press(Qt::Key_Return);
    EXPECT_TRUE(text.IsNewLineOverflow());
    next.InsertTextOverflow(text.GetTextOverflow());
    EXPECT_EQ(next.GetAsciiValue(), "\rb\rz\r");
    EXPECT_EQ(next.Box().textCursor().position(), 0);

    // A full box takes a line in at its top and passes one on from its bottom.
    text.SetRichValue(R"({\rtf1 x\par y\par})");
    text.Insert(TextSetOptions::Rtf, R"({\rtf1 w\par})");
    // Two lines fill the box, so w above x pushes out y together with its line break.
    EXPECT_EQ(text.GetTextOverflow().plainText, "y\n");
    next.InsertTextOverflow(text.GetTextOverflow());
    EXPECT_EQ(next.GetAsciiValue(), "y\r\rb\rz\r");
}

TEST(TextPreviewTest, ATapBecomesOneLineBetweenTheMargins)
{
    Settings::FontColor.Set(Qt::darkGreen);
    TextPreview preview;
    preview.Start({500, 400});
    // Exactly 30 units from the start is a drag, and anything less is a tap. The second update
    // shows that the answer follows the current point, not the farthest one.
    preview.UpdatePreview({530, 400});
    EXPECT_FALSE(preview.IsTap());
    preview.UpdatePreview({529.9, 400});
    EXPECT_TRUE(preview.IsTap());

    preview.ExtendToPageWidth();
    const Text& text = *preview.GetElement();
    EXPECT_TRUE(text.IsEmpty());
    // The x of the tap is dropped for the left margin. One line makes 55 + 34 = 89, and the top
    // lies 17 above the tap at 400.
    EXPECT_EQ(text.Element().sceneBoundingRect(), QRectF(120, 383, SettingsCurrent::PaddedWidth(), 89));
    EXPECT_EQ(text.GetFormat().foreground().color(), QColor(Qt::darkGreen));
}

} // namespace
} // namespace pavilune
