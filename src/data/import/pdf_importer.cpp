/*
 * Opens a PDF, fixes the pixel size of each page, and renders single pages to PNG files.
 * LoadDocumentAsync has to finish before PageToFileAsync, which takes its size from _pixelSizes.
 * That list is filled only after all pages have passed, so an empty one means there is nothing to
 * import. Loading and rendering run on a worker and share _document, so await one call before
 * starting the next.
 */
#include "data/import/pdf_importer.h"

#include "data/import/pdf_password.h"
#include "platform/files/file_error.h"
#include "platform/files/safe_write.h"
#include "platform/imaging/imaging.h"
#include "services/dictionary.h"
#include "services/message_service.h"
#include "services/progress.h"
#include "setting/settings.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPdfDocument>

#include <algorithm>
#include <cmath>

namespace pavilune {
namespace {

constexpr double PointsPerInch = 72;
// A poster is rendered coarser to stay within these. A page that exceeds them even at one pixel to the page unit
// is refused.
constexpr double MaxPixels = 48'000'000;
constexpr double MaxSide = 30'000;

Task<QString> GetPasswordAsync(bool wasWrong)
{
    Progress::Hide();
    PDFPassword dialog(wasWrong);
    const Dialog::Result result = co_await dialog.ShowAsync();
    // Cancelling and an empty field both give an empty string, which ends the loop in
    // LoadDocumentAsync.
    co_return result == Dialog::Result::Primary ? dialog.Password() : QString();
}

} // namespace

PdfImporter::PdfImporter(const StorageFile& file, double dpiScaling) : _path(file.Path()), _dpiScaling(dpiScaling) {}

PdfImporter::~PdfImporter() = default;

Task<> PdfImporter::LoadDocumentAsync()
{
    try {
        QString password;
        do {
            // A fresh document for each attempt, so that nothing carries over from a failed one.
            _document = std::make_unique<QPdfDocument>();
            if (co_await RunOnWorker([this, password] { return Load(password); }))
                co_return;
            // The first attempt is made without a password, so the first question does not say
            // that one was wrong.
            password = co_await GetPasswordAsync(!password.isEmpty());
        } while (!password.isEmpty());
    } catch (const Error& failure) {
        Progress::Hide();
        MessageService::ShowNoWait(MessageOf(failure));
    }
}

bool PdfImporter::Load(const QString& password)
{
    // Opened only to learn the system's reason for a failure, since QPdfDocument reports no more
    // than a category.
    if (QFile file(_path); !file.open(QIODevice::ReadOnly))
        throw FileError("read", _path, file.errorString());
    _document->setPassword(password);
    const QPdfDocument::Error error = _document->load(_path);
    if (error == QPdfDocument::Error::IncorrectPassword)
        return false;
    if (error == QPdfDocument::Error::UnsupportedSecurityScheme)
        throw FileError("open", _path, "its kind of protection is not supported");
    if (error != QPdfDocument::Error::None || _document->pageCount() < 1)
        throw Error(Dictionary::GetString("InvalidPDF"));

    // Collected aside, because PixelSize may throw at a later page and NumberPages() must then
    // stay 0.
    std::vector<QSize> sizes;
    sizes.reserve(_document->pageCount());
    for (int index = 0; index < _document->pageCount(); ++index)
        sizes.push_back(PixelSize(index));
    _pixelSizes = std::move(sizes);
    _firstPageSize = _document->pagePointSize(0);
    return true;
}

QSize PdfImporter::PixelSize(int index) const
{
    // Converts points to page units.
    const QSizeF size = _document->pagePointSize(index) * Settings::ConstDpi / PointsPerInch;
    if (size.isEmpty())
        throw Error(Dictionary::GetString("InvalidPDF"));
    // The pixel count grows with the square of the scale, hence the root. A page of 4000 by 3000
    // units may be scaled by 2 for its area and by 7.5 for its longer side, so 2 is the limit. At
    // a _dpiScaling of 2.5 it becomes 8000 by 6000.
    const double largestScale = std::min(std::sqrt(MaxPixels / (size.width() * size.height())),
                                         MaxSide / std::max(size.width(), size.height()));
    // Written as a negation so that a scale that is not a number is refused too.
    if (!(largestScale >= 1))
        throw Error(Dictionary::GetString("PDFPageTooLarge", QString::number(index + 1)));
    // The width is rounded down to keep within the limits, and the height follows from it to keep
    // the proportions. Both are at least 1, so a very thin page still gives an image.
    const int width = std::max(1, static_cast<int>(size.width() * std::min(_dpiScaling, largestScale)));
    return {width, qRound(std::clamp(width * size.height() / size.width(), 1.0, MaxSide))};
}

Task<StorageFile> PdfImporter::PageToFileAsync(StorageFolder folder, QString name, int index)
{
    StorageFile file = folder.File(name);
    co_await RunOnWorker([this, index, path = file.Path()] {
        QPdfDocumentRenderOptions options;
        options.setRenderFlags(QPdfDocumentRenderOptions::RenderFlag::Annotations);
        QImage page = _document->render(index, _pixelSizes.at(index), options);
        if (page.isNull())
            throw FileError("read", _path, QString("page %1 is damaged").arg(index + 1));
        QPainter painter(&page);
        // Paints the white behind what is already drawn, so only transparent parts change.
        painter.setCompositionMode(QPainter::CompositionMode_DestinationOver);
        painter.fillRect(page.rect(), Qt::white);
        // The painter must be done with the image before it is encoded.
        painter.end();
        SafeWrite(path, Imaging::EncodePng(page));
    });
    co_return file;
}

} // namespace pavilune
