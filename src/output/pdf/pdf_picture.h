// A page's picture in a form that a PDF file can hold. The compressed data of an opaque PNG or an upright JPEG is
// taken as it is, which is what makes an export quick.
#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

namespace pavilune {

/// Always 8-bit RGB: what is transparent becomes white. Both functions are safe on a worker, and throw Error for a
/// file that is no picture or is damaged.
struct PdfPicture {
    enum class Encoding { PngRows, Jpeg };

    /// Decodes nothing.
    static PdfPicture FromFile(const QString& path);
    QByteArray ReadData() const;

    QString path;
    QSize size;
    Encoding encoding = Encoding::PngRows;
};

} // namespace pavilune
