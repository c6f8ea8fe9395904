/*
 * Checks what the loader makes of page files, whether sound, damaged, old or not pages at all. The
 * helpers build chunks and place them in a small PNG, and Load writes the result to a scratch file
 * and reads it back through PngLoader. A loaded page holds the entities that could be read, along
 * with flags for what was lost. The rule behind most cases is that damage to one chunk costs that
 * chunk alone, and that the page's own picture stands in when its ink cannot be read.
 */
#include "entities/loader/png_loader.h"
#include "entities/support/sample_entities.h"
#include "platform/imaging/imaging.h"
#include "platform/ink/ink_stream.h"
#include "storage/chunks/writer.h"
#include "storage/support/garbled.h"
#include "support/test_support.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QPainter>
#include <QRandomGenerator>
#include <QThreadPool>

namespace pavilune {
namespace {

// The name matters as much as the bytes: the default one makes the loader look for a page, while
// under a name like "a.png" the same bytes open as a plain picture.
LoadedPage Load(const QByteArray& bytes, const QString& name = "Note#1.png")
{
    const StorageFile file = test::Scratch().File(name);
    file.Write(bytes);
    return test::Await(PngLoader::LoadAsync(file));
}

QByteArray PageWith(const QByteArray& chunks)
{
    return AssemblePageFile(test::QuarteredPng(), chunks);
}

QByteArray ChunkOf(const char* type, const Writer& payload)
{
    return Writer().AppendChunk(type, payload.Buffer()).Buffer();
}

QByteArray StarChunk()
{
    return test::MakeShape(EntityType::star, {0, 0, 50, 50})->ToBuffer();
}

// Both entries point to the same stroke, so the two are equal in every respect. Tests use this to
// see when equal strokes are merged and when they are kept.
InkSnapshot TwinStrokes(const QColor& color)
{
    const auto stroke = InkStroke::FromPositions({{0, 0}, {30, 40}}, {.color = color})->Data();
    return {stroke, stroke};
}

TEST(PngLoader, AnyOtherPictureOpensAsAPlainOne)
{
    const QByteArray gif =
        QByteArray::fromHex("474946383961 01000100800000 000000FFFFFF 2C000000000100010000 02024401003B");
    // The last pair is a proper page with a shape in it. Its name alone makes it a plain picture,
    // so its chunk must stay in the bytes and not become an entity.
    for (const auto& [bytes, name] :
         {std::pair{test::QuarteredPng(), "a.png"}, {gif, "a.png"}, {PageWith(StarChunk()), "a.PNG"}}) {
        const LoadedPage page = Load(bytes, name);
        ASSERT_TRUE(page.flatPicture) << name;
        EXPECT_TRUE(page.flatPicture->Bytes() == bytes);
        EXPECT_TRUE(page.shapes.empty());
        EXPECT_TRUE(page.IsComplete());
        EXPECT_FALSE(page.InkShownAsPicture());
    }
}

TEST(PngLoader, AnEmptyPageIsNeitherAPictureNorAFailure)
{
    // These are a file of no bytes, a page without chunks, and no file at all.
    for (const LoadedPage& page : {Load({}), Load(PageWith({})), test::Await(PngLoader::LoadAsync({}))}) {
        EXPECT_FALSE(page.flatPicture || page.inkFile);
        EXPECT_TRUE(page.IsComplete());
    }
}

QByteArray TextChunk()
{
    return ChunkOf("sRTF", Writer().Concat(QRectF(10, 10, 200, 50)).Concat(R"({\rtf1 Hello\par})"));
}

TEST(PngLoader, ATextStaysSoundWhenTheWorkerThatReadItsFileRetires)
{
    const LoadedPage page = Load(PageWith(TextChunk()));
    ASSERT_EQ(page.texts.size(), 1);
    // As an idle worker does after a while, and with it go the fonts that its thread made.
    QThreadPool::globalInstance()->waitForDone();

    QGraphicsScene scene;
    scene.addItem(&page.texts[0]->Element());
    QImage image(300, 100, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    scene.render(&painter, image.rect(), image.rect());
    painter.end();
    // A scene deletes the items that it still holds when it goes, but this one belongs to the
    // text, which outlives the scene here. Without this line it would be deleted twice.
    scene.removeItem(&page.texts[0]->Element());
    // Shrinking to a single pixel averages the image. Untouched white would give 255, so anything
    // below 250 means that letters were painted.
    EXPECT_LT(image.scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).pixelColor(0, 0).lightness(), 250);
}

/// So many strokes of random points that their stream is larger than what gets cut from it.
InkSnapshot ManyStrokes()
{
    // The fixed seed gives the same strokes in each run, so the cuts below fall in the same
    // places.
    QRandomGenerator random(7);
    InkSnapshot ink;
    for (int stroke = 0; stroke < 100; ++stroke) {
        QList<QPointF> points;
        for (int point = 0; point < 40; ++point)
            points.emplace_back(random.bounded(2000.0), random.bounded(3000.0));
        ink.push_back(InkStroke::FromPositions(points, {})->Data());
    }
    return ink;
}

QByteArray NoisePng(QSize size)
{
    QImage noise(size, QImage::Format_RGB32);
    QRandomGenerator random(3);
    // Random pixels hardly compress, so 100 by 100 of them leave enough pixel data to cut into.
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            noise.setPixel(x, y, random.generate());
    }
    return Imaging::EncodePng(noise);
}

QByteArray PictureChunk(const QByteArray& file)
{
    return ChunkOf("sIMG", Writer().Concat(QRectF(0, 0, 40, 40)).Concat(file));
}

TEST(PngLoader, ReadsEveryChunkThatIsWholeAndShowsThePageWhereItsInkIsLost)
{
    const QByteArray stream = InkStream::Write(ManyStrokes());
    ASSERT_GT(stream.size(), 6000);
    const QByteArray ink = Writer().AppendChunk("sINK", stream).Buffer();
    const QByteArray noise = NoisePng({100, 100});
    const QByteArray textAndInk = TextChunk() + ink;
    const QByteArray bigPicture = PictureChunk(noise);
    const QRectF rect(0, 0, 9, 9);
    const QByteArray twoMore = Writer().AppendChunk("sINK", InkStream::Write(TwinStrokes(Qt::red))).Buffer();
    // The PNG is complete here, with its own end chunk, and the page's chunks follow behind it.
    // The reader must not stop at that end.
    const QByteArray pastTheEnd = test::QuarteredPng() + Writer().AppendIntChunk("sVER", 3).Buffer() + textAndInk;
    const auto paper = [&](const char* type, const Writer& payload) { return PageWith(ChunkOf(type, payload) + ink); };

    struct Case {
        const char* what;
        QByteArray file;
        size_t pictures, shapes, texts;
        int strokes;
        bool showsPagePicture;
        /// Nothing is lost, but the file is not as we write it.
        bool readWhole = false;
    };
    // Most cases put sound chunks behind the damaged one, to show that reading goes on after it.
    // The page picture is expected where ink is lost or may have been: "a length past the end" has
    // no ink in it, but what the broken chunk hid cannot be known. It is not expected where the
    // page's picture is garbled itself. In "one point" the 28 bytes are 8 for the point and 20 for
    // the pen, so the chunk is long enough and only the number of points is wrong.
    const Case cases[] = {
        {"a picture of random bytes", PageWith(PictureChunk(NoisePng({9, 9}).sliced(8)) + textAndInk), 0, 0, 1, 100,
         false},
        {"a shape of an unknown kind",
         PageWith(StarChunk() + ChunkOf("sSHP", Writer().ConcatCountedText("sphere")) + textAndInk), 0, 1, 1, 100,
         false},
        {"ink cut 3,000 bytes short",
         PageWith(TextChunk() + Writer().AppendChunk("sINK", stream.chopped(3000)).Buffer()), 0, 0, 1, 0, true},
        {"a file cut 3,000 bytes short", PageWith(textAndInk).chopped(3000), 0, 0, 1, 0, true},
        {"a picture cut inside its pixel data", PageWith(PictureChunk(noise.first(noise.size() / 2)) + textAndInk), 1,
         0, 1, 100, false},
        {"a file cut inside a picture's pixel data",
         PageWith(TextChunk() + bigPicture + ink).chopped(ink.size() + 3000), 0, 0, 1, 0, true},
        {"a file of zeros", QByteArray(20'000, '\0'), 0, 0, 0, 0, false},
        {"a wrong check value", PageWith(StarChunk() + textAndInk.chopped(1) + '?'), 0, 1, 1, 0, true},
        {"a garbled picture", test::WithGarbledPicture(PageWith(StarChunk() + textAndInk)), 0, 1, 1, 100, false},
        {"a garbled picture and ink", test::WithGarbledPicture(PageWith(StarChunk() + textAndInk.chopped(1) + '?')), 0,
         1, 1, 0, false},
        {"a length past the end", PageWith(StarChunk() + Writer().Concat(1000).Concat("sSHP").Buffer()), 0, 1, 0, 0,
         true},
        {"one point",
         PageWith(ChunkOf("sSHP", Writer().ConcatCountedText("rect").Concat(1).Concat(QByteArray(28, 0))) + textAndInk),
         0, 0, 1, 100, false},
        {"endless points",
         PageWith(ChunkOf("sSHP", Writer().ConcatCountedText("rect").Concat(0x7FFFFFFF)) + textAndInk), 0, 0, 1, 100,
         false},
        {"missing pixels", PageWith(ChunkOf("sIM2", Writer().Concat(rect).Concat(10'000).Concat(10'000)) + textAndInk),
         0, 0, 1, 100, false},
        {"endless pixels",
         PageWith(ChunkOf("sIM2", Writer().Concat(rect).Concat(0x7FFFFFFF).Concat(0x7FFFFFFF)) + textAndInk), 0, 0, 1,
         100, false},
        {"a short text", PageWith(ChunkOf("sRTF", Writer("abc")) + StarChunk() + ink), 0, 1, 0, 100, false},
        {"foreign ink", PageWith(TextChunk() + ChunkOf("sINK", Writer("GIF89a and more"))), 0, 0, 1, 0, true},
        // Each stroke once, even where the same ink was written twice.
        {"ink twice", PageWith(TextChunk() + ink + twoMore + ink), 0, 0, 1, 102, false, true},
        {"chunks after the end of the picture", pastTheEnd, 0, 0, 1, 100, false, true},
        {"chunks after the end, cut short", pastTheEnd.chopped(3000), 0, 0, 1, 0, true},
        {"a paper size that is none", paper("sSTD", Writer().ConcatCountedText("A4½")), 0, 0, 0, 100, false},
        {"a paper colour that is none", paper("sBKC", Writer().ConcatCountedText("#ZZ00FF00")), 0, 0, 0, 100, false},
        {"a paper setting without its byte", paper("sBRL", Writer()), 0, 0, 0, 100, false},
    };
    for (const Case& damaged : cases) {
        const LoadedPage page = Load(damaged.file);
        // This holds for the two cases that were read whole as well: a file laid out in another
        // way than ours does not count as complete, even though nothing of it is missing.
        EXPECT_FALSE(page.IsComplete()) << damaged.what;
        EXPECT_EQ(page.pictures.size(), damaged.pictures) << damaged.what;
        EXPECT_EQ(page.shapes.size(), damaged.shapes) << damaged.what;
        EXPECT_EQ(page.texts.size(), damaged.texts) << damaged.what;
        EXPECT_EQ(page.numStrokes, damaged.strokes) << damaged.what;
        EXPECT_EQ(bool(page.pagePicture), damaged.showsPagePicture) << damaged.what;
        EXPECT_EQ(page.readWhole, damaged.readWhole) << damaged.what;
        // The flag must stay unset when the ink is lost along with the picture, as the entities
        // are then not all there.
        EXPECT_EQ(page.lostOnlyPicture, damaged.what == std::string("a garbled picture")) << damaged.what;
        if (page.pagePicture) {
            EXPECT_EQ(page.pagePicture->PixelSize(), QSize(40, 40)) << damaged.what;
            EXPECT_FALSE(page.pagePicture->Bytes().contains("sINK")) << damaged.what;
        }
    }
    // Cut in the page's own picture, what is left of that is all there is of the page.
    const QByteArray whole = PageWith(textAndInk);
    // The first "IDAT" belongs to the page's own picture, and the cut leaves 20 bytes from that
    // name on, far from all the chunks behind it.
    const LoadedPage cut = Load(whole.first(whole.indexOf("IDAT") + 20));
    EXPECT_FALSE(cut.IsComplete());
    EXPECT_TRUE(cut.InkShownAsPicture());

    // The first is shorter than a PNG signature. The last loses the end chunk of 12 bytes and 8
    // bytes of the chunk before it.
    for (const QByteArray& bytes : {QByteArray("PN"), QByteArray("no picture"), test::QuarteredPng().chopped(20)})
        EXPECT_FALSE(Load(bytes).IsComplete());
    EXPECT_FALSE(test::Await(PngLoader::LoadAsync(test::Scratch().File("missing.png"))).IsComplete());
}

TEST(PngLoader, RawPixelsBecomeAnOrdinaryPicture)
{
    const QRectF rect(5, 5, 200, 100);
    // The fields are the place, an empty crop, the angle, and then a width of 2 and a height of 1.
    // Four bytes follow for each pixel, blue first and red third. The fourth byte of the first
    // pixel is 0, yet the pixel has to come out opaque.
    const Writer payload = Writer().Concat(rect).Concat(QRectF()).Concat(15).Concat(2).Concat(1).Concat(
        QByteArray::fromHex("FF000000 0000FFFF"));
    const LoadedPage page = Load(PageWith(ChunkOf("rIM2", payload)));
    ASSERT_EQ(page.pictures.size(), 1);
    const auto& picture = dynamic_cast<const Picture&>(*page.pictures[0]);
    EXPECT_EQ(picture.Geometry().GetBoundingRectangle(), rect);
    EXPECT_EQ(picture.Geometry().rotateAngle, 15);
    // The first four bytes of a chunk are its length and the next four its type. Raw pixels came
    // in as rIM2 and go out as a picture file in rIMG.
    EXPECT_EQ(picture.ToBuffer().sliced(4, 4), "rIMG");
    const QImage pixels = picture.Source()->Decode(0);
    EXPECT_EQ(pixels.pixelColor(0, 0), QColor(Qt::blue));
    EXPECT_EQ(pixels.pixelColor(1, 0), QColor(Qt::red));
}

TEST(PngLoader, InkOfOlderVersionsIsConverted)
{
    // This is an ink stream with no PNG around it, saved under a page's name. The loader must
    // still take it for ink, and turn translucent strokes into highlighter ones.
    const QByteArray translucent = InkStream::Write(TwinStrokes(QColor(255, 255, 0, 128)));
    const LoadedPage bare = Load(translucent);
    EXPECT_TRUE(bare.converted);
    EXPECT_TRUE(InkStream::ReadExpected(bare.inkFile.ReadAll()).back()->attributes.drawAsHighlighter);

    // In version 1 the twins become one stroke and the page counts as converted. In version 3 the
    // same ink is left as it is, so both strokes stay.
    for (const auto& [version, strokes] : {std::pair{1, 1}, {3, 2}}) {
        const LoadedPage page =
            Load(PageWith(Writer().AppendIntChunk("sVER", version).AppendChunk("sINK", translucent).Buffer()));
        EXPECT_EQ(page.numStrokes, strokes);
        EXPECT_EQ(page.converted, version == 1);
    }
}

} // namespace
} // namespace pavilune
