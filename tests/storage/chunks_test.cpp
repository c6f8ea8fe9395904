/*
 * Pins down the bytes of a page file: a PNG whose own chunks are followed by the application's,
 * ahead of the closing chunk. The tests build files with Writer and AssemblePageFile and read them
 * back with Reader, ScanChunks or PaperChunks. Some compare with fixed bytes, so that stored files
 * stay readable, and others cut or change bytes to see how much is still recovered. Paper settings
 * and the custom paper picture are global, so tests that set them depend on the order of their
 * steps.
 */
#include "base/paper_data_type.h"
#include "base/pen_attributes.h"
#include "platform/files/file_error.h"
#include "platform/imaging/imaging.h"
#include "storage/chunks/chunk_scan.h"
#include "storage/chunks/page_picture.h"
#include "storage/chunks/paper_chunks.h"
#include "storage/chunks/reader.h"
#include "storage/chunks/writer.h"
#include "storage/paper_files.h"
#include "support/file_size_limit.h"
#include "support/test_support.h"

#include <QImage>
#include <QRandomGenerator>

namespace pavilune {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

QByteArray Png(QSize size = {4, 5})
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    return Imaging::EncodePng(image);
}

// Starts after the last IDAT, so it skips the encoder's own chunks. Without an IDAT, lastIndexOf
// gives -1 and the whole list comes back. The closing chunk isn't in it, because the scan reports
// that as its end.
QByteArrayList TypesAfterThePicture(const QByteArray& file)
{
    QByteArrayList types;
    for (const Chunk& chunk : ScanChunks(file).chunks)
        types << chunk.type.toByteArray();
    return types.sliced(types.lastIndexOf("IDAT") + 1);
}

StorageFile PageFile(const QByteArray& bytes, const QString& name = "Note#1.png")
{
    const StorageFile file = test::Scratch().File(name);
    file.Write(bytes);
    return file;
}

TEST(Writer, AChunkCarriesTheUncomplementedCheckValue)
{
    // Four big-endian parts: the length 4, the type, the value 3 and the check value. The PNG
    // standard complements its CRC as the last step, and these chunks leave that out.
    const QByteArray version = QByteArray::fromHex("00000004 73564552 00000003 7C483CA6");
    EXPECT_EQ(Writer().AppendIntChunk("sVER", 3).Buffer(), version);
    EXPECT_EQ(Writer().Concat(3).CloseChunk("sVER").Buffer(), version);

    const QByteArray png = Png();
    // The last 12 bytes of a PNG are its closing chunk: length, type and check value with no data.
    // The version and the rest go in front of it.
    EXPECT_EQ(AssemblePageFile(png, "rest"), png.chopped(12) + version + "rest" + png.last(12));
}

TEST(Writer, FieldsAreBigEndianAndCutTowardZero)
{
    // A polygon begins with its count, here 1. Then 1.9 is cut to 1 and -1.9 to -1, where rounding
    // down would give -2.
    EXPECT_EQ(Writer().Concat(QPolygonF({{1.9, -1.9}})).Buffer(), QByteArray::fromHex("00000001 00000001 FFFFFFFF"));
    EXPECT_EQ(Writer().Concat(QRectF()).Buffer(), QByteArray(16, 0));
    EXPECT_EQ(Writer().Concat(PenAttributes{QColor(1, 2, 3, 4), 5}).Buffer(),
              QByteArray::fromHex("00000001 00000002 00000003 00000004 00000005"));
    // The count is of characters, and one that isn't ASCII becomes a single "?", so the count of 2
    // still fits the bytes.
    EXPECT_EQ(Writer().ConcatCountedText("aé").Buffer(), QByteArray::fromHex("00000002") + "a?");
    // 100 - 1e-11 is meant as 100, so a tiny arithmetic error must not cut it to 99. Numbers too
    // large stop at the greatest int, and NaN becomes 0.
    EXPECT_EQ(Writer().Concat(100 - 1e-11).Concat(1e30).Concat(qQNaN()).Buffer(),
              QByteArray::fromHex("00000064 7FFFFFFF 00000000"));
}

TEST(Writer, AFailedWriteNamesItsCauseAndLeavesTheOldFile)
{
    const StorageFile file = PageFile("old");
    // A writer with nothing in it leaves the file alone and doesn't empty it, as the "old" read
    // further down shows.
    Writer().ToStorageFile(file.Path());
    {
        // Lets a file grow to 100 bytes, so the write of 200 fails halfway. The limit ends with
        // this block, and the write after it succeeds again.
        const test::FileSizeLimit fullDisk(100);
        EXPECT_THAT([&] { Writer(QByteArray(200, 'x')).ToStorageFile(file.Path()); },
                    testing::ThrowsMessage<FileError>(testing::HasSubstr("too large")));
    }
    EXPECT_EQ(file.ReadAll(), "old");
    Writer("new").ToStorageFile(file.Path());
    EXPECT_EQ(file.ReadAll(), "new");
}

TEST(Reader, AnIntMayHaveAnyLength)
{
    // The sign is taken from the width given: FFFE is -2 as a number of two bytes. 010203 is 65536
    // + 512 + 3 = 66051, and no bytes at all are 0.
    for (const auto& [hex, value] : {std::pair{"00000003", 3}, {"FFFE", -2}, {"010203", 66051}, {"", 0}})
        EXPECT_EQ(Reader::Bytes2Int(QByteArray::fromHex(hex)), value) << hex;
}

TEST(Reader, RefusesCountsThatTheBytesDoNotCover)
{
    // Eight bytes follow each count. FFFFFFFF is -1, and 20000000 points of 8 bytes make 2^32,
    // which is 0 in 32 bits, so a check that multiplies in an int would let it pass. The last, 9,
    // is one more than the text has.
    for (const char* count : {"7FFFFFFF", "FFFFFFFF", "20000000", "00000009"}) {
        const QByteArray payload = QByteArray::fromHex(count) + "12345678";
        EXPECT_THROW(Reader(payload).Bytes2Points(), Error) << count;
        EXPECT_THROW(Reader(payload).Byte2Text(), Error) << count;
    }
    // As a field, an int needs its four bytes, unlike the static call above that takes what it is
    // given.
    EXPECT_THROW(Reader("123").Bytes2Int(), Error);
    EXPECT_THROW(Reader(Writer().Concat(QRectF(0, 0, -1, 1)).Buffer()).Bytes2Rect(), Error);
}

TEST(ChunkScan, OnlyABrokenContainerEndsIt)
{
    const QByteArray one = Writer().AppendChunk("sONE", "1").Buffer();
    const QByteArray whole = AssemblePageFile(Png(), one);
    EXPECT_EQ(ScanChunks(whole).end, ChunkScan::End::ClosingChunk);
    EXPECT_THAT(TypesAfterThePicture(whole), ElementsAre("sVER", "sONE"));

    // The check value of a picture's own chunks is the standard one.
    EXPECT_FALSE(ScanChunks(Png()).chunks.empty());
    EXPECT_EQ(ScanChunks(Png()).end, ChunkScan::End::ClosingChunk);

    const QByteArray withEmpty = AssemblePageFile(Png(), Writer().AppendChunk("sNIL", {}).Concat(one).Buffer());
    EXPECT_EQ(ScanChunks(withEmpty).end, ChunkScan::End::ClosingChunk);
    EXPECT_THAT(TypesAfterThePicture(withEmpty), ElementsAre("sVER", "sNIL", "sONE"));

    // One byte less damages the closing chunk alone, so both chunks before it are still read.
    EXPECT_EQ(ScanChunks(whole.chopped(1)).end, ChunkScan::End::CutShort);
    EXPECT_THAT(TypesAfterThePicture(whole.chopped(1)), ElementsAre("sVER", "sONE"));
    // 13 bytes take the closing chunk and one byte of sONE's check value. 17 take the whole check
    // value and the data byte too. Either way sONE is dropped.
    for (const int cut : {13, 17}) {
        EXPECT_EQ(ScanChunks(whole.chopped(cut)).end, ChunkScan::End::CutShort) << cut;
        EXPECT_THAT(TypesAfterThePicture(whole.chopped(cut)), ElementsAre("sVER")) << cut;
    }

    // Chunks whose bytes changed are passed over where a whole chunk after them bears out their lengths, and the
    // chunks after them are read. Without one, their lengths may be wrong too.
    QByteArray changed = AssemblePageFile(Png(), one + Writer().AppendChunk("sTWO", "2").Buffer());
    // The byte after the type is the first of the data. The lengths stay right, so the scan can
    // step over both chunks to sTWO.
    ++changed[changed.indexOf("sVER") + 4];
    ++changed[changed.indexOf("sONE") + 4];
    const ChunkScan passedOver = ScanChunks(changed);
    EXPECT_EQ(passedOver.end, ChunkScan::End::ClosingChunk);
    EXPECT_FALSE(passedOver.IsWhole());
    ASSERT_THAT(passedOver.garbled, SizeIs(2));
    EXPECT_EQ(passedOver.garbled[1].type, "sONE");
    // The garbled chunk is handed over with its changed data: the "1" went up by one.
    EXPECT_EQ(passedOver.garbled[1].data, "2");
    EXPECT_THAT(TypesAfterThePicture(changed), ElementsAre("sTWO"));

    QByteArray longer = whole;
    // The byte before the type is the lowest of the length, so sONE now claims 2 bytes. What would
    // follow it is then no chunk, nothing bears out the length, and the scan stops there.
    ++longer[longer.indexOf("sONE") - 1];
    EXPECT_EQ(ScanChunks(longer).end, ChunkScan::End::WrongCheckValue);
    EXPECT_THAT(TypesAfterThePicture(longer), ElementsAre("sVER"));
    // Cuts off sTWO from its length field on. The damaged chunks are the same as before, but no
    // whole one follows them now.
    EXPECT_EQ(ScanChunks(changed.first(changed.indexOf("sTWO") - 4)).end, ChunkScan::End::WrongCheckValue);
}

TEST(ChunkScan, TakesWholeChunksAfterTheClosingOne)
{
    const QByteArray more = Writer().AppendChunk("sONE", "1").AppendChunk("sTWO", "2").Buffer();
    const QByteArray file = Png() + more;
    const ChunkScan past = ScanChunks(file);
    EXPECT_EQ(past.end, ChunkScan::End::ClosingChunk);
    EXPECT_EQ(past.pastClosing, 2);
    EXPECT_EQ(past.chunks.back().type, "sTWO");

    // Other writers leave bytes there that are no chunks, and no damage.
    for (const QByteArray& after : {QByteArray("junk"), QByteArray(40, 'x'), QByteArray(12, '\0')}) {
        // Twelve zero bytes are as long as an empty chunk and name a length of 0. Fitting the
        // length isn't enough to be counted as a chunk.
        const ChunkScan junk = ScanChunks(Png() + after);
        EXPECT_EQ(junk.end, ChunkScan::End::ClosingChunk);
        EXPECT_EQ(junk.pastClosing, 0);
        EXPECT_EQ(junk.chunks.size(), ScanChunks(Png()).chunks.size());
    }
    // The first chunk past the closing one is whole and counts. The second lacks its last byte,
    // which makes the file cut short and not merely followed by junk.
    EXPECT_EQ(ScanChunks(Png() + more.chopped(1)).end, ChunkScan::End::CutShort);
    EXPECT_EQ(ScanChunks(Png() + more.chopped(1)).pastClosing, 1);
}

TEST(AssemblePageFile, SaysWhereAPictureOfPartOfThePageLies)
{
    const QByteArray page = AssemblePageFile(Png(), {}, {120, 340});
    const ChunkScan scan = ScanChunks(page);
    EXPECT_EQ(scan.end, ChunkScan::End::ClosingChunk);
    ASSERT_GT(scan.chunks.size(), 2);
    EXPECT_EQ(scan.chunks[1].type, "oFFs");
    // 120 is 78 in hex and 340 is 154, followed by a unit byte of 0. The chunk stands right behind
    // the header, ahead of the picture data.
    EXPECT_EQ(scan.chunks[1].data, QByteArray::fromHex("00000078 00000154 00"));
    // With the standard check value, which a viewer checks.
    EXPECT_EQ(Imaging::Decode(page), Imaging::Decode(Png()));
    // An offset of (0, 0) is the default and writes no such chunk, so a full page has the
    // encoder's pHYs in that place.
    EXPECT_EQ(AssemblePageFile(Png(), {}), AssemblePageFile(Png(), {}, {0, 0}));
    EXPECT_EQ(ScanChunks(AssemblePageFile(Png(), {})).chunks[1].type, "pHYs");
}

TEST(PagePicture, OfADamagedPictureShowsWhatIsWhole)
{
    // Writing on the upper rows, which a cut into the picture data leaves whole.
    const PaperSettings paper;
    QImage image(paper.PageSize().toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    // Noise hardly compresses, which makes the picture data long. On a plain white page it could
    // be shorter than 200,000 bytes, and the truncate below would then cut nothing. The fixed seed
    // gives the same bytes on each run.
    QRandomGenerator noise(7);
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(0, int(noise.bounded(64)), 255));
    }
    QByteArray bytes = AssemblePageFile(Imaging::EncodePng(image), {});
    bytes.truncate(bytes.indexOf("IDAT") + 200'000);
    const StorageFile page = PageFile(bytes);

    const QImage drawn = DrawPageOn(page.Path(), paper, {400, 400});
    ASSERT_FALSE(drawn.isNull());
    // The top row was written with red 0 and blue 255, so it tells the decoded picture from white
    // paper, where red is 255.
    EXPECT_EQ(qRed(drawn.pixel(drawn.width() / 2, 0)), 0);
    EXPECT_GT(qBlue(drawn.pixel(drawn.width() / 2, 0)), 200);
    EXPECT_EQ(drawn.pixel(drawn.width() / 2, drawn.height() / 2), QColor(Qt::white).rgb()) << "paper after the cut";
}

TEST(ChunkScan, GoesOnAfterEmptyPictureData)
{
    // Puts an IDAT without data between the picture and its closing chunk. The scan must take it
    // as a chunk like others and still reach sVER.
    const QByteArray png = Writer(Png().chopped(12)).AppendChunk("IDAT", {}).Concat(Png().last(12)).Buffer();
    EXPECT_THAT(TypesAfterThePicture(AssemblePageFile(png, {})), ElementsAre("sVER"));
}

TEST(PaperChunks, AreTheBytesThatStoredFilesHold)
{
    const PaperSettings paper{PaperSizes::Standard::A4, true, false, "/x.png", QColor(10, 11, 12), true, false};
    // In each row come length, type, data and check value. A text has a count of its own inside
    // the data, so "A4" takes 4 + 2 = 6 bytes. The colour is written as text with alpha first,
    // #FF0A0B0C for 10, 11, 12, which makes 4 + 9 = 13.
    const QByteArray stored = QByteArray::fromHex(              //
        "00000001 734C5954 01 9CD0C881"                         // sLYT
        "00000001 73424B47 00 7545B9A8"                         // sBKG
        "00000001 73435250 01 AC8AF232"                         // sCRP
        "00000006 73535444 000000024134 E0AE2668"               // sSTD
        "0000000A 73504E41 000000062F782E706E67 1F68AE4E"       // sPNA
        "0000000D 73424B43 00000009234646304130423043 DC38A882" // sBKC
        "00000001 7342524C 00 8546F89C");                       // sBRL
    EXPECT_EQ(PaperChunks::ToBuffer(paper), stored);
    EXPECT_EQ(PaperChunks::LoadPageInfo(PageFile(AssemblePageFile(Png(), stored)).Path(), {}).paper, paper);
}

TEST(PaperChunks, TheFirstPageBringsBackThePaperAndItsPicture)
{
    const PaperSettings paper{PaperSizes::Standard::A4, true, true, CustomPaperName, QColor(1, 2, 3, 4), true, true};
    // The settings name the custom paper, but no picture is loaded for it yet, so sBRL ends the
    // list. Once one is loaded, the assembled file ends with nPPC.
    EXPECT_EQ(TypesAfterThePicture(AssemblePageFile(Png(), PaperChunks::ToBuffer(paper))).last(), "sBRL");

    PaperFiles::LoadCustomPaper(Png({7, 7}));
    const StorageFile file = PageFile(AssemblePageFile(Png(), PaperChunks::ToBuffer(paper)));
    EXPECT_THAT(TypesAfterThePicture(file.ReadAll()),
                ElementsAre("sVER", "sLYT", "sBKG", "sCRP", "sSTD", "sPNA", "sBKC", "sBRL", "nPPC"));

    // Puts other values in both globals before reading, so that what comes back must be from the
    // file.
    PaperFiles::LoadCustomPaper("another note's");
    SettingsCurrent::Paper() = {};
    // Reading the info returns the settings and leaves the loaded custom picture alone.
    // FromFileAsync below replaces both.
    EXPECT_EQ(test::Await(PaperChunks::LoadPageInfoAsync(file)).paper, paper);
    EXPECT_EQ(PaperFiles::CustomPaper2Bytes(), "another note's");

    test::Await(SettingsCurrent::FromFileAsync(file));
    // The exchange also resets the global paper, so later tests begin with the defaults.
    EXPECT_EQ(std::exchange(SettingsCurrent::Paper(), {}), paper);
    EXPECT_EQ(PaperFiles::CustomPaper2Bytes(), Png({7, 7}));
}

TEST(PaperChunks, WhatAFileDoesNotSayStaysAsItWas)
{
    const PaperSettings start{.standard = PaperSizes::Standard::A5, .paperName = "mine", .backgroundColor = Qt::red};
    const auto load = [&](const QByteArray& bytes) {
        return PaperChunks::LoadPageInfo(PageFile(bytes).Path(), start).paper;
    };
    // An empty file and one that isn't a PNG give back the start values without an error.
    EXPECT_EQ(load({}), start);
    EXPECT_EQ(load("no picture"), start);
    // A size name that isn't known turns into Letter and doesn't fall back to the A5 of `start`.
    EXPECT_EQ(load(AssemblePageFile(Png(), Writer().AppendTextChunk("sSTD", "B7").Buffer())).standard,
              PaperSizes::Standard::Letter);

    // The one byte of the old sPPR chunk settles the paper's picture, colour and size together, so
    // "mine", red and A5 from `start` all give way.
    const PaperSettings legacy = load(AssemblePageFile(Png(), Writer().AppendChunk("sPPR", "\3").Buffer()));
    EXPECT_EQ(legacy.paperName, "/Assets/Paper/Square/HighRes/blank.png");
    EXPECT_EQ(legacy.backgroundColor, QColor(Qt::black));
    EXPECT_EQ(legacy.standard, PaperSizes::Standard::Letter) << "such a page was always written on Letter";

    // A setting that can't be read keeps its start value, and the others are read all the same.
    const QByteArray cutText = QByteArray::fromHex("00000009 4134");
    const QByteArray settings = Writer()
                                    .AppendChunk("sLYT", {})
                                    .AppendChunk("sSTD", cutText)
                                    .AppendTextChunk("sBKC", "#FF000000")
                                    .AppendBoolChunk("sBRL", true)
                                    .Buffer();
    EXPECT_EQ(load(AssemblePageFile(Png(), settings)),
              (PaperSettings{.borderLine = true, .paperName = "mine", .backgroundColor = Qt::black}));

    // The save options alone don't make a page of a plain picture.
    EXPECT_EQ(load(AssemblePageFile(Png({28, 17}), Writer().AppendBoolChunk("sBKG", true).Buffer())),
              (PaperSettings{PaperSizes::Standard::Legal, true, true, "mine", Qt::red, false, true}));
}

} // namespace
} // namespace pavilune
