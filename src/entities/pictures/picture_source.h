// A picture file's bytes as they came, which a picture, its clones and its snapshots share. It holds no pixels and
// no longer depends on the file it was read from. It never changes, and is safe on any thread.
#pragma once

#include "platform/async/async.h"
#include "platform/files/storage_item.h"

#include <QByteArray>
#include <QImage>

#include <memory>

namespace pavilune {

class PictureSource;
using PictureSourcePtr = std::shared_ptr<const PictureSource>;

class PictureSource {
public:
    /// Both throw Error when the bytes are no picture. `name` is for its message.
    static PictureSourcePtr FromBytes(QByteArrayView bytes, const QString& name = {});
    static Task<PictureSourcePtr> FromFileAsync(StorageFile file);

    Q_DISABLE_COPY_MOVE(PictureSource)
    ~PictureSource();

    /// Valid as long as this source is.
    QByteArrayView Bytes() const { return _bytes; }
    /// Upright, as the picture's orientation tag says.
    QSize PixelSize() const { return _pixelSize; }

    /// A level is the number of times that the picture is halved. This is the highest that still fills `shown` pixels.
    int LevelFor(QSizeF shown) const;
    /// Slow. A null image when the pixels turn out to be damaged.
    QImage Decode(int level) const;

private:
    PictureSource(QByteArrayView bytes, QSize pixelSize);

    /// Holds small pictures. A large one is a mapped temporary file, which the system can drop from memory.
    QByteArray _memory;
    void* _mapping = nullptr;
    QByteArrayView _bytes;
    QSize _pixelSize;
};

} // namespace pavilune
