#include "entities/loader/png_bytes_reader.h"

#include "entities/ink/ink_helpers.h"
#include "entities/text/text.h"
#include "platform/error.h"
#include "platform/ink/ink_stream.h"
#include "platform/ink/ink_stroke_container.h"
#include "storage/chunks/chunk_scan.h"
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
    if (mayHoldContent && HasPngHeader(file))
        ReadPng(file, name);
    else if (const auto stored = mayHoldContent && file.startsWith(GifHeader) ? InkStream::Read(file) : std::nullopt)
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
    // Other programs' pictures may well hold an empty chunk.
    if (scan.end == ChunkScan::End::CutShort || (isPage && scan.end == ChunkScan::End::EmptyChunk))
        throw Error("The page file is damaged: it can't be read to its end.");
}

bool PngBytesReader::ReadChunks(const std::vector<Chunk>& chunks)
{
    QByteArrayView inkStream;
    for (const Chunk& chunk : chunks) {
        if (chunk.type == ChunkType::Version)
            version = Reader::Bytes2Int(chunk.data);
        else if (chunk.type == ChunkType::Ink)
            inkStream = chunk.data;
        else if (PictureSnapshot::IsPictureChunk(chunk.type))
            pictures.push_back(PictureSnapshot::FromBuffer(chunk));
        else if (ShapeSnapshot::IsShapeChunk(chunk.type))
            shapes.push_back(ShapeSnapshot::FromBuffer(chunk));
        else if (Text::IsTextChunk(chunk.type))
            texts.push_back({chunk.type.toByteArray(), chunk.data.toByteArray()});
    }
    if (!inkStream.isEmpty())
        TakeInk(InkStream::ReadExpected(inkStream));
    return version != 0 || !inkStream.isEmpty() || !pictures.empty() || !shapes.empty() || !texts.empty();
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
