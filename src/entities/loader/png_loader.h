// Opens a page file. Reading, scanning and decoding run on a worker; only the entities are made on the UI thread.
// For the paper settings alone, see storage/chunks/paper_chunks.h.
#pragma once

#include "entities/entity.h"
#include "entities/pictures/picture_source.h"
#include "platform/async/async.h"
#include "platform/files/storage_item.h"
#include "platform/ink/ink_stroke_data.h"
#include "storage/file_identity.h"

#include <QPoint>
#include <QString>

#include <optional>

namespace pavilune {

struct PngBytesReader;

struct LoadedPage {
    /// Each in file order, with fresh ids.
    EntityList pictures;
    EntityList shapes;
    EntityList texts;

    /// Which version of the file this is: that of the bytes that were read.
    FileIdentity identity;

    /// Set when the file is a plain picture and no page of ours. It becomes the page's background.
    PictureSourcePtr flatPicture;
    /// Set when the page's ink could not be read: the page's own picture, in which every stroke still shows.
    PictureSourcePtr pagePicture;
    /// Where that picture lies on the page, when the file says so.
    std::optional<QPoint> pageOrigin;

    /// The temporary file that holds the strokes; null when there are none.
    StorageFile inkFile;
    /// The strokes themselves, when that file could not be written.
    InkSnapshot unfiledInk;
    int numStrokes = 0;
    /// The ink came in an older form and was changed, so the page wants saving.
    bool converted = false;

    /// Why something in the file is not in this result, or not as the file holds it. Saving the page over that file
    /// would lose it for good.
    QString failure;

    /// Set when the file is not as we write it, but all that it holds is in this result all the same.
    bool readWhole = false;
    /// Set when all of the page is in this result but the file's own picture, which was damaged. That shows only
    /// what the content shows, so the next save draws it again.
    bool lostOnlyPicture = false;

    bool IsComplete() const { return failure.isEmpty(); }
    /// Whether ink that the file held shows only in a picture: in the page's own, or in the whole file when it broke
    /// before anything else could be read.
    bool InkShownAsPicture() const { return pagePicture || (flatPicture && !IsComplete()); }
};

namespace PngLoader {

/// Never throws: a failure is logged, and the result holds what was read before it. A null or empty file is an
/// empty page.
Task<LoadedPage> LoadAsync(StorageFile file);

/// The step on the UI thread: the entities of a scanned file, without its ink.
LoadedPage MakeEntities(const PngBytesReader& reader);

} // namespace PngLoader

} // namespace pavilune
