/*
 * Damages the pixel data of a page file while keeping its length and layout.
 */
#include "storage/support/garbled.h"

#include "storage/chunks/chunk_scan.h"

namespace pavilune::test {

QByteArray WithGarbledPicture(const QByteArray& file)
{
    QByteArray garbled = file;
    for (const Chunk& chunk : ScanChunks(file).chunks) {
        if (chunk.type != ChunkType::PictureData)
            continue;
        // The chunk's data points into the file passed in, so the offset fits the copy too.
        const qsizetype middle = chunk.data.data() - file.data() + chunk.data.size() / 2;
        for (qsizetype at = middle; at < middle + 16 && at < chunk.data.end() - file.data(); ++at)
            garbled[at] = char(garbled[at] ^ 0x5A);
    }
    return garbled;
}

} // namespace pavilune::test
