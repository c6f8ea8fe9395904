#include "storage/image_file_helper.h"

#include "platform/files/safe_write.h"
#include "platform/imaging/imaging.h"
#include "setting/settings.h"
#include "storage/chunks/page_picture.h"

namespace pavilune::ImageFileHelper {
namespace {

constexpr QSize SizeOfNoFile(100, 100);

/// Crops before it scales, so that a long, thin picture needs no more memory than the page.
QImage Cover(const QImage& picture, QSize page)
{
    const QSize kept = QSizeF(page).scaled(picture.size(), Qt::KeepAspectRatio).toSize().expandedTo({1, 1});
    const QPoint corner((picture.width() - kept.width()) / 2, (picture.height() - kept.height()) / 2);
    return picture.copy({corner, kept}).scaled(page, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

QSize GetImageSize(const StorageFile& file)
{
    return file ? Imaging::SizeOfFile(file.Path()) : SizeOfNoFile;
}

Thumbnail GetCover(const StorageFile& firstPage)
{
    static const auto WholePage = std::make_shared<const Thumbnail::Drawing>("page", DrawWholePage);
    return Thumbnail(firstPage, WholePage);
}

Thumbnail GetPageThumbnail(const StorageFile& page, const PaperSettings& paper)
{
    const QSizeF size = paper.PageSize();
    // Whatever the drawing takes from the paper, so that a picture made on other paper is not taken for it.
    const QString name = QString("page on %1 %2x%3")
                             .arg(paper.backgroundColor.name(QColor::HexArgb))
                             .arg(size.width())
                             .arg(size.height());
    return Thumbnail(page, std::make_shared<const Thumbnail::Drawing>(name, [paper](const QString& path, QSize limit) {
                         return DrawPageOn(path, paper, limit);
                     }));
}

Task<QImage> FileToBitmapAsync(StorageFile file)
{
    return RunOnWorker([path = file.Path()] { return Imaging::DecodeFile(path); });
}

Task<> DrawBitmapToFileAsync(StorageFile file, QImage bitmap)
{
    return RunOnWorker([path = file.Path(), bitmap] {
        SafeWrite(path, Imaging::EncodePng(bitmap.convertToFormat(QImage::Format_RGB32)));
    });
}

QRectF FitFileToPage(const StorageFile& file)
{
    const QSizeF size = GetImageSize(file);
    return {QPointF((SettingsCurrent::PageSize().width() - size.width()) / 2, Settings::RedLineOffset), size};
}

Task<> ResizeImageFileAsync(StorageFile source, QSizeF pageSize, StorageFile destination)
{
    const QSize page(int(pageSize.width()), int(pageSize.height()));
    return RunOnWorker([from = source.Path(), to = destination.Path(), page] {
        // Decoded no larger than it is kept, which a large picture takes little memory for.
        const QSize covering = Imaging::SizeOfFile(from).scaled(page, Qt::KeepAspectRatioByExpanding);
        SafeWrite(to, Imaging::EncodePng(Cover(Imaging::DecodeFile(from, covering), page)));
    });
}

Task<> ResizeImageFileAsync(StorageFile file, QSizeF pageSize)
{
    return ResizeImageFileAsync(file, pageSize, file);
}

} // namespace pavilune::ImageFileHelper
