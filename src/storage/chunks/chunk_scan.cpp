#include "storage/chunks/chunk_scan.h"

#include "storage/chunks/reader.h"

#include <QtEndian>

#include <zlib.h>

#include <optional>

namespace pavilune {
namespace {

constexpr qsizetype SignatureSize = 8;
constexpr qsizetype FieldSize = 4;
/// Length and type.
constexpr qsizetype HeadSize = 2 * FieldSize;

/// Our own chunks carry the complement of the standard value, the picture's chunks the standard one. Telling them
/// apart by type would turn away a file that some other writer made, so either is taken.
bool IsIntact(QByteArrayView covered, quint32 stored)
{
    const quint32 standard = StandardCrc(covered);
    return stored == standard || stored == ~standard;
}

/// The length of the chunk at `position`, if its frame lies within the file.
std::optional<qsizetype> FrameAt(QByteArrayView file, qsizetype position)
{
    if (position + HeadSize > file.size())
        return std::nullopt;
    const qsizetype length = Reader::Bytes2Int(file.sliced(position, FieldSize));
    if (length < 0 || position + HeadSize + length + FieldSize > file.size())
        return std::nullopt;
    return length;
}

bool IsIntactAt(QByteArrayView file, qsizetype position, qsizetype length)
{
    return IsIntact(file.sliced(position + FieldSize, FieldSize + length),
                    qFromBigEndian<quint32>(file.data() + position + HeadSize + length));
}

/// Where the chunks from `position` on, whole or not, fit into the file up to a whole one. That bears out the
/// lengths of the chunks that led there: only their own bytes are lost. Where one was wrong, the next are read from
/// bytes that are none, which are all but sure to reach past the file's end before they form a chunk of the right
/// check value.
std::optional<qsizetype> WholeChunkFrom(QByteArrayView file, qsizetype position)
{
    for (std::optional<qsizetype> length; (length = FrameAt(file, position));
         position += HeadSize + *length + FieldSize) {
        if (IsIntactAt(file, position, *length))
            return position;
    }
    return std::nullopt;
}

} // namespace

quint32 StandardCrc(QByteArrayView bytes)
{
    return quint32(crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), size_t(bytes.size())));
}

bool HasPngHeader(QByteArrayView file)
{
    return file.startsWith("\x89PNG");
}

ChunkScan ScanChunks(QByteArrayView file)
{
    ChunkScan scan;
    bool closed = false;
    std::optional<ChunkScan::End> broken;
    qsizetype wholeAhead = -1;
    for (qsizetype position = SignatureSize; position + HeadSize < file.size();) {
        const std::optional<qsizetype> length = FrameAt(file, position);
        if (!length) {
            broken = ChunkScan::End::CutShort;
            break;
        }
        const Chunk chunk{file.sliced(position + FieldSize, FieldSize), file.sliced(position + HeadSize, *length)};
        const qsizetype next = position + HeadSize + *length + FieldSize;
        if (!IsIntactAt(file, position, *length)) {
            // A run of garbled chunks, such as a picture's, is borne out by the one whole chunk after it.
            if (wholeAhead < next)
                wholeAhead = WholeChunkFrom(file, next).value_or(-1);
            if (wholeAhead < next) {
                broken = ChunkScan::End::WrongCheckValue;
                break;
            }
            scan.garbled.push_back(chunk);
        } else if (chunk.type == "IEND" && !closed)
            closed = true;
        else {
            scan.chunks.push_back(chunk);
            scan.pastClosing += closed ? 1 : 0;
        }
        position = next;
    }
    // Other writers leave all sorts of bytes after a picture. Only whole chunks there are taken for a part of it.
    if (!closed)
        scan.end = broken.value_or(ChunkScan::End::CutShort);
    else if (broken && scan.pastClosing > 0)
        scan.end = *broken;
    else
        scan.end = ChunkScan::End::ClosingChunk;
    return scan;
}

} // namespace pavilune
