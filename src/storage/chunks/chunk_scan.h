// Finds the chunks of a page file. A chunk is laid out as in any PNG: length, type, data, check value.
#pragma once

#include <QByteArrayView>

#include <vector>

namespace pavilune {

/// The chunks that belong to no entity and no paper setting.
namespace ChunkType {
inline constexpr QByteArrayView Version = "sVER";
inline constexpr QByteArrayView Ink = "sINK";
} // namespace ChunkType

/// Points into the bytes that were scanned.
struct Chunk {
    QByteArrayView type;
    QByteArrayView data;
};

struct ChunkScan {
    enum class End {
        ClosingChunk,
        /// An empty chunk, unless it is picture data, ends the scan, whatever follows it.
        EmptyChunk,
        /// The file ends before its closing chunk, or a length reaches past its end.
        CutShort,
    };

    /// In file order, the picture's own among them. No check value is verified.
    std::vector<Chunk> chunks;
    End end = End::CutShort;
};

/// Only a file of exactly this type is searched for chunks.
inline constexpr char PageFileType[] = ".png";

bool HasPngHeader(QByteArrayView file);
ChunkScan ScanChunks(QByteArrayView file);

} // namespace pavilune
