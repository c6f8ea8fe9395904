#include "platform/error.h"
#include "platform/ink/ink_stream.h"
#include "platform/support/handwriting.h"
#include "support/test_support.h"

#include <QImage>
#include <QtEndian>

#include <algorithm>

namespace pavilune {
namespace {

InkSnapshot VariedInk()
{
    InkStrokeList strokes = test::Handwriting(4);
    strokes[0]->SetAttributes({.kind = InkKind::Pencil, .color = QColor(1, 2, 3, 4), .size = {0.1, 0.1}});
    strokes[1]->SetAttributes({.size = {3, 6}, .penTip = PenTipShape::Rectangle, .penTipAngle = 45});
    strokes[2]->SetAttributes({.drawAsHighlighter = true, .ignorePressure = true, .fitToCurve = false});
    strokes[3]->SetPointTransform(QTransform().translate(-0.3, 1e5).rotate(33).scale(1.7, 0.4));
    strokes.push_back(InkStroke::FromPositions({{-1.0 / 3, 5}}));
    strokes.push_back(InkStroke::Create({InkPoint({qInf(), qQNaN()}, 7)}, {}, {}, {.started = 0}));
    strokes.push_back(InkStroke::Create({}));
    return SnapshotOf(strokes);
}

bool Same(const InkSnapshot& a, const InkSnapshot& b)
{
    return std::ranges::equal(a, b, [](const auto& x, const auto& y) { return *x == *y; });
}

qsizetype VersionOffset(const QByteArray& stream)
{
    return stream.indexOf("PAVILUNEINK") + 12;
}

TEST(InkStream, GivesBackExactlyWhatWasWrittenWhateverFollows)
{
    for (const InkSnapshot& ink : {VariedInk(), InkSnapshot()}) {
        const QByteArray stream = InkStream::Write(ink);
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
    const QByteArray sound = InkStream::Write({});
    const auto streamOf = [&](const QByteArray& body) {
        QByteArray payload = '\1' + qCompress(body);
        qToLittleEndian(quint32(body.size()), payload.data() + 1);
        return QByteArray(sound.first(VersionOffset(sound) - 1) + char(payload.size()) + payload + '\0');
    };
    const QByteArray oneStroke = QByteArray("\1\0\0\0", 4) + QByteArray(97, '\0');
    EXPECT_EQ(InkStream::ReadExpected(streamOf(oneStroke + QByteArray(4, '\0'))).size(), 1U);
    EXPECT_THROW(InkStream::Read(streamOf(oneStroke + "\xFF\xFF\xFF\xFF")), Error);
    EXPECT_THROW(InkStream::Read(streamOf("\xFF\xFF\xFF\xFF")), Error);
}

} // namespace
} // namespace pavilune
