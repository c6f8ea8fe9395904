// Builds a PDF document with one picture on each page. The pictures are read one by one while it is saved, so a long
// document takes hardly more memory than a short one. Any one thread may use it at a time. Failures throw.
#pragma once

#include <QRectF>
#include <QString>

#include <functional>
#include <memory>

namespace pavilune {

struct PdfPicture;

class PdfWriter {
public:
    PdfWriter();
    ~PdfWriter();

    int PageCount() const;
    /// In points, with `place` and `paper` measured from the top left corner of the page. Unless it is empty,
    /// `paper` is filled with the picture's backdrop colour first.
    void AddPage(QSizeF pageSize, const PdfPicture& picture, const QRectF& place, const QRectF& paper = {});
    /// `page` is the index of a page that has been added.
    void AddBookmark(const QString& title, int page);
    /// Replaces the file only by the complete document. `step` is called after each picture.
    void Save(const QString& path, std::function<void()> step);

private:
    struct Document;
    std::unique_ptr<Document> _document;
};

} // namespace pavilune
