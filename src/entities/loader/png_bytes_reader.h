// What the bytes of a page file hold, as plain values. It makes no entity, so it runs on a worker.
#pragma once

#include "entities/pictures/picture_snapshot.h"
#include "entities/shapes/shape_snapshot.h"
#include "platform/ink/ink_stroke_data.h"

#include <QByteArray>

#include <vector>

namespace pavilune {

struct Chunk;

struct PngBytesReader {
    /// A text box can only be built on the UI thread, so its chunk is kept whole.
    struct TextChunk {
        QByteArray type;
        QByteArray data;
    };

    /// Reads a page of ours, a bare ink stream or a plain picture. Throws Error at the first thing that it can't
    /// read, and keeps what came before. `name` is the file's; its type decides whether content is looked for.
    void Read(QByteArrayView file, const QString& name);

    /// Each in file order.
    std::vector<PictureSnapshot> pictures;
    std::vector<ShapeSnapshot> shapes;
    std::vector<TextChunk> texts;
    InkSnapshot ink;

    /// 0 when the file names none.
    int version = 0;
    /// The ink came in an older form and was changed.
    bool converted = false;
    /// Set when the whole file is a plain picture.
    PictureSourcePtr flatPicture;

private:
    void ReadPng(QByteArrayView png, const QString& name);
    /// False when there is nothing of ours in them.
    bool ReadChunks(const std::vector<Chunk>& chunks);
    void TakeInk(const InkSnapshot& stored);
};

} // namespace pavilune
