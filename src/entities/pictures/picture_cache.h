// The decoded pixels of the pictures that were on screen lately, each no larger than its zoom needs. One cache with
// one budget serves all pages, so a long note takes no more memory than a short one. UI thread only.
#pragma once

#include "entities/pictures/picture_source.h"

#include <QGraphicsObject>
#include <QImage>
#include <QPointer>

#include <memory>
#include <optional>
#include <vector>

namespace pavilune {

class PictureCache {
public:
    static PictureCache& Shared();

    /// `budget` is in bytes. Only pictures that are being shown together can make the cache exceed it.
    explicit PictureCache(qsizetype budget) : _budget(budget) {}

    /// Never waits: when `level` isn't decoded yet, it yields the nearest level that is, or nothing, and has
    /// `element` painted again later. The cache must outlive that.
    std::optional<QImage> Request(const PictureSourcePtr& source, int level, QGraphicsObject& element);
    /// Decodes on the spot when it has to.
    QImage Get(const PictureSourcePtr& source, int level);

    qsizetype SizeInBytes() const;

private:
    struct Entry {
        std::weak_ptr<const PictureSource> source;
        int level;
        QImage pixels;
        /// The value of _stored when it was last asked for.
        qint64 lastUse;
    };

    /// Counts as a use. Null when no level of `source` is here.
    const Entry* UseNearest(const PictureSourcePtr& source, int level);
    Task<> DecodeAsync(PictureSourcePtr source, int level);
    void Store(const PictureSourcePtr& source, int level, const QImage& pixels);

    qsizetype _budget;
    std::vector<Entry> _entries;
    qint64 _stored = 0;
    std::vector<PictureSourcePtr> _decoding;
    std::vector<QPointer<QGraphicsObject>> _waiting;
};

} // namespace pavilune
