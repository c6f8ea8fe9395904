// What the bytes of a page file hold, as plain values. It makes no entity, so it runs on a worker.
#pragma once

#include "entities/pictures/picture_snapshot.h"
#include "entities/shapes/shape_snapshot.h"
#include "platform/ink/ink_stroke_data.h"

#include <QByteArray>
#include <QPoint>
#include <QStringList>

#include <optional>
#include <span>
#include <vector>

namespace pavilune {

struct Chunk;

struct PngBytesReader {
    /// A text box can only be built on the UI thread, so its chunk is kept whole.
    struct TextChunk {
        QByteArray type;
        QByteArray data;
    };

    /// Reads a page of ours, a bare ink stream or a plain picture. A chunk that can't be read is noted in `failures`
    /// and passed over; a page that can't be read to its end keeps what came before. What no writer of ours makes, ink
    /// in more than one chunk or chunks after the picture's end, is read all the same and noted in `oddities`. Throws
    /// Error for a file of which nothing can be read. `name` is the file's; its type decides whether content is looked
    /// for.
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

    /// Why some of the page is not in this result, in file order.
    QStringList failures;
    /// What the file holds in a form that no writer of ours makes, though all of it is in this result.
    QStringList oddities;
    /// The page's ink could not be read, or may have been in a part of the file that is lost.
    bool inkLost = false;
    /// Some of the pixels of the page's own picture are lost. Not among `failures`: they show only what the content
    /// shows, which the next save draws again.
    bool pictureDamaged = false;
    /// When the ink is lost: the page's own picture, which shows all of it, as it was saved.
    PictureSourcePtr pagePicture;
    /// Where the page's picture lies on it, when the file says so.
    std::optional<QPoint> pageOrigin;

private:
    void ReadPng(QByteArrayView png, const QString& name);
    /// False when there is nothing of ours in them.
    bool ReadChunks(std::span<const Chunk> chunks);
    /// False for a chunk that doesn't make the file a page of ours: one of another writer, version 0, a paper setting
    /// or where the picture lies. Throws Error for one that can't be read.
    bool ReadChunk(const Chunk& chunk);
    void TakeOrigin(QByteArrayView offset);
    void TakePicture(PictureSnapshot picture);
    void TakePagePicture(QByteArrayView png);
    void TakeInk(const InkSnapshot& stored);

    int _inkChunks = 0;
};

} // namespace pavilune
