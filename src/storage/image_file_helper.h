// Picture files as pages, papers and the library need them. A file that is no picture throws Error.
#pragma once

#include "platform/async/async.h"
#include "platform/files/storage_item.h"
#include "platform/imaging/thumbnail.h"
#include "setting/settings_current.h"

#include <QImage>
#include <QRectF>

namespace pavilune::ImageFileHelper {

/// In pixels, from the header alone; 100 by 100 for a null file.
QSize GetImageSize(const StorageFile& file);
/// The whole page of a note's first page file, on the paper that it names. Null for a null file.
Thumbnail GetCover(const StorageFile& firstPage);
/// The whole page of any page file of a note on `paper`, as the editor shows it. Null for a null file.
Thumbnail GetPageThumbnail(const StorageFile& page, const PaperSettings& paper);

Task<QImage> FileToBitmapAsync(StorageFile file);
/// Writes a PNG without transparency.
Task<> DrawBitmapToFileAsync(StorageFile file, QImage bitmap);

/// Where an inserted picture goes on the open note's page: centred below the top margin, at its own size.
QRectF FitFileToPage(const StorageFile& file);

/// Scales the picture to cover `pageSize`, and writes its middle as a PNG of that size. After a failure the
/// destination is as it was.
Task<> ResizeImageFileAsync(StorageFile source, QSizeF pageSize, StorageFile destination);
/// The same in place.
Task<> ResizeImageFileAsync(StorageFile file, QSizeF pageSize);

} // namespace pavilune::ImageFileHelper
