// Builds a PDF document with one picture on each page. The pictures wait in a temporary file, so a long document
// takes hardly more memory than a short one. Any one thread may use it at a time. Failures throw.
#pragma once

#include <QRectF>
#include <QString>

#include <memory>

namespace pavilune {

struct PdfPicture;

class PdfWriter {
public:
    PdfWriter();
    ~PdfWriter();

    int PageCount() const;
    /// In points, with `place` measured from the top left corner of the page.
    void AddPage(QSizeF pageSize, const PdfPicture& picture, const QRectF& place);
    /// `page` is the index of a page that has been added.
    void AddBookmark(const QString& title, int page);
    /// Replaces the file only by the complete document.
    void Save(const QString& path);

private:
    struct Document;
    std::unique_ptr<Document> _document;
};

} // namespace pavilune
