// A page's picture in a form that a PDF file can hold. The compressed data of an opaque PNG or an upright JPEG is
// taken as it is, which is what makes an export quick.
#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

namespace pavilune {

/// Always 8-bit RGB.
struct PdfPicture {
    enum class Encoding { PngRows, Jpeg };

    /// What is transparent becomes white. Throws Error for a file that is no picture or is damaged. Safe on a worker.
    static PdfPicture FromFile(const QString& path);

    QSize size;
    Encoding encoding = Encoding::PngRows;
    QByteArray data;
};

} // namespace pavilune
