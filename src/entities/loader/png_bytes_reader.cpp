#include "entities/loader/png_bytes_reader.h"

#include "entities/ink/ink_helpers.h"
#include "entities/text/text.h"
#include "platform/error.h"
#include "platform/imaging/imaging.h"
#include "platform/ink/ink_stream.h"
#include "platform/ink/ink_stroke_container.h"
#include "storage/chunks/chunk_scan.h"
#include "storage/chunks/page_picture.h"
#include "storage/chunks/paper_chunks.h"
#include "storage/chunks/reader.h"

#include <QMultiHash>

#include <algorithm>

namespace pavilune {
namespace {

constexpr QByteArrayView GifHeader = "GIF8";

// The format versions whose ink has to be converted.
constexpr int TranslucentHighlighters = 0;
constexpr int DuplicatedStrokes = 1;

/// Over the points, which tell strokes apart, so that a file of many strokes is compared in linear time.
size_t HashOf(const InkStrokeData& stroke)
{
    return qHashBits(stroke.points.constData(), stroke.points.size() * sizeof(InkPoint));
}

} // namespace

void PngBytesReader::Read(QByteArrayView file, const QString& name)
{
    // That is how an empty page is stored.
    if (file.isEmpty())
        return;
    const bool mayHoldContent = name.endsWith(PageFileType);
    if (mayHoldContent && HasPngHeader(file)) {
        ReadPng(file, name);
        if (inkLost)
            TakePagePicture(file);
    } else if (const auto stored = mayHoldContent && file.startsWith(GifHeader) ? InkStream::Read(file) : std::nullopt)
        TakeInk(*stored);
    else
        flatPicture = PictureSource::FromBytes(file, name);
}

void PngBytesReader::ReadPng(QByteArrayView png, const QString& name)
{
    const ChunkScan scan = ScanChunks(png);
    const std::span<const Chunk> chunks(scan.chunks);
    const bool isPage = ReadChunks(chunks.first(chunks.size() - scan.pastClosing));
    // A writer that went wrong put them there. They are still the page's: a viewer shows only the picture.
    if (ReadChunks(chunks.last(scan.pastClosing)))
        oddities << "The page file is damaged: part of it stands after the end of its picture.";
    else if (!isPage)
        flatPicture = PictureSource::FromBytes(png, name);
    if (scan.IsWhole())
        return;
    if (flatPicture)
        throw Error("The page file is damaged: it can't be read to its end.");
    const auto isPictureData = [](const Chunk& chunk) { return chunk.type == ChunkType::PictureData; };
    const bool cutShort = scan.end != ChunkScan::End::ClosingChunk;
    const bool garbled = !std::ranges::all_of(scan.garbled, isPictureData);
    pictureDamaged = std::ranges::any_of(scan.garbled, isPictureData);
    if (cutShort)
        failures << "The page file is damaged: it can't be read to its end.";
    if (garbled)
        failures << "The page file is damaged: a part of it is not as it was written.";
    // The ink may have been in the part that is lost.
    if ((cutShort || garbled) && ink.empty())
        inkLost = true;
}

bool PngBytesReader::ReadChunks(std::span<const Chunk> chunks)
{
    bool isOurs = false;
    for (const Chunk& chunk : chunks) {
        try {
            isOurs = ReadChunk(chunk) || isOurs;
        } catch (const std::exception& failure) {
            failures << MessageOf(failure);
            isOurs = true;
            inkLost = inkLost || chunk.type == ChunkType::Ink;
        }
    }
    return isOurs;
}

bool PngBytesReader::ReadChunk(const Chunk& chunk)
{
    if (chunk.type == ChunkType::Version)
        version = Reader::Bytes2Int(chunk.data);
    else if (chunk.type == ChunkType::Ink)
        TakeInk(InkStream::ReadExpected(chunk.data));
    else if (PictureSnapshot::IsPictureChunk(chunk.type))
        TakePicture(PictureSnapshot::FromBuffer(chunk));
    else if (ShapeSnapshot::IsShapeChunk(chunk.type))
        shapes.push_back(ShapeSnapshot::FromBuffer(chunk));
    else if (Text::IsTextChunk(chunk.type))
        texts.push_back({chunk.type.toByteArray(), chunk.data.toByteArray()});
    else if (chunk.type == ChunkType::Offset)
        TakeOrigin(chunk.data);
    else {
        // The note's paper is taken from its first page apart from this. Here a setting that can't be read is only
        // noted, for the page to be kept as it was.
        PageInfo paper;
        PaperChunks::ReadChunk(chunk, paper);
        return false;
    }
    return chunk.type == ChunkType::Version ? version != 0 : chunk.type != ChunkType::Offset;
}

void PngBytesReader::TakeOrigin(QByteArrayView offset)
{
    // It belongs to the picture, which may be any program's: one in another form is none of ours, and no failure.
    if (const std::optional<QPoint> origin = ReadPictureOrigin(offset))
        pageOrigin = origin;
}

void PngBytesReader::TakePicture(PictureSnapshot picture)
{
    // It stays, and so do its bytes: what can't be shown of it now is still in them.
    const QByteArrayView bytes = picture.Source()->Bytes();
    if (HasPngHeader(bytes) && !ScanChunks(bytes).IsWhole())
        failures << "A picture on the page is damaged, and can't be shown completely.";
    pictures.push_back(std::move(picture));
}

void PngBytesReader::TakePagePicture(QByteArrayView png)
{
    try {
        const QByteArray picture = Imaging::WithoutPrivateChunks(png.toByteArray());
        // Pixels that can't be decoded show nothing, and would only hide the paper.
        Imaging::CheckDecodes(picture);
        pagePicture = PictureSource::FromBytes(picture);
    } catch (const std::exception& failure) {
        failures << MessageOf(failure);
    }
}

void PngBytesReader::TakeInk(const InkSnapshot& stored)
{
    InkSnapshot strokes = stored;
    if (version == TranslucentHighlighters || version == DuplicatedStrokes) {
        InkStrokeContainer container;
        container.Load(stored);
        if (version == DuplicatedStrokes)
            StrokeContainerHelper::RemoveDuplicates(container);
        converted = converted || version == DuplicatedStrokes || StrokeContainerHelper::ConvertHighlights(container);
        strokes = container.Snapshot();
    }
    if (_inkChunks++ == 0) {
        ink = std::move(strokes);
        return;
    }
    // We write one. All strokes of another are kept, but one that is already there would only be drawn twice.
    oddities << "The page file is damaged: it holds its ink more than once.";
    QMultiHash<size_t, const InkStrokeData*> read;
    for (const auto& stroke : ink)
        read.insert(HashOf(*stroke), stroke.get());
    for (const auto& stroke : strokes) {
        const auto [first, last] = read.equal_range(HashOf(*stroke));
        if (std::none_of(first, last, [&](const InkStrokeData* other) { return *other == *stroke; }))
            ink.push_back(stroke);
    }
}

} // namespace pavilune
