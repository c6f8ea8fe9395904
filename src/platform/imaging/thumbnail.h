// A lazy handle to the small picture of a file. Making or copying one costs nothing; the picture is made on a worker
// when it is first wanted, and cached in memory and on disk by the file's path, size and time, and by the drawing
// that made it. So a handle follows its file through renames and rewrites. For the UI thread only.
#pragma once

#include "platform/async/async.h"
#include "platform/files/storage_item.h"

#include <QImage>

#include <functional>
#include <memory>

class QWidget;

namespace pavilune {

class Thumbnail {
public:
    /// The longer side of the picture, in pixels.
    static constexpr int Side = 400;

    /// How a kind of file becomes its picture, within a size, where decoding it is not enough. `name` keeps apart
    /// in the caches the pictures that different drawings make of one file. `draw` runs on a worker, and throws Error.
    struct Drawing {
        QString name;
        std::function<QImage(const QString& path, QSize limit)> draw;
    };

    Thumbnail() = default;
    explicit Thumbnail(StorageFile file, std::shared_ptr<const Drawing> drawing = {})
        : _file(std::move(file)), _drawing(std::move(drawing))
    {}

    explicit operator bool() const { return bool(_file); }
    const StorageFile& File() const { return _file; }

    /// For painting: what there is now, which may be null or out of date. In that case the picture is made, and
    /// `viewer` is repainted when it is ready.
    QImage Image(QWidget* viewer) const;
    /// The up-to-date picture. Null for a null handle and for a file that is missing, empty or no picture.
    Task<QImage> LoadAsync() const;

private:
    StorageFile _file;
    std::shared_ptr<const Drawing> _drawing;
};

} // namespace pavilune
