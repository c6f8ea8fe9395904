// The page's own picture where its ink was lost: a picture on the page that shows the ink as the page was saved.
// The content that was read whole shows live over it, so the picture keeps only what that content doesn't draw.
#pragma once

#include "entities/entity_snapshot.h"
#include "entities/pictures/picture_source.h"
#include "platform/async/async.h"

#include <QRect>
#include <QSizeF>

namespace pavilune {

struct LoadedPage;

namespace StandInPicture {

/// Where the file's own picture lies on a page of `pageSize`. One of the whole page covers it, and one that was cut
/// to the content names where it lies. Files from before that are placed over the content that could be read, which
/// they must hold.
QRect PlaceOf(const LoadedPage& page, QSizeF pageSize);

/// `picture`, lying at `place`, without the pixels where `content` draws, nor those right beside them: each thing is
/// seen once, and leaves no likeness behind when it is moved or deleted. The lost ink there goes, which is little,
/// since content hides what lies under it. The picture as it is when it can't be decoded. Never throws.
Task<PictureSourcePtr> WithoutLiveContentAsync(PictureSourcePtr picture, QRect place, EntitySnapshots content);

} // namespace StandInPicture

} // namespace pavilune
