// Looks into a PDF file with programs that have nothing in common with the code that wrote it.
#pragma once

#include <QImage>
#include <QList>
#include <QSizeF>
#include <QString>

#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

namespace pavilune::test {

class PdfFile {
public:
    /// Throws unless `qpdf --check` finds no fault.
    explicit PdfFile(QString path);

    /// In points.
    QList<QSizeF> PageSizes() const;
    /// One pixel to a point. Pages count from 1, as they do for the bookmarks.
    QImage Draw(int page) const;
    std::vector<std::pair<std::string, int>> Bookmarks() const;

private:
    QString _path;
};

/// The rectangle that holds every pixel of about this colour.
QRect AreaOf(const QImage& image, const QColor& color);

MATCHER_P(IsAbout, rect, "")
{
    const QMargins slack(2, 2, 2, 2);
    *result_listener << arg.x() << ", " << arg.y() << ", " << arg.width() << " x " << arg.height();
    return (rect + slack).contains(arg) && arg.contains(rect - slack);
}

} // namespace pavilune::test
