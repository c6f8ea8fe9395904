// The chunks of entities, spelled out byte by byte. A round trip would not notice a reader and a writer that both
// stray from what people's files hold.
#include "entities/loader/png_bytes_reader.h"
#include "entities/loader/png_loader.h"
#include "entities/support/sample_entities.h"
#include "entities/text/text.h"
#include "setting/settings_current.h"
#include "storage/chunks/writer.h"
#include "support/test_support.h"

#include <QtEndian>

namespace pavilune {
namespace {

// The files hold numbers as 32-bit integers with the highest byte first, whatever the order on
// this machine.
QByteArray Ints(std::initializer_list<qint32> values)
{
    QByteArray bytes(qsizetype(values.size() * sizeof(qint32)), 0);
    qToBigEndian<qint32>(values.begin(), qsizetype(values.size()), bytes.data());
    return bytes;
}

QByteArray ChunkOf(const char* type, const QByteArray& data)
{
    return Writer().AppendChunk(type, data).Buffer();
}

// The last 12 bytes of a PNG are its end chunk, made up of a length, a type and a check value
// without data, so the chunk under test goes in just before it. The file holds a single entity,
// and if that was not read, at() throws instead of returning something else.
EntityPtr Read(const QByteArray& chunk)
{
    const QByteArray png = test::QuarteredPng();
    PngBytesReader reader;
    reader.Read(png.chopped(12) + chunk + png.last(12), "Note#01.png");
    const LoadedPage page = PngLoader::MakeEntities(reader);
    return (!page.shapes.empty() ? page.shapes : !page.pictures.empty() ? page.pictures : page.texts).at(0);
}

const QByteArray Place = Ints({10, -20, 300, 400});
const QByteArray Crop = Ints({1, 2, 30, 40});
constexpr QPointF P1(10, -20);
// The far corner of Place: 10 + 300 across and -20 + 400 down.
constexpr QPointF P2(310, 380);
constexpr QRectF Window(1, 2, 30, 40);

TEST(StoredChunks, ShapesAndPicturesAreReadAndWrittenAsTheyStand)
{
    const QByteArray pen = Ints({11, 22, 33, 44, 5});
    const QByteArray file = test::QuarteredPng();
    // The first shape has its far corner stored first, and that order must survive, as it is the
    // direction in which the shape was drawn. The circle's two points give a middle of (100, 200)
    // and a radius of 50, hence the corners (50, 150) and (150, 250). In the last picture a crop
    // of four zeros means no crop, but since the type calls for the field, the zeros are written
    // again.
    const std::pair<QByteArray, EntityGeometry> cases[] = {
        {ChunkOf("sSHP", Ints({8}) + "rectfill" + Ints({2, 310, 380, 10, -20}) + pen), {P2, P1}},
        {ChunkOf("rSHP", Ints({4}) + "star" + Ints({2, 10, -20, 310, 380}) + pen + Ints({-30})), {P1, P2, -30}},
        {ChunkOf("sSHP", Ints({6}) + "circle" + Ints({2, 100, 200, 150, 200}) + pen), {{50, 150}, {150, 250}}},
        {ChunkOf("sIMG", Place + file), {P1, P2}},
        {ChunkOf("nIMG", Place + Crop + file), {P1, P2, 0, Window}},
        {ChunkOf("rIMG", Place + Crop + Ints({15}) + file), {P1, P2, 15, Window}},
        {ChunkOf("rIMG", Place + Ints({0, 0, 0, 0, 15}) + file), {P1, P2, 15}},
    };
    for (const auto& [chunk, geometry] : cases) {
        const EntityPtr entity = Read(chunk);
        EXPECT_EQ(entity->Geometry(), geometry) << chunk.first(48).toHex().toStdString();
        // Comparing with the bytes that were read, not with a second reading, catches a reader and
        // a writer that are wrong in the same way.
        EXPECT_EQ(entity->ToBuffer(), chunk);
    }
    EXPECT_EQ(dynamic_cast<Shape&>(*Read(cases[0].first)).GetAttributes(), (PenAttributes{QColor(11, 22, 33, 44), 5}));
}

TEST(StoredChunks, RawPixelsAreWrittenBackAsAFile)
{
    // The pixel data starts with its width and height, 2 by 1.
    const QByteArray pixels = Ints({2, 1}) + QByteArray::fromHex("FF000000 0000FFFF");
    for (const auto& [type, fields, written] : {std::tuple{"sIM2", Place, "sIMG"},
                                                {"nIM2", Place + Crop, "nIMG"},
                                                {"rIM2", Place + Crop + Ints({15}), "rIMG"}}) {
        const QByteArray chunk = Read(ChunkOf(type, fields + pixels))->ToBuffer();
        // Only the beginning is compared: the fields must be unchanged, and the signature of a PNG
        // must follow in place of the raw pixels.
        EXPECT_TRUE(chunk.sliced(4).startsWith(written + fields + "\x89PNG")) << type;
    }
}

TEST(StoredChunks, TextBoxesOfEveryForm)
{
    // As other rich text controls write it, down to the closing zero.
    const QByteArray rtf = QByteArray(R"({\rtf1\fbidis\ansi\ansicpg1252\deff0\nouicompat{\fonttbl{\f0\fnil Sans;}})"
                                      "\r\n"
                                      R"({\colortbl ;\red0\green0\blue0;}{\*\generator Editor 1.0}\viewkind4\uc1 )"
                                      R"(\pard\tx720\cf1\f0\fs62\'e4\par b\par})"
                                      "\r\n") +
                           '\0';
    const QByteArray plain = "ä\r\nb";
    // Text from a plain chunk does not keep the place it was stored with. It starts at 120 instead
    // of 10 and gets the padded width of the page instead of 300.
    const QByteArray betweenMargins = Ints({120, -37, qint32(SettingsCurrent::PaddedWidth()), 144});
    const std::pair<QByteArray, QByteArray> cases[] = {
        {ChunkOf("sRTF", Place + rtf), "sRTF" + Place},
        {ChunkOf("rRTF", Place + Ints({12}) + rtf), "rRTF" + Place + Ints({12})},
        {ChunkOf("sTXT", Place + plain), "sRTF" + betweenMargins},
        {ChunkOf("sTEX", Place + plain), "sRTF" + betweenMargins},
    };
    for (const auto& [chunk, head] : cases) {
        const EntityPtr text = Read(chunk);
        // Both forms give the same text: each paragraph ends in a single \r, including the last
        // one, whether it was \par or \r\n before or had no ending at all.
        EXPECT_EQ(dynamic_cast<Text&>(*text).GetAsciiValue(), "ä\rb\r");
        // The slice skips the length and takes the head plus the five characters that open rich
        // text, so plain text must have been turned into it as well.
        EXPECT_EQ(text->ToBuffer().sliced(4, head.size() + 5), head + R"({\rtf)");
    }
}

} // namespace
} // namespace pavilune
