#include "entities/loader/png_loader.h"
#include "entities/support/sample_entities.h"
#include "platform/ink/ink_stream.h"
#include "storage/chunks/writer.h"
#include "support/test_support.h"

namespace pavilune {
namespace {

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

InkSnapshot TwinStrokes(const QColor& color)
{
    const auto stroke = InkStroke::FromPositions({{0, 0}, {30, 40}}, {.color = color})->Data();
    return {stroke, stroke};
}

TEST(PngLoader, AnyOtherPictureOpensAsAPlainOne)
{
    const QByteArray gif =
        QByteArray::fromHex("474946383961 01000100800000 000000FFFFFF 2C000000000100010000 02024401003B");
    for (const auto& [bytes, name] :
         {std::pair{test::QuarteredPng(), "a.png"}, {gif, "a.png"}, {PageWith(StarChunk()), "a.PNG"}}) {
        const LoadedPage page = Load(bytes, name);
        ASSERT_TRUE(page.flatPicture) << name;
        EXPECT_TRUE(page.flatPicture->Bytes() == bytes);
        EXPECT_TRUE(page.shapes.empty());
        EXPECT_TRUE(page.IsComplete());
    }
}

TEST(PngLoader, AnEmptyPageIsNeitherAPictureNorAFailure)
{
    for (const LoadedPage& page : {Load({}), Load(PageWith({})), test::Await(PngLoader::LoadAsync({}))}) {
        EXPECT_FALSE(page.flatPicture || page.inkFile);
        EXPECT_TRUE(page.IsComplete());
    }
}

TEST(PngLoader, DamageIsReportedAndWhatCameBeforeItIsKept)
{
    const QRectF rect(0, 0, 9, 9);
    const std::pair<const char*, QByteArray> damage[] = {
        {"unknown shape", ChunkOf("sSHP", Writer().ConcatCountedText("text"))},
        {"one point", ChunkOf("sSHP", Writer().ConcatCountedText("rect").Concat(1).Concat(QByteArray(28, 0)))},
        {"endless points", ChunkOf("sSHP", Writer().ConcatCountedText("rect").Concat(0x7FFFFFFF))},
        {"no picture", ChunkOf("sIMG", Writer().Concat(rect).Concat("junk"))},
        {"missing pixels", ChunkOf("sIM2", Writer().Concat(rect).Concat(10'000).Concat(10'000))},
        {"endless pixels", ChunkOf("sIM2", Writer().Concat(rect).Concat(0x7FFFFFFF).Concat(0x7FFFFFFF))},
        {"short text", ChunkOf("sRTF", Writer("abc"))},
        {"foreign ink", ChunkOf("sINK", Writer("GIF89a and more"))},
        {"empty chunk", ChunkOf("sNIL", Writer()) + StarChunk()},
        {"long chunk", Writer().Concat(1000).Concat("sSHP").Buffer()},
    };
    for (const auto& [what, chunk] : damage) {
        const LoadedPage page = Load(PageWith(StarChunk() + chunk));
        EXPECT_FALSE(page.IsComplete()) << what;
        EXPECT_EQ(page.shapes.size(), 1) << what;
    }
    for (const QByteArray& bytes : {QByteArray("PN"), QByteArray("no picture"), test::QuarteredPng().chopped(20)})
        EXPECT_FALSE(Load(bytes).IsComplete());
    EXPECT_FALSE(test::Await(PngLoader::LoadAsync(test::Scratch().File("missing.png"))).IsComplete());
}

TEST(PngLoader, RawPixelsBecomeAnOrdinaryPicture)
{
    const QRectF rect(5, 5, 200, 100);
    const Writer payload = Writer().Concat(rect).Concat(QRectF()).Concat(15).Concat(2).Concat(1).Concat(
        QByteArray::fromHex("FF000000 0000FFFF"));
    const LoadedPage page = Load(PageWith(ChunkOf("rIM2", payload)));
    ASSERT_EQ(page.pictures.size(), 1);
    const auto& picture = dynamic_cast<const Picture&>(*page.pictures[0]);
    EXPECT_EQ(picture.Geometry().GetBoundingRectangle(), rect);
    EXPECT_EQ(picture.Geometry().rotateAngle, 15);
    EXPECT_EQ(picture.ToBuffer().sliced(4, 4), "rIMG");
    const QImage pixels = picture.Source()->Decode(0);
    EXPECT_EQ(pixels.pixelColor(0, 0), QColor(Qt::blue));
    EXPECT_EQ(pixels.pixelColor(1, 0), QColor(Qt::red));
}

TEST(PngLoader, InkOfOlderVersionsIsConverted)
{
    const QByteArray translucent = InkStream::Write(TwinStrokes(QColor(255, 255, 0, 128)));
    const LoadedPage bare = Load(translucent);
    EXPECT_TRUE(bare.converted);
    EXPECT_TRUE(InkStream::ReadExpected(bare.inkFile.ReadAll()).back()->attributes.drawAsHighlighter);

    for (const auto& [version, strokes] : {std::pair{1, 1}, {3, 2}}) {
        const LoadedPage page =
            Load(PageWith(Writer().AppendIntChunk("sVER", version).AppendChunk("sINK", translucent).Buffer()));
        EXPECT_EQ(page.numStrokes, strokes);
        EXPECT_EQ(page.converted, version == 1);
    }
}

} // namespace
} // namespace pavilune
