/*
 * Ink is written to a stream that is a GIF picture at the same time, and must come back equal,
 * stroke for stroke. Sound streams come from InkStream::Write; StreamOf wraps bodies built by
 * hand, for counts and numbers that test the reader's limits. Damage must end in an Error or in
 * the same ink, while a picture without ink is told apart from both. Numbers out of range are
 * brought into range, and the stroke is kept.
 */
#include "platform/error.h"
#include "platform/ink/ink_stream.h"
#include "platform/support/handwriting.h"
#include "support/test_support.h"

#include <QDataStream>
#include <QIODevice>
#include <QImage>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <bit>
#include <limits>
#include <vector>

namespace pavilune {
namespace {

InkSnapshot VariedInk()
{
    InkStrokeList strokes = test::Handwriting(4);
    strokes[0]->SetAttributes({.kind = InkKind::Pencil, .color = QColor(1, 2, 3, 4), .size = {0.1, 0.1}});
    strokes[1]->SetAttributes({.size = {3, 6}, .penTip = PenTipShape::Rectangle, .penTipAngle = 45});
    strokes[2]->SetAttributes({.drawAsHighlighter = true, .ignorePressure = true, .fitToCurve = false});
    strokes[3]->SetPointTransform(QTransform().translate(-0.3, 1e5).rotate(33).scale(1.7, 0.4));
    // The last three are edge cases: a coordinate with no exact binary form, a point at infinity
    // and no number with a pressure of 7, and a stroke without points.
    strokes.push_back(InkStroke::FromPositions({{-1.0 / 3, 5}}));
    strokes.push_back(InkStroke::Create({InkPoint({qInf(), qQNaN()}, 7)}, {}, {}, {.started = 0}));
    strokes.push_back(InkStroke::Create({}));
    return SnapshotOf(strokes);
}

bool Same(const InkSnapshot& a, const InkSnapshot& b)
{
    // Compares the stroke data behind the pointers, as ink that was read back has pointers of its
    // own. Snapshots of different lengths are unequal.
    return std::ranges::equal(a, b, [](const auto& x, const auto& y) { return *x == *y; });
}

qsizetype VersionOffset(const QByteArray& stream)
{
    // The name has 11 letters and one length byte follows it. With the name at 20, the length byte
    // is at 31 and the version at 32.
    return stream.indexOf("PAVILUNEINK") + 12;
}

/// A sound stream around any body.
QByteArray StreamOf(const QByteArray& body)
{
    const QByteArray sound = InkStream::Write({});
    QByteArray payload = '\1' + qCompress(body);
    // qCompress puts the unpacked size in front in big-endian order. The stream wants it
    // little-endian, so those four bytes, just behind the version byte, are overwritten.
    qToLittleEndian(quint32(body.size()), payload.data() + 1);
    QByteArray stream = sound.first(VersionOffset(sound) - 1);
    // GIF data goes in blocks of at most 255 bytes, each behind its length: 600 bytes become 255,
    // 255 and 90. A length of zero, added at the end, closes the row.
    for (qsizetype at = 0; at < payload.size(); at += 255)
        stream += char(payload.mid(at, 255).size()) + payload.mid(at, 255);
    return stream + '\0';
}

struct RawStroke {
    double width = 4;
    double height = 4;
    std::array<double, 6> transform{1, 0, 0, 1, 0, 0};
    std::vector<std::array<float, 3>> points{{100, 200, 0.5F}, {130, 210, 0.6F}};
};

/// One stroke as a file may hold it, whatever its numbers.
QByteArray BodyOf(const RawStroke& stroke)
{
    QByteArray body;
    QDataStream out(&body, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.setFloatingPointPrecision(QDataStream::DoublePrecision);
    // The first number is the count of strokes. What follows up to the count of points takes 97
    // bytes: 9 here, 24 for the next three doubles, 48 for the transform and 16 for two 64-bit
    // numbers.
    out << quint32(1) << quint8(16) << quint16(0) << quint16(0) << quint16(0) << quint16(0xFFFF);
    out << stroke.width << stroke.height << 0.0;
    for (const double value : stroke.transform)
        out << value;
    out << qint64(0) << qint64(0) << quint32(stroke.points.size());
    const qsizetype count = std::ssize(stroke.points);
    // Twelve planes, one for each byte of the three floats, hold that byte for all points in turn.
    // With two points, x fills bytes 0 to 7 and y begins at 8.
    QByteArray planes(count * 12, '\0');
    std::array<quint32, 3> last{};
    for (qsizetype i = 0; i < count; ++i) {
        for (size_t field = 0; field < 3; ++field) {
            const auto bits = std::bit_cast<quint32>(stroke.points[size_t(i)][field]);
            // Stores the difference from the previous point's bits; unsigned arithmetic wraps, so
            // falling values work too. Pressures 0.5 and 0.6 are 0x3F000000 and 0x3F19999A, which
            // gives the steps 0x3F000000 and 0x0019999A.
            const quint32 step = bits - std::exchange(last[field], bits);
            for (int byte = 0; byte < 4; ++byte)
                planes[(qsizetype(field) * 4 + byte) * count + i] = char(step >> (8 * byte));
        }
    }
    return body + planes;
}

TEST(InkStream, GivesBackExactlyWhatWasWrittenWhateverFollows)
{
    for (const InkSnapshot& ink : {VariedInk(), InkSnapshot()}) {
        const QByteArray stream = InkStream::Write(ink);
        // The reader has to stop at the end of the stream by itself, since other data may follow
        // it.
        const InkSnapshot read = InkStream::ReadExpected(stream + "the rest of a page file");
        EXPECT_TRUE(Same(read, ink));
        EXPECT_EQ(InkStream::Write(read), stream);
    }
}

TEST(InkStream, IsAGifPicture)
{
    const QByteArray stream = InkStream::Write(VariedInk());
    EXPECT_TRUE(stream.startsWith("GIF89a"));
    const QImage picture = QImage::fromData(stream, "GIF");
    ASSERT_EQ(picture.size(), QSize(1, 1));
    EXPECT_EQ(picture.pixelColor(0, 0).alpha(), 0);
}

TEST(InkStream, TellsAPictureWithoutInkFromInkThatItCannotRead)
{
    QByteArray stream = InkStream::Write(VariedInk());
    // Cuts out everything from the application extension to the last 24 bytes, which leaves the
    // bare picture.
    const QByteArray picture = stream.first(stream.indexOf("\x21\xFF")) + stream.last(24);
    ASSERT_FALSE(QImage::fromData(picture, "GIF").isNull());
    for (const QByteArray& bytes : {picture, QByteArray("GIF8"), QByteArray()}) {
        EXPECT_FALSE(InkStream::Read(bytes));
        EXPECT_THROW(InkStream::ReadExpected(bytes), Error);
    }

    stream[VersionOffset(stream)] = 2;
    EXPECT_THAT([&] { InkStream::Read(stream); }, testing::ThrowsMessage<Error>(testing::HasSubstr("version")));
}

TEST(InkStream, NeverTakesDamagedInkForSound)
{
    const InkSnapshot ink = VariedInk();
    const QByteArray stream = InkStream::Write(ink);
    const qsizetype inkEnd = stream.size() - 24;
    for (qsizetype at = VersionOffset(stream) - 1; at < inkEnd; ++at) {
        EXPECT_THROW(InkStream::Read(stream.first(at)), Error) << "cut at " << at;
        QByteArray damaged = stream;
        // The XOR changes two bits, so no byte stays as it was. A changed stream may still be
        // read, but only into equal ink.
        damaged[at] = char(damaged[at] ^ 0x41);
        try {
            EXPECT_TRUE(Same(InkStream::ReadExpected(damaged), ink)) << "changed at " << at;
        } catch (const Error&) {
            // Refusing it is right too.
        }
    }
}

TEST(InkStream, RefusesCountsThatTheBytesDoNotBear)
{
    const auto streamOf = StreamOf;
    // One stroke whose 97 bytes before the count of points are all zero. The explicit length is
    // needed because a plain literal would end at its first zero byte.
    const QByteArray oneStroke = QByteArray("\1\0\0\0", 4) + QByteArray(97, '\0');
    EXPECT_EQ(InkStream::ReadExpected(streamOf(oneStroke + QByteArray(4, '\0'))).size(), 1U);
    // Claims 4294967295 points with no bytes behind them; the next line claims as many strokes.
    EXPECT_THROW(InkStream::Read(streamOf(oneStroke + "\xFF\xFF\xFF\xFF")), Error);
    EXPECT_THROW(InkStream::Read(streamOf("\xFF\xFF\xFF\xFF")), Error);
}

TEST(InkStream, BringsWhatNoPenMakesWithinTheRangeOfPensAndKeepsTheStroke)
{
    constexpr double Huge = 1e300;
    const double nan = qQNaN();
    const struct {
        const char* what;
        RawStroke stroke;
    } cases[]{
        {"a huge nib", {.width = Huge, .height = Huge}},
        {"a nib of no number", {.width = nan, .height = -Huge}},
        {"a huge scale", {.transform = {Huge, 0, 0, Huge, 0, 0}}},
        {"a place far away", {.transform = {1, 0, 0, 1, -Huge, nan}}},
        {"far points", {.points = {{3e38F, -3e38F, 0.5F}, {std::numeric_limits<float>::infinity(), 40, 0.5F}}}},
        {"odd pressures",
         {.points = {{100, 200, std::numeric_limits<float>::quiet_NaN()}, {130, 210, 1e30F}, {160, 200, -1}}}},
    };
    for (const auto& [what, stroke] : cases) {
        const InkSnapshot ink = InkStream::ReadExpected(StreamOf(BodyOf(stroke)));
        ASSERT_EQ(ink.size(), 1U) << what;
        const InkStrokeData& read = *ink.front();
        EXPECT_EQ(read.points.size(), std::ssize(stroke.points)) << what;
        // A width that is no number fails here too, because comparisons with NaN are false.
        EXPECT_LE(read.attributes.size.width(), 200) << what;
        EXPECT_LE(read.attributes.size.height(), 200) << what;
        // Far beyond the page, but within what can be drawn, hit and stored.
        EXPECT_TRUE(QRectF(-2e5, -2e5, 4e5, 4e5).contains(read.bounds)) << what;
        for (const InkPoint& point : read.points)
            EXPECT_TRUE(point.pressure >= 0 && point.pressure <= 1) << what;
        // Values once brought into range must pass a second reading unchanged.
        EXPECT_TRUE(Same(InkStream::ReadExpected(InkStream::Write(ink)), ink)) << what;
    }
    const InkSnapshot medium =
        InkStream::ReadExpected(StreamOf(BodyOf({.points = {{1, 2, std::numeric_limits<float>::quiet_NaN()}}})));
    EXPECT_EQ(medium.front()->points.front().pressure, InkPoint::MediumPressure);
}

TEST(InkStream, KeepsExactlyTheInkThatResizesMakeFarAndLarge)
{
    // A dot grown to fill the page, and a stroke shrunk to a tenth and moved far down the page.
    const RawStroke grown{.width = 2400, .height = 4800};
    // The first point, (100, 200), lands at (50010, 90020). Points and transform are stored apart,
    // so the point itself still reads (100, 200).
    const RawStroke shrunk{.transform = {0.1, 0, 0, 0.1, 5e4, 9e4}};
    for (const RawStroke& stroke : {grown, shrunk}) {
        const InkSnapshot ink = InkStream::ReadExpected(StreamOf(BodyOf(stroke)));
        EXPECT_EQ(ink.front()->attributes.size, QSizeF(stroke.width, stroke.height));
        const auto& [m11, m12, m21, m22, dx, dy] = stroke.transform;
        EXPECT_EQ(ink.front()->transform, QTransform(m11, m12, m21, m22, dx, dy));
        EXPECT_EQ(ink.front()->points.front(), InkPoint({100, 200}, 0.5));
    }
}

} // namespace
} // namespace pavilune
