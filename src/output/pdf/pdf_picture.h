// A page's picture in a form that a PDF file can hold. The compressed data of an opaque PNG or an upright JPEG is
// taken as it is, which is what makes an export quick.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QSize>
#include <QString>

namespace pavilune {

/// Always 8-bit RGB: what is transparent takes the backdrop's colour. Both functions are safe on a worker, and throw
/// Error for a file that is no picture. Of a PNG that is damaged in its picture data, what is whole of it shows, on the
/// backdrop, as on its page.
struct PdfPicture {
    enum class Encoding { PngRows, Jpeg };

    /// Decodes nothing.
    static PdfPicture FromFile(const QString& path, const QColor& backdrop = Qt::white);
    QByteArray ReadData() const;

    QString path;
    QSize size;
    Encoding encoding = Encoding::PngRows;
    QColor backdrop = Qt::white;
};

} // namespace pavilune
