/*
 * Rich text goes from RTF into a document and back, and must keep its characters, formats, lists,
 * tables and pictures. Most checks end in one round trip, which loads the written RTF into a
 * second document and compares raw text, RTF and painted pixels. Faulty input is checked in two
 * degrees: what can be passed over costs only itself, and what can't be read is an Error that
 * leaves the document alone. The later tests turn to the layout: line height, the parts of a
 * range, and line breaks compared with Qt's own.
 */
#include "platform/error.h"
#include "platform/imaging/imaging.h"
#include "platform/richtext/rich_content.h"
#include "platform/richtext/rich_document.h"
#include "platform/richtext/rich_text_layout.h"
#include "platform/support/rich_samples.h"
#include "support/test_support.h"

#include <QPainter>
#include <QTextBlock>
#include <QTextTable>

namespace pavilune {
namespace {

class RichDocumentTest : public testing::Test {
protected:
    RichDocumentTest()
    {
        // Both documents get the same margin and width, as otherwise their lines and pixels could
        // not be compared.
        for (RichDocument* each : {&document, &copy}) {
            each->setDocumentMargin(0);
            each->setTextWidth(1200);
        }
    }

    // The cursor found stands behind the match, and charFormat tells of the character before it,
    // so this is the format of the last character of the text. If the text isn't there, the cursor
    // is null and the format a default one.
    QTextCharFormat FormatOf(const QString& text) const { return document.find(text).charFormat(); }

    static QImage PictureOf(RichDocument& shown)
    {
        QImage image(shown.size().toSize(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        shown.drawContents(&painter);
        return image;
    }

    void ExpectExactRoundTrip()
    {
        const QString rtf = document.Rtf();
        // UTF-8 takes more bytes than UTF-16 takes units for whatever is not ASCII, so the two
        // sizes agree only for pure ASCII.
        EXPECT_EQ(rtf.toUtf8().size(), rtf.size()) << "not pure ASCII";
        copy.SetRtf(rtf);
        // The raw text keeps line separators and no-break spaces, which toPlainText would replace
        // by ordinary characters.
        EXPECT_EQ(copy.toRawText(), document.toRawText());
        EXPECT_EQ(copy.Rtf(), rtf);
        EXPECT_TRUE(PictureOf(copy) == PictureOf(document));
    }

    RichDocument document;
    RichDocument copy;
};

TEST_F(RichDocumentTest, TypedTextSurvivesRtfExactly)
{
    // Empty paragraphs, spaces and tabs at the edges, line separators, text that looks like RTF
    // itself, and letters beyond ASCII, some of which need two UTF-16 units.
    for (const QString text :
         {"", "\n", "\n\na\n\n", "  a   b  ", "\t", "\t\ta\t\tb\t \t\n\t", "a\t\u2028\u2028b\u2028",
          "{\\b x} \\u65? 12", "é Привет 日本語 😀👍🏽 a\u00A0b\u00ADc"}) {
        SCOPED_TRACE(text.toStdString());
        // Replaces all of the text, so the one document serves each sample in turn.
        document.Range(0, document.Length()).insertText(text);
        ExpectExactRoundTrip();
    }
}

TEST_F(RichDocumentTest, ReadsTheFormatsOfOtherProgramsAndKeepsThem)
{
    document.SetRtf(test::RichSample());

    EXPECT_THAT(document.PlainText().toStdString(),
                testing::AllOf(testing::HasSubstr("\n\nthree   spaces\ttab\t\ttabs\nbroken\nGrüße Привет 日本語 😀"),
                               testing::EndsWith("picture\na later section\n")));
    EXPECT_TRUE(FormatOf("both").font().bold() && FormatOf("both").fontItalic());
    EXPECT_TRUE(FormatOf("lined").fontUnderline() && FormatOf("struck").fontStrikeOut());
    EXPECT_EQ(FormatOf("serif").font().families(), QStringList{"Noto Serif"});
    EXPECT_EQ(FormatOf("serif").fontPointSize(), 20.5);
    EXPECT_EQ(FormatOf("serif").foreground().color(), QColor(200, 0, 0));
    EXPECT_EQ(FormatOf("a link").anchorHref(), "https://example.org/a?b=1&c");
    const QTextTable* table = document.find("short").currentTable();
    ASSERT_TRUE(table);
    // The rows differ in their number of cells, so cells have to be counted row by row.
    EXPECT_EQ(CellsOf(*table, 0).size(), 3U);
    EXPECT_EQ(CellsOf(*table, 1).size(), 2U);

    QStringList numbers;
    ListCounter counter;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const ListFormat list = RichFormat::ListOf(block.blockFormat());
        // Next runs for each paragraph, also for those outside lists, because it stands before the
        // condition. The counter thus sees the whole document in order, and the outer list goes on
        // with 4 after the inner a and b.
        if (const int number = counter.Next(list); list.type != ListType::None)
            numbers << (list.type == ListType::Bullet ? "*" : RichFormat::NumberText(list.type, number));
    }
    EXPECT_EQ(numbers.join(' '), "3. a. b. 4. 5. * *");
    ExpectExactRoundTrip();
}

TEST_F(RichDocumentTest, WhatOtherProgramsGetWrongCostsOnlyItself)
{
    // Each fault has sound text beside it. List 2 refers to an id that no list has, colour 9 lies
    // beyond the table, the code page is unknown, and the picture has a goal for its width only.
    // The expected text shows that nothing but the faulty part is lost.
    document.SetRtf(
        R"({\rtf1{\colortbl;\red0\green0\blue255;}{\*\listtable{\list{\listlevel\levelnfc23}\listid1}})"
        R"({\*\listoverridetable{\listoverride\listid1\ls1}{\listoverride\listid5\ls2}})"
        R"(\ls1 listed\par\pard\ls2 orphan\par\pard{\highlight1 blue}{\highlight0 none}{\highlight9 beyond})"
        R"({\b\ansicpg99 odd\'e9}{\pict\pngblip\picw4\pich4\picwgoal60\picscalex300\picscaley50 )" +
        test::HexPicture() + "}}");

    EXPECT_EQ(document.PlainText(), QString("listed\norphan\nbluenonebeyondodd\uFFFD\uFFFC"));
    EXPECT_EQ(RichFormat::ListOf(document.find("listed").block().blockFormat()).type, ListType::Bullet);
    EXPECT_EQ(RichFormat::ListOf(document.find("orphan").block().blockFormat()).type, ListType::None);
    // Colour 1 is the first one after the empty entry that opens the table; 0 means no highlight.
    EXPECT_EQ(FormatOf("blue").background().color(), QColor(Qt::blue));
    for (const char* plain : {"none", "beyond"})
        EXPECT_EQ(FormatOf(plain).background().style(), Qt::NoBrush) << plain;
    const std::optional<InlinePicture> picture =
        RichFormat::PictureOf(FormatOf(QChar(QChar::ObjectReplacementCharacter)));
    ASSERT_TRUE(picture);
    // A pixel is 15 twips. The width is 60 twips at 300 %, so 180 / 15 = 12. The height has no
    // goal, so its 4 pixels count, at 50 %.
    EXPECT_EQ(picture->size, QSizeF(12, 2));
}

/// The picture in a text that has one.
std::optional<InlinePicture> PictureIn(const RichDocument& document)
{
    // The cursor found stands just behind the placeholder character, so its format is the
    // picture's. With several pictures it is the first.
    return RichFormat::PictureOf(document.find(QChar(QChar::ObjectReplacementCharacter)).charFormat());
}

TEST_F(RichDocumentTest, APictureIsDecodedNoLargerThanItShowsAndWrittenBackAsItCame)
{
    const QByteArray photo = test::PlainPng({8000, 6000}, 90);
    // At its goal size of 600 × 450, or else across the text.
    for (const auto& [words, decoded] :
         {std::pair{R"(\picw8000\pich6000\picwgoal9000\pichgoal6750)", QSize(1000, 750)}, {"", QSize(2000, 1500)}}) {
        SCOPED_TRACE(words);
        document.SetRtf(QString(R"({\rtf1 a{\pict\pngblip%1 %2}b\par})").arg(words, photo.toHex()));
        const std::optional<InlinePicture> picture = PictureIn(document);
        ASSERT_TRUE(picture);
        // The picture keeps more pixels than it is wide on the page, 1000 for 600 and 2000 for
        // 1200, but far fewer than the 8000 in the file.
        EXPECT_EQ(picture->image.size(), decoded);
        EXPECT_EQ(picture->image.pixelColor(decoded.width() / 2, decoded.height() / 2), QColor(90, 90, 90));
        EXPECT_TRUE(picture->file == photo);
        EXPECT_FALSE(document.HasDamagedPictures());
        // In the second case the RTF read gave no size at all, so picw and pich must come from the
        // picture itself. The file is written back byte for byte and not encoded anew from the
        // smaller image.
        EXPECT_THAT(document.Rtf().toStdString(),
                    testing::AllOf(testing::HasSubstr(R"({\pict\pngblip\picw8000\pich6000)"),
                                   testing::HasSubstr(' ' + photo.toHex().toStdString() + '}')));
        ExpectExactRoundTrip();
    }
}

TEST_F(RichDocumentTest, APictureThatCanNotBeShownKeepsItsFileAndMarksItsPlace)
{
    const QByteArray png = test::PlainPng({400, 300}, 90);
    const QByteArray jpeg = QByteArray::fromHex("FFD8FFE000104A464946") + QByteArray(200, '\x55');
    const QByteArray metafile = QByteArray::fromHex("0100000058000000") + QByteArray(80, '\x01');
    struct Case {
        const char* words;
        QByteArray file;
        bool showsPart;
    };
    // The first three can't be decoded at all and have no image. The PNG cut in half still gives
    // its upper part, yet it too counts as damaged.
    for (const auto& [words, file, showsPart] : {
             Case{R"(\jpegblip\picw40\pich30\picwgoal9000\pichgoal6750)", jpeg, false},
             Case{R"(\emfblip\picw15875\pich11906\picwgoal9000\pichgoal6750)", metafile, false},
             Case{R"(\wmetafile8\picw15875\pich11906\picwgoal9000\pichgoal6750)", metafile, false},
             Case{R"(\pngblip\picw400\pich300\picwgoal9000\pichgoal6750)", png.first(png.size() / 2), true},
         }) {
        SCOPED_TRACE(words);
        const QString group = QString(R"({\pict%1 %2})").arg(words, file.toHex());
        document.SetRtf(R"({\rtf1 a)" + group + R"(b\par})");
        const std::optional<InlinePicture> picture = PictureIn(document);
        ASSERT_TRUE(picture);
        EXPECT_TRUE(picture->file == file);
        // 9000 by 6750 twips at 15 to the pixel. The place keeps its full size even with nothing
        // to show.
        EXPECT_EQ(picture->size, QSizeF(600, 450));
        EXPECT_EQ(picture->image.isNull(), !showsPart);
        EXPECT_TRUE(document.HasDamagedPictures());
        EXPECT_THAT(document.Rtf().toStdString(), testing::HasSubstr(group.toStdString()));

        // What is whole of it, or else the mark of a picture that can't be shown.
        QImage marked(1, 1, QImage::Format_RGB32);
        marked.fill(Qt::white);
        // Painting over white gives the colour as it comes out on the page, which also holds for a
        // translucent one. The painter is a temporary and ends here, before the pixel is read.
        QPainter(&marked).fillRect(marked.rect(), Imaging::UnshownColor);
        const LineRange place = document.Layout().RangeRects(1, 2).front();
        // The picture stands on the baseline and is 450 high, so the two points lie 10 below its
        // top and 10 above its foot. In the half PNG the first falls on decoded grey and the
        // second on bare white.
        const QPoint top(int(place.rect.left()) + 10, int(place.baseline) - 440);
        const QPoint bottom(top.x(), int(place.baseline) - 10);
        const QImage shown = PictureOf(document);
        EXPECT_EQ(shown.pixel(top), showsPart ? qRgb(90, 90, 90) : marked.pixel(0, 0));
        EXPECT_EQ(shown.pixel(bottom), showsPart ? qRgb(255, 255, 255) : marked.pixel(0, 0));
        ExpectExactRoundTrip();
    }
}

TEST_F(RichDocumentTest, TablesSurviveWhereverTheyStand)
{
    const QString row = R"(\trowd\cellx3000\cellx6000\pard\intbl a\cell\cell\row\pard)";
    const QString nested = R"(\trowd\cellx6000\pard\intbl\itap2 x\nestcell y\nestcell)"
                           R"({\*\nesttableprops\trowd\cellx1000\cellx2000\nestrow}\pard\intbl\itap1 z\cell\row)";
    // A table as the whole text, two tables with a paragraph between them, one among empty
    // paragraphs, and one inside a cell of another.
    for (const QString& body : {row, row + R"(\par)" + row, R"(\par\par)" + row + R"(\par\par)", nested}) {
        SCOPED_TRACE(body.toStdString());
        document.SetRtf(R"({\rtf1)" + body + '}');
        ExpectExactRoundTrip();
    }
    // The document still holds the last body, the nested one. simplified turns the separators of
    // cells and paragraphs into single spaces.
    EXPECT_EQ(document.PlainText().simplified(), "x y z");
}

TEST_F(RichDocumentTest, UnreadableRtfIsAnErrorAndChangesNothing)
{
    QTextCursor(&document).insertText("kept");
    // No RTF at all, a byte that is not hexadecimal, and text after the closing brace. The last
    // two begin well, so nothing may reach the document before the end has been read.
    for (const char* rtf : {"plain", R"({\rtf1 a\'zz})", R"({\rtf1 a} behind)"})
        EXPECT_THROW(document.SetRtf(rtf), Error) << rtf;
    EXPECT_EQ(document.PlainText(), "kept");
}

TEST_F(RichDocumentTest, LinesAre55ApartInEveryScriptAndGrowWithTheirSize)
{
    QTextCursor(&document).insertText("ab\n日本 😀\u2028" + QString("word ").repeated(20) + "\n\nz");
    const std::vector<LineRange> lines = document.Layout().RangeRects(0, document.Length());
    ASSERT_EQ(lines.size(), 5U);
    // Row 4 is the empty paragraph. It takes up height but has no part in a range, so the fifth
    // part is row 5, with its baseline at 44 + 275 = 319.
    for (int index = 0; const int row : {0, 1, 2, 3, 5})
        EXPECT_NEAR(lines[index++].baseline, 44 + 55 * row, 0.1);
    EXPECT_EQ(document.size().height(), 6 * 55);

    // A single larger letter makes its line grow by a whole step, from 55 to 110, so that the
    // lines below stay on the grid.
    document.Range(1, 2).mergeCharFormat(RichFormat::Sized(62));
    EXPECT_EQ(document.size().height(), 7 * 55);
}

TEST_F(RichDocumentTest, ARangeHasTheSamePartsWhereverItStartsAndEnds)
{
    // A long paragraph between short ones, with a line break and a change of size inside it.
    QTextCursor(&document).insertText("first\n" + QString("several words per line ").repeated(60) + "\u2028" +
                                      QString("and more ").repeated(40) + "\nlast");
    document.Range(300, 320).mergeCharFormat(RichFormat::Sized(40));
    const std::vector<LineRange> whole = document.Layout().RangeRects(0, document.Length());
    ASSERT_GT(whole.size(), 20U);

    // Each part of a range is the part of a line of the whole, cut to the range.
    for (const auto& [start, end] : {std::pair(0, 3),
                                     {3, 9},
                                     {100, 101},
                                     {250, 900},
                                     {640, document.Length()},
                                     {document.Length() - 2, document.Length()},
                                     {500, 500}}) {
        std::vector<std::pair<int, int>> expected;
        for (const LineRange& line : whole) {
            // Cuts the line to the range and leaves it out if nothing remains. A line from 90 to
            // 180 gives 100 to 101 for that range, and the empty range from 500 to 500 gives no
            // part at all.
            if (std::max(start, line.start) < std::min(end, line.end))
                expected.emplace_back(std::max(start, line.start), std::min(end, line.end));
        }
        std::vector<std::pair<int, int>> found;
        for (const LineRange& part : document.Layout().RangeRects(start, end)) {
            found.emplace_back(part.start, part.end);
            // The lines are in order, so the first one that ends behind the part's start is the
            // line that holds it.
            const auto line = std::ranges::find_if(whole, [&](const LineRange& l) { return l.end > part.start; });
            EXPECT_EQ(part.baseline, line->baseline) << start << ' ' << end;
            EXPECT_EQ(part.rect.top(), line->rect.top());
        }
        EXPECT_EQ(found, expected) << start << ' ' << end;
    }
}

TEST_F(RichDocumentTest, ALineIsFoundAtEachOffsetAsTheLayoutFindsIt)
{
    QTextCursor(&document).insertText(QString("words that wrap   ").repeated(30) + "\u2028end\n\nlast");
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout& layout = *block.layout();
        // Goes past the text on both sides, since LineAt must also agree with Qt on where there is
        // no line.
        for (int offset = -1; offset <= block.length() + 1; ++offset) {
            const QTextLine expected = layout.lineForTextPosition(offset);
            const QTextLine found = LineAt(layout, offset);
            ASSERT_EQ(found.isValid(), expected.isValid()) << offset;
            if (expected.isValid())
                EXPECT_EQ(found.lineNumber(), expected.lineNumber()) << offset;
        }
    }
}

/// Each line of every paragraph, as the layout made it: where it starts, how long it is, how wide it may be.
std::vector<std::tuple<int, int, qreal>> LinesOf(const RichDocument& document)
{
    std::vector<std::tuple<int, int, qreal>> lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (int index = 0; index < block.layout()->lineCount(); ++index) {
            const QTextLine line = block.layout()->lineAt(index);
            // textStart counts from the start of the paragraph; adding the block's position makes
            // it an offset in the document.
            lines.emplace_back(block.position() + line.textStart(), line.textLength(), line.width());
        }
    }
    return lines;
}

/// Qt's own line breaking of the same paragraphs, in the same widths.
std::vector<std::tuple<int, int, qreal>> LinesAsQtBreaksThem(const RichDocument& document)
{
    // The widths have to be read first, because beginLayout throws away the lines they come from.
    // The blocks are laid out again in place, so the document keeps Qt's lines afterwards, and a
    // caller has to take its own with LinesOf beforehand.
    const std::vector<std::tuple<int, int, qreal>> widths = LinesOf(document);
    std::vector<std::tuple<int, int, qreal>> lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QTextLayout& layout = *block.layout();
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // The count of lines made so far, over all paragraphs, finds the width of the same
            // line in the document. If Qt makes more lines than there are widths, the rest get
            // 1200, and the lists differ in length anyway.
            line.setLineWidth(lines.size() < widths.size() ? std::get<2>(widths[lines.size()]) : 1200);
            lines.emplace_back(block.position() + line.textStart(), line.textLength(), line.width());
        }
        layout.endLayout();
    }
    return lines;
}

TEST_F(RichDocumentTest, AWordLongerThanALineBreaksWhereQtBreaksItAndStaysInTheBox)
{
    const auto word = [](int length, char16_t first) {
        QString text(length, u' ');
        for (int index = 0; index < length; ++index)
            text[index] = QChar(first + index * 7 % 26);
        return text;
    };
    const QString cjk = QString("日本語の文章は、空白なしで続く。").repeated(60);
    QTextCursor(&document).insertText(word(3000, 'a') + "\n" +                                   // alone
                                      "a few words before " + word(2000, 'A') + " and after\n" + // among words
                                      word(900, 'a') + "\t" + word(700, 'A') + "\u2028" + word(800, 'a') + "\n" + cjk +
                                      "\n" + // breaks between letters
                                      word(1500, 'a') + "-" + word(600, 'A') + " end");
    // The long word of the second paragraph runs from 3020 to 5020, so this size changes in the
    // middle of it. The next range begins inside the same word and ends inside the first word of
    // the third paragraph.
    document.Range(3100, 3300).mergeCharFormat(RichFormat::Sized(60));
    document.Range(5000, 5400).mergeCharFormat(RichFormat::Sized(12));

    // Narrow, and so wide that a long word fits in a line after all.
    for (const qreal width : {1200.0, 400.0, 40'000.0}) {
        document.setTextWidth(width);
        const auto lines = LinesOf(document);
        // Five paragraphs and one line separator make six lines at the least, which is what
        // remains when each of them fits.
        ASSERT_GT(lines.size(), width > 10'000 ? 5U : 60U) << width;
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            for (int index = 0; index < block.layout()->lineCount(); ++index) {
                const QTextLine line = block.layout()->lineAt(index);
                EXPECT_LE(line.naturalTextWidth(), line.width() + 0.5) << width << ' ' << line.textStart();
            }
        }
        // The document's lines were taken before this call, which lays the text out again. The
        // next pass sets another width and so starts from a fresh layout.
        EXPECT_EQ(lines, LinesAsQtBreaksThem(document)) << width;
    }
}

} // namespace
} // namespace pavilune
