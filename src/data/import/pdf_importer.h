// Turns the pages of one PDF file into page files. It lives for one import, and must outlive the tasks started here.
#pragma once

#include "platform/async/async.h"
#include "platform/files/storage_item.h"

#include <QSize>
#include <QSizeF>
#include <QString>

#include <memory>
#include <vector>

class QPdfDocument;

namespace pavilune {

class PdfImporter {
public:
    /// Pages are rendered with `dpiScaling` pixels to the page unit.
    PdfImporter(const StorageFile& file, double dpiScaling);
    ~PdfImporter();

    /// Asks for the password when there is one. After a failure, which the user is shown, there are no pages.
    Task<> LoadDocumentAsync();
    int NumberPages() const { return static_cast<int>(_pixelSizes.size()); }
    /// In points; empty when there are no pages.
    QSizeF FirstPageSize() const { return _firstPageSize; }

    /// Renders a page on white, in place of any file of that name.
    Task<StorageFile> PageToFileAsync(StorageFolder folder, QString name, int index);

private:
    /// False for a wrong password. Throws Error for every other failure.
    bool Load(const QString& password);
    QSize PixelSize(int index) const;

    QString _path;
    double _dpiScaling;
    std::unique_ptr<QPdfDocument> _document;
    std::vector<QSize> _pixelSizes;
    QSizeF _firstPageSize;
};

} // namespace pavilune
