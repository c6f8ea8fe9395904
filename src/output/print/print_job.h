// The printers, and the printing of page files on one of them or into a PDF file. All of it may wait for the print
// system or take long, so it belongs on a worker.
#pragma once

#include "storage/chunks/page_picture.h"

#include <QList>
#include <QPageLayout>
#include <QPageSize>
#include <QSize>
#include <QStringList>

#include <functional>

class QPainter;

namespace pavilune {

struct PrintDestination {
    /// The default printer comes first, and the PDF file, which is always there, last.
    static QList<PrintDestination> All();

    bool IsFile() const { return printer.isEmpty(); }

    QString printer;
    QString description;
    QList<QPageSize> papers;
    QPageSize defaultPaper;
};

struct PrintJob {
    /// Throws Error. `step` is called after each page.
    void Run(const std::function<void()>& step) const;

    /// The paths of the page files. An empty path or file gives an empty sheet.
    QStringList pages;
    /// The note's, on which the pages lie.
    PaperSettings paper;
    /// One of these two is set.
    QString printer;
    QString file;
    /// The paper and its orientation. There are no margins.
    QPageLayout layout;
    int copies = 1;
};

/// A page file's picture, and where it lies on its page.
struct PrintedPage {
    /// A page of ours lies on `paper`, and a plain picture is a page of its own shape. An empty path or file gives an
    /// empty page. Throws Error for a file that is no picture. A picture larger than a valid `limit` is scaled down to
    /// fit into it.
    static PrintedPage Load(const QString& path, const PaperSettings& paper, QSize limit = {});

    /// Fits the page into the middle of the sheet, turned a quarter when their orientations differ.
    void Paint(QPainter& painter, const QRectF& sheet) const;
    /// The size of the picture once it is painted on a sheet of that size.
    QSizeF PictureSizeOn(QSizeF sheet) const;

    /// Null for an empty page.
    QImage picture;
    PagePicture layout;
};

} // namespace pavilune
