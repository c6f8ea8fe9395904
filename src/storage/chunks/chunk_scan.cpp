#include "storage/chunks/chunk_scan.h"

#include "storage/chunks/reader.h"

namespace pavilune {
namespace {

constexpr qsizetype SignatureSize = 8;
constexpr qsizetype FieldSize = 4;
/// Length and type.
constexpr qsizetype HeadSize = 2 * FieldSize;

} // namespace

bool HasPngHeader(QByteArrayView file)
{
    return file.startsWith("\x89PNG");
}

ChunkScan ScanChunks(QByteArrayView file)
{
    ChunkScan scan;
    for (qsizetype position = SignatureSize; position + HeadSize < file.size();) {
        const qsizetype length = Reader::Bytes2Int(file.sliced(position, FieldSize));
        const QByteArrayView type = file.sliced(position + FieldSize, FieldSize);
        const QByteArrayView rest = file.sliced(position + HeadSize);
        if (length < 0 || length > rest.size())
            break;
        // An encoder may end its picture data with an empty chunk, and the page's content comes after that.
        if (length == 0 && type != "IDAT") {
            scan.end = type == "IEND" ? ChunkScan::End::ClosingChunk : ChunkScan::End::EmptyChunk;
            break;
        }
        scan.chunks.push_back({type, rest.first(length)});
        position += HeadSize + length + FieldSize;
    }
    return scan;
}

} // namespace pavilune
