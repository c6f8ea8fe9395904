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
    for (qsizetype position = SignatureSize; position + HeadSize < file.size();) {
        const qsizetype length = Reader::Bytes2Int(file.sliced(position, FieldSize));
        const QByteArrayView type = file.sliced(position + FieldSize, FieldSize);
        const QByteArrayView rest = file.sliced(position + HeadSize);
        if (length < 0 || length + FieldSize > rest.size()) {
            broken = ChunkScan::End::CutShort;
            break;
        }
        if (!IsIntact(file.sliced(position + FieldSize, FieldSize + length),
                      qFromBigEndian<quint32>(rest.data() + length))) {
            broken = ChunkScan::End::WrongCheckValue;
            break;
        }
        if (type == "IEND" && !closed)
            closed = true;
        else {
            scan.chunks.push_back({type, rest.first(length)});
            scan.pastClosing += closed ? 1 : 0;
        }
        position += HeadSize + length + FieldSize;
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
