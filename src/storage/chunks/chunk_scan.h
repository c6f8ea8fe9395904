// Finds the chunks of a page file. A chunk is laid out as in any PNG: length, type, data, check value.
#pragma once

#include <QByteArrayView>

#include <vector>

namespace pavilune {

/// The chunks that belong to no entity and no paper setting.
namespace ChunkType {
inline constexpr QByteArrayView Version = "sVER";
inline constexpr QByteArrayView Ink = "sINK";
/// The standard one of a PNG that holds its pixels.
inline constexpr QByteArrayView PictureData = "IDAT";
/// The standard one of a PNG: where the picture lies on the page, in pixels.
inline constexpr QByteArrayView Offset = "oFFs";
} // namespace ChunkType

/// Points into the bytes that were scanned.
struct Chunk {
    QByteArrayView type;
    QByteArrayView data;
};

struct ChunkScan {
    /// Nothing of the file is lost.
    bool IsWhole() const { return end == End::ClosingChunk && garbled.empty(); }

    /// Only a broken container ends a scan early. A chunk whose payload makes no sense is still whole, and so is what
    /// comes after it. So is a chunk of the wrong check value that a whole one follows: its length was right.
    enum class End {
        /// Also when bytes that form no chunk follow it.
        ClosingChunk,
        /// The file ends before its closing chunk, or a length reaches past its end.
        CutShort,
        /// The bytes of a chunk are not those that were written, and no whole chunk follows it, so its length may be
        /// wrong as well.
        WrongCheckValue,
    };

    /// In file order, the picture's own among them, each with a sound check value. The closing chunk is not among
    /// them, but whole chunks after it are.
    std::vector<Chunk> chunks;
    End end = End::CutShort;
    /// How many of the last `chunks` stand after the closing chunk, where no writer of ours puts any.
    size_t pastClosing = 0;
    /// In file order, the chunks that are not among `chunks` for a wrong check value, though a whole chunk follows
    /// each: only their bytes are not those that were written, and their type may be wrong as well.
    std::vector<Chunk> garbled;
};

/// Only a file of exactly this type is searched for chunks.
inline constexpr char PageFileType[] = ".png";

bool HasPngHeader(QByteArrayView file);
/// The CRC-32 of zlib and of the PNG standard.
quint32 StandardCrc(QByteArrayView bytes);
ChunkScan ScanChunks(QByteArrayView file);

} // namespace pavilune
