// Where the picture of a page file lies on its page, so that the page can be shown elsewhere as the editor shows it:
// in a PDF file, in print and on a cover. A page of ours holds its picture at one pixel to a page unit, where its
// oFFs chunk says or else at the top left; it may be only the part of the page that has content. A plain picture is
// fitted into the page and centred. The paper's colour lies around the picture and under what is transparent in it.
// Everything here is safe on a worker.
#pragma once

#include "setting/settings_current.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRectF>

#include <optional>

class QPainter;

namespace pavilune {

struct PagePicture {
    /// Reads the header and the chunks, and decodes nothing. Throws Error for bytes that are no picture; `name` is
    /// for its message.
    static PagePicture Of(const QByteArray& bytes, const PaperSettings& paper, const QString& name = {});

    /// Whether the picture leaves none of the paper to be seen.
    bool CoversPage() const;
    /// Where the picture goes when the page fills `page`.
    QRectF PlaceIn(const QRectF& page) const;
    /// The paper and the picture, which may be of any size, with the page filling `page`.
    void Paint(QPainter& painter, const QRectF& page, const QImage& picture) const;

    QSize pictureSize;
    QSizeF pageSize;
    /// In page units.
    QRectF place;
    /// Always opaque.
    QColor paper = Qt::white;
    /// The file is a plain picture rather than a page of ours.
    bool plain = false;
};

/// The size of a page file's own picture, which its header gives even where the file is cut right after it. Throws
/// Error for bytes that are no picture.
QSize PagePictureSize(const QByteArray& bytes, const QString& name = {});
/// A page file's own picture as its page shows it, scaled down like Imaging::Decode to fit into a valid `limit`. Of a
/// PNG that is cut short or damaged in its picture data, the rows before the damage show, and transparency after them,
/// which is all of it where no row is whole. Throws Error for bytes that are no picture, or a damaged picture of
/// another kind.
QImage DecodePagePicture(const QByteArray& bytes, const QString& name = {}, QSize limit = {});

/// The payload of an oFFs chunk as a point in pixels. Empty for one in another unit or form.
std::optional<QPoint> ReadPictureOrigin(QByteArrayView offset);

/// The whole page of the file at `path`, as large as fits into `limit`, on the paper that the file names. A file
/// that names none is a plain picture, and is its own page. Of a damaged picture, what is whole of it shows, as on
/// the page in the editor. Throws Error for a file that is no picture.
QImage DrawWholePage(const QString& path, QSize limit);
/// The same for a page of a note on `paper`, where a plain picture is fitted into the page. Throws Error.
QImage DrawPageOn(const QString& path, const PaperSettings& paper, QSize limit);

} // namespace pavilune
