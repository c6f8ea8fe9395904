#include "entities/loader/png_bytes_reader.h"

#include "entities/ink/ink_helpers.h"
#include "entities/text/text.h"
#include "platform/error.h"
#include "platform/imaging/imaging.h"
#include "platform/ink/ink_stream.h"
#include "platform/ink/ink_stroke_container.h"
#include "storage/chunks/chunk_scan.h"
#include "storage/chunks/page_picture.h"
#include "storage/chunks/reader.h"

namespace pavilune {
namespace {

constexpr QByteArrayView GifHeader = "GIF8";

// The format versions whose ink has to be converted.
constexpr int TranslucentHighlighters = 0;
constexpr int DuplicatedStrokes = 1;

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
    const bool isPage = ReadChunks(scan.chunks);
    if (!isPage)
        flatPicture = PictureSource::FromBytes(png, name);
    if (scan.end == ChunkScan::End::ClosingChunk)
        return;
    if (!isPage)
        throw Error("The page file is damaged: it can't be read to its end.");
    failures << "The page file is damaged: it can't be read to its end.";
    // The ink may have been in the part that is lost.
    if (ink.empty())
        inkLost = true;
}

bool PngBytesReader::ReadChunks(const std::vector<Chunk>& chunks)
{
    bool hasContent = false;
    for (const Chunk& chunk : chunks) {
        try {
            hasContent = ReadChunk(chunk) || hasContent;
        } catch (const std::exception& failure) {
            failures << MessageOf(failure);
            hasContent = true;
            inkLost = inkLost || chunk.type == ChunkType::Ink;
        }
    }
    return hasContent || version != 0;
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
    else
        return false;
    return chunk.type != ChunkType::Version && chunk.type != ChunkType::Offset;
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
    if (HasPngHeader(bytes) && ScanChunks(bytes).end != ChunkScan::End::ClosingChunk)
        failures << "A picture on the page is damaged, and can't be shown completely.";
    pictures.push_back(std::move(picture));
}

void PngBytesReader::TakePagePicture(QByteArrayView png)
{
    try {
        const QByteArray picture = Imaging::WithoutPrivateChunks(png.toByteArray());
        // Pixels that can't be decoded show nothing, and would only hide the paper.
        Imaging::Decode(picture);
        pagePicture = PictureSource::FromBytes(picture);
    } catch (const std::exception& failure) {
        failures << MessageOf(failure);
    }
}

void PngBytesReader::TakeInk(const InkSnapshot& stored)
{
    ink = stored;
    if (version != TranslucentHighlighters && version != DuplicatedStrokes)
        return;
    InkStrokeContainer container;
    container.Load(stored);
    if (version == DuplicatedStrokes)
        StrokeContainerHelper::RemoveDuplicates(container);
    converted = version == DuplicatedStrokes || StrokeContainerHelper::ConvertHighlights(container);
    ink = container.Snapshot();
}

} // namespace pavilune
