/*
 * Tests how a page becomes a picture and a file. The helpers build a page with shapes, pictures,
 * texts and ink, and turn it into a PageSnapshot, which DrawingDevice draws in two ways: from the
 * entities and from a grid. The tests compare both with each other and with the live scene, send
 * the content through a saved file and back, and check single pixels for paper, dashes, rotation
 * and cropping. One table of formatted paragraphs serves both to make a text and to check it,
 * before saving and after loading.
 */
#include "base/drawing_attributes.h"
#include "base/paper_data_type.h"
#include "entities/loader/png_loader.h"
#include "entities/support/sample_entities.h"
#include "entities/text/text.h"
#include "entities/text/text_builder.h"
#include "entities/text/text_format.h"
#include "platform/imaging/imaging.h"
#include "platform/ink/ink_renderer.h"
#include "platform/ink/ink_stream.h"
#include "platform/richtext/rich_document.h"
#include "platform/richtext/rich_edit_box.h"
#include "platform/support/handwriting.h"
#include "platform/support/rich_samples.h"
#include "rendering/drawing_device.h"
#include "rendering/page_snapshot.h"
#include "storage/chunks/writer.h"
#include "support/test_support.h"

#include <QGraphicsScene>
#include <QPainter>

#include <algorithm>

namespace pavilune {
namespace {

constexpr QSize PageSize(1400, 2700);

EntitySnapshots SnapshotsOf(const EntityList& entities)
{
    EntitySnapshots snapshots;
    std::ranges::transform(entities, std::back_inserter(snapshots), &Entity::Snapshot);
    return snapshots;
}

PageSnapshot SnapshotOf(const LoadedPage& content, const InkSnapshot& ink = {})
{
    // The crop covers the whole page and the paper keeps its defaults; tests that need others
    // change them afterwards.
    return {.pageSize = PageSize,
            .crop = QRectF({}, PageSize),
            .pictures = SnapshotsOf(content.pictures),
            .shapes = SnapshotsOf(content.shapes),
            .texts = SnapshotsOf(content.texts),
            .ink = ink};
}

EntityPtr
FormattedText(const QRectF& rect, double angle,
              const QString& rtf = R"({\rtf1\ansi{\colortbl;\red200\green0\blue0;}\fs62 Plain, {\b bold}, )"
                                   R"({\i italic}, {\ul under} and {\cf1\fs90 red}\par\qc \u1052?\u1080?\u1088? )"
                                   R"({\strike gone}\par})")
{
    const auto text = std::make_shared<Text>();
    text->SetRichValue(rtf);
    text->Geometry() = {rect.topLeft(), rect.bottomRight(), angle};
    // The geometry was assigned directly, so the points are updated after it.
    text->UpdatePoints();
    return text;
}

/// One paragraph in four scripts, as often as there are paragraphs below.
constexpr QStringView Scripts = u"Latin Привет 日本語 😀";
/// Where each script begins in it.
constexpr int ScriptStarts[] = {0, 6, 13, 17};

/// A paragraph of EveryFormatText: the commands of the text toolbar that it is given, in order, and what they make.
struct FormattedParagraph {
    // Applied one after another to the whole paragraph. The other fields hold the state after the
    // last of them, not what each one does.
    std::vector<const char*> commands;
    Qt::Alignment alignment = Qt::AlignLeft;
    ListFormat list;
    int indents = 0;
    bool bold = false;
    bool italic = false;
    bool struck = false;
    bool underlined = false;
    bool linked = false;
    double size = TextBuilder::FontSize;
    /// Only where a command set it.
    QColor color;
};

// Some results come from several commands or from a side effect: a link is underlined without
// being told to, two indents and one step back leave 1, and AlignLeft undoes AlignCenter.
const std::vector<FormattedParagraph> FormattedParagraphs = {
    {.commands = {"Bold", "FontIncrease", "AlignCenter", "MakeLink"},
     .alignment = Qt::AlignHCenter,
     .bold = true,
     .underlined = true,
     .linked = true,
     .size = 32},
    {.commands = {"Italic", "FontDecrease", "AlignRight", "BulletedList"},
     .alignment = Qt::AlignRight,
     .list = {ListType::Bullet},
     .italic = true,
     .size = 30},
    {.commands = {"Strikethrough", "FontColor", "NumberedList"},
     .list = {ListType::Arabic},
     .struck = true,
     .color = Qt::darkRed},
    {.commands = {"Underlined", "NumberedList", "IncreaseIndent", "IncreaseIndent", "DecreaseIndent"},
     .list = {ListType::Arabic, 1},
     .indents = 1,
     .underlined = true},
    {.commands = {"AlignCenter", "AlignLeft"}},
};

int ParagraphStart(qsizetype paragraph)
{
    // One more for the line break. The line has 19 UTF-16 units, as the emoji takes two, so
    // paragraph 2 starts at 40.
    return int(paragraph * (Scripts.size() + 1));
}

QString EveryFormatPlainText()
{
    return QStringList(FormattedParagraphs.size(), Scripts.toString()).join('\n');
}

EntityPtr EveryFormatText()
{
    const auto text = std::make_shared<Text>();
    RichDocument& document = text->Box().Document();
    document.Range(0, 0).insertText(EveryFormatPlainText());
    for (qsizetype paragraph = 0; paragraph < qsizetype(FormattedParagraphs.size()); ++paragraph) {
        for (const char* command : FormattedParagraphs[paragraph].commands) {
            const int start = ParagraphStart(paragraph);
            // Selects the paragraph without its line break, and does so anew before each command,
            // so that none depends on the selection that the one before it left.
            text->Box().setTextCursor(document.Range(start, start + int(Scripts.size())));
            // The colour goes along with every command, but the table expects it only where
            // FontColor was given.
            TextFormat(text->Box()).Format(command, Qt::darkRed);
        }
    }
    text->Geometry() = {{140, 1130}, {1260, 1270}};
    text->UpdatePoints();
    return text;
}

/// What EveryFormatText was given, in each paragraph and each script.
void ExpectEveryFormat(const Text& text)
{
    RichDocument& document = text.Box().Document();
    // All positions below are counted in this text, so nothing more is checked if it differs. That
    // ends only this function; the calling test goes on.
    ASSERT_EQ(document.PlainText(), EveryFormatPlainText());
    for (qsizetype paragraph = 0; paragraph < qsizetype(FormattedParagraphs.size()); ++paragraph) {
        const FormattedParagraph& expected = FormattedParagraphs[paragraph];
        const QTextBlockFormat block = document.findBlockByNumber(int(paragraph)).blockFormat();
        SCOPED_TRACE(testing::Message() << "paragraph " << paragraph);
        // Flags for vertical alignment are left out of the comparison.
        EXPECT_EQ(block.alignment() & Qt::AlignHorizontal_Mask, expected.alignment);
        EXPECT_EQ(RichFormat::ListOf(block), expected.list);
        // The indent is defined in points and the margin is in pixels; without an indent both are
        // 0.
        EXPECT_DOUBLE_EQ(block.leftMargin(), expected.indents * TextFormat::TabSpace * RichFormat::PixelsPerPoint);
        for (const int script : ScriptStarts) {
            SCOPED_TRACE(testing::Message() << "script at " << script);
            // Each script is checked on its own, as a format could be lost for just one of them.
            // The third script of paragraph 1 is at 20 + 13 = 33.
            const int at = ParagraphStart(paragraph) + script;
            const QTextCharFormat format = document.Range(at, at + 1).charFormat();
            EXPECT_EQ(format.font().bold(), expected.bold);
            EXPECT_EQ(format.fontItalic(), expected.italic);
            EXPECT_EQ(format.fontStrikeOut(), expected.struck);
            EXPECT_EQ(format.fontUnderline(), expected.underlined);
            EXPECT_EQ(format.anchorHref().isEmpty(), !expected.linked);
            EXPECT_EQ(format.fontPointSize(), expected.size);
            if (expected.color.isValid())
                EXPECT_EQ(format.foreground().color(), expected.color);
        }
    }
}

/// All 38 shapes and a rotated one, plain, cropped and rotated pictures, plain and rotated text, and a box with
/// everything that a text box can show.
LoadedPage EveryEntity()
{
    LoadedPage content;
    // Starts at type 1, as type 0 is no shape.
    for (int i = 0; i < EntityTypeCount - 1; ++i) {
        // Eight to a row: i = 10 is column 2 of row 1, at x = 140 + 290 = 430 and y = 30 + 125 =
        // 155. The width of 110.5 puts edges between pixels.
        const QRectF cell(140 + i % 8 * 145, 30 + i / 8 * 125, 110.5, 90);
        content.shapes.push_back(
            test::MakeShape(EntityType(i + 1), cell, {QColor::fromHsv(i * 9, 255, 170), 3 + i % 3}));
    }
    content.shapes.push_back(test::MakeShape(EntityType::ellipse, {1020, 550, 200, 60}));
    // Turned about the centre of its own box.
    content.shapes.back()->Rotate({20, {1120, 580}});

    for (const double x : {150, 450, 750})
        content.pictures.push_back(test::MakePicture({x, 690, 240, 160}));
    // The clip is written straight into the geometry. The second picture then has its points
    // updated, and the third is turned, so cropping is tested both with and without rotation.
    for (const EntityPtr& picture : {content.pictures[1], content.pictures[2]})
        picture->Geometry().clipRectangle = {60, 40, 170, 110};
    content.pictures[1]->UpdatePoints();
    content.pictures[2]->Rotate({-25, {900, 790}});

    content.texts = {FormattedText({140, 880, 600, 240}, 0), FormattedText({760, 920, 500, 240}, 10),
                     FormattedText({140, 1450, 1120, 1200}, 0, test::RichSample())};
    return content;
}

InkSnapshot EveryPen()
{
    using enum PenAttributes::Type;
    InkSnapshot ink;
    for (const auto type : {Marker, Pencil, Calligraphy, Highlighter, HighlighterSquared}) {
        // The number of strokes so far gives the place: 150, 370 and so on to 1030. A sixth pen
        // would end at 1440, beyond the page's width of 1400.
        const QRectF box(150 + 220.0 * double(ink.size()), 1280, 190, 120);
        const PenAttributes pen{QColor::fromHsv(220 - 40 * int(type), 255, 200), 7, type};
        ink.push_back(InkStroke::Create(test::Scribble(box), DrawingAttributes::Pen2Attributes(pen))->Data());
    }
    return ink;
}

/// The largest difference in any channel, from 0 to 255, between the averages of 4 by 4 pixels. An edge that is one
/// pixel off makes 64, a missing letter or underline twice that or more.
int LargestDifference(const QImage& first, const QImage& second)
{
    const auto averaged = [](const QImage& image) {
        // One format for both, so that the bytes compared belong to the same channel. Scaling to a
        // fixed size makes the byte counts equal, but also hides a wrong size, which the caller
        // has to check.
        return image.convertToFormat(QImage::Format_ARGB32_Premultiplied)
            .scaled(PageSize / 4, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };
    const QImage a = averaged(first);
    const QImage b = averaged(second);
    int largest = 0;
    for (qsizetype at = 0; at < a.sizeInBytes(); ++at)
        largest = std::max(largest, std::abs(a.bits()[at] - b.bits()[at]));
    return largest;
}

TEST(DrawingDevice, BothRoadsShowWhatTheScreenShows)
{
    const LoadedPage content = EveryEntity();
    const PageSnapshot page = SnapshotOf(content, EveryPen());
    // The worker gets its own copy of the page and shares no scene with this thread.
    const auto [fromEntities, fromGrid] = test::Await(RunOnWorker([page] {
        return std::pair(DrawingDevice(page).SoftwareBitmapFromEntities(),
                         DrawingDevice(page).SoftwareBitmapFromGrid());
    }));

    QGraphicsScene scene;
    // Pictures, shapes, then texts: items added later lie on top when nothing else orders them.
    for (const EntityList& layer : {content.pictures, content.shapes, content.texts}) {
        for (const EntityPtr& entity : layer)
            scene.addItem(&entity->Element());
    }
    QImage screen = test::RenderScene(scene, PageSize);
    // A scene deletes the items that it still holds when it is destroyed. These belong to entities
    // that outlive it, so they are taken out first.
    for (QGraphicsItem* element : scene.items())
        scene.removeItem(element);
    QPainter painter(&screen);
    // The scene holds no ink, so the strokes are drawn over it here.
    InkRenderer::Draw(painter, page.ink);
    painter.end();

    ASSERT_EQ(fromEntities.size(), PageSize);
    ASSERT_EQ(fromGrid.size(), PageSize);
    // The two ways may differ by an edge one pixel off, which makes 64, but not by a missing
    // letter. The grid has to come much closer to the screen.
    EXPECT_LT(LargestDifference(fromEntities, fromGrid), 80);
    EXPECT_LT(LargestDifference(fromGrid, screen), 16);
}

TEST(PageSnapshot, EveryKindOfContentSurvivesItsFile)
{
    LoadedPage content = EveryEntity();
    content.texts.push_back(EveryFormatText());
    // Checked before saving as well, so that a failure after loading points to the file and not to
    // the formatting.
    ExpectEveryFormat(static_cast<const Text&>(*content.texts.back()));
    const PageSnapshot page = SnapshotOf(content, EveryPen());
    const QByteArray png = Imaging::EncodePng(DrawingDevice(page).SoftwareBitmapFromEntities());
    const StorageFile file = test::Scratch().File("Note#1.png");
    // The file holds the picture together with the data from which the content can be loaded
    // again.
    file.Write(AssemblePageFile(png, page.ToBuffer()));

    const LoadedPage loaded = test::Await(PngLoader::LoadAsync(file));
    ASSERT_EQ(loaded.failure, QString());
    EXPECT_EQ(loaded.shapes.size(), page.shapes.size());
    // Loaded pictures are numbered one after another, in their order.
    EXPECT_EQ(loaded.pictures[2]->Id(), loaded.pictures[0]->Id() + 2);
    // The loaded content, with its ink read from a file of its own, is written again and has to
    // give the same bytes. EXPECT_TRUE keeps a failure from printing both buffers.
    EXPECT_TRUE(SnapshotOf(loaded, InkStream::ReadExpected(loaded.inkFile.ReadAll())).ToBuffer() == page.ToBuffer());
    // Stops here if the count is wrong, as the last text is used next.
    ASSERT_EQ(loaded.texts.size(), content.texts.size());
    ExpectEveryFormat(static_cast<const Text&>(*loaded.texts.back()));
    // The saved file can still be opened as an ordinary picture.
    EXPECT_EQ(Imaging::DecodeFile(file.Path()).size(), PageSize);
    EXPECT_TRUE(PageSnapshot().ToBuffer().isEmpty());
}

TEST(DrawingDevice, PaperAndMarginLinesAreDrawnOnlyWhenTheyAreSaved)
{
    PageSnapshot page = SnapshotOf({});
    page.paper = {.borderLine = true, .paperName = CustomPaperName, .backgroundColor = Qt::gray};
    // Crops the page to a single pixel and reads that. It refers to the page itself, so changes to
    // the paper below count from the next call.
    const auto colorAt = [&page](int x, int y) {
        page.crop = QRectF(x, y, 1, 1);
        return DrawingDevice(page).SoftwareBitmapFromEntities().pixelColor(0, 0);
    };
    // Line and background are set, but not marked for saving, so the pixel stays transparent.
    EXPECT_EQ(colorAt(120, 9).alpha(), 0);

    page.paper.saveBackground = true;
    // Each margin line is two pixels wide, about x = 120 and x = 1280; at 121 the background shows
    // again.
    for (const int x : {119, 120, 1279, 1280})
        EXPECT_EQ(colorAt(x, 1499), QColor("#C4728D")) << x;
    EXPECT_EQ(colorAt(121, 9), QColor(Qt::gray));

    page.paper.borderLine = false;
    page.customPaper = Imaging::Decode(test::QuarteredPng());
    // Just below the middle of the page at 1350, in the lower left quarter of the custom paper,
    // and where the margin line was before it was switched off.
    EXPECT_EQ(colorAt(120, 1400), QColor(Qt::blue));
}

TEST(DrawingDevice, AnEllipseTurnsWithItsAngleAndADashDotLineShowsItsDots)
{
    LoadedPage content;
    content.shapes = {test::MakeShape(EntityType::ellipsefill, {100, 100, 400, 100}, {Qt::red}),
                      test::MakeShape(EntityType::linedashdot, {100, 600, 800, 0}, {Qt::blue, 10})};
    // The box of 400 by 100 is turned about its centre, and so reaches from 250 to 350 across and
    // from -50 to 350 down.
    content.shapes[0]->Rotate({90, {300, 150}});
    const PageSnapshot page = SnapshotOf(content);
    for (const QImage& picture :
         {DrawingDevice(page).SoftwareBitmapFromEntities(), DrawingDevice(page).SoftwareBitmapFromGrid()}) {
        // The ellipse has turned about its centre, and stands upright.
        EXPECT_EQ(picture.pixelColor(300, 20), QColor(Qt::red));
        // Inside the ellipse before it was turned, and outside now.
        EXPECT_EQ(picture.pixelColor(150, 150).alpha(), 0);
        // From the line's start, in widths of its pen: a dash of 4, a gap of 4, a dot of 1 and a gap of 4.
        const auto alphaAt = [&](double widths) { return picture.pixelColor(int(100 + widths * 10), 600).alpha(); };
        // The points lie in the middle of each part, 8.5 for the dot between 8 and 9. The pattern
        // repeats after 13 widths, so 15 is in the next dash.
        EXPECT_EQ(alphaAt(2), 255);
        EXPECT_EQ(alphaAt(6), 0);
        EXPECT_EQ(alphaAt(8.5), 255);
        EXPECT_EQ(alphaAt(11), 0);
        EXPECT_EQ(alphaAt(15), 255);
    }
}

TEST(DrawingDevice, TheCropTakesEveryPixelThatItTouchesOnThePage)
{
    // Two squares of one pixel mark the first and the last pixel that the crop below should keep.
    PageSnapshot page = SnapshotOf({.shapes = {test::MakeShape(EntityType::rectfill, {10, 20, 1, 1}, {Qt::red}),
                                               test::MakeShape(EntityType::rectfill, {111, 70, 1, 1}, {Qt::blue})}});
    const auto cropped = [&page](const QRectF& crop) {
        page.crop = crop;
        return DrawingDevice(page).SoftwareBitmapFromGrid();
    };
    // Content that ends in a fraction of a pixel keeps its last row and column.
    const QImage fractions = cropped({10.7, 20.2, 100.9, 50.5});
    // Across, the crop runs from 10.7 to 111.6 and is widened to 10 and 112, which makes 102.
    // Down, it runs from 20.2 to 70.7 and becomes 20 to 71, which makes 51.
    EXPECT_EQ(fractions.size(), QSize(102, 51));
    EXPECT_EQ(fractions.pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(fractions.pixelColor(101, 50), QColor(Qt::blue));
    // Only the part on the page remains: 50 of the 100 columns, and the last 100 rows however high
    // the crop is.
    EXPECT_EQ(cropped({-50, PageSize.height() - 100.0, 100, 1e9}).size(), QSize(50, 100));
    // A crop that misses the page gives one pixel, not an empty image.
    EXPECT_EQ(cropped({5000, 0, 10, 10}).size(), QSize(1, 1));
}

TEST(DrawingDevice, APictureWithDamagedPixelsDoesNotFailTheSave)
{
    const QByteArray png = test::QuarteredPng();
    // Cut six bytes into the compressed pixels: the header is whole, so the size is known, but the
    // pixels can't be read completely.
    const auto source = PictureSource::FromBytes(png.first(png.indexOf("IDAT") + 10));
    const PageSnapshot page = SnapshotOf({.pictures = {std::make_shared<Picture>(source, EntityGeometry{{}, {9, 9}})}});
    // The drawing still finishes, and leaves something visible in the middle of the picture's
    // place.
    EXPECT_GT(DrawingDevice(page).SoftwareBitmapFromEntities().pixelColor(4, 4).alpha(), 0);
}

} // namespace
} // namespace pavilune
