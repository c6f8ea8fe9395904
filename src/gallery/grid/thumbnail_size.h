// The three sizes in which the grid shows notes, and where the parts of a note lie in its cell.
#pragma once

#include <QRect>

#include <array>

namespace pavilune::gallery {

struct CellParts {
    QRect cover;
    QRect name;
    QRect date;
    /// Where a tap selects the note. The mark is drawn in its middle.
    QRect check;
};

struct ThumbnailSize {
    /// The one that the setting names, or else the large one.
    static const ThumbnailSize& Current();
    static const std::array<ThumbnailSize, 3> All;

    /// The size of the cells that share out `rowWidth`.
    QSize CellSize(int rowWidth) const;
    CellParts Parts(const QRect& cell) const;

    /// As the setting stores it.
    const char* tag;
    const char* textKey;
    int leastCellWidth;
    /// The name stands beside the cover, not below it.
    bool isList;
};

} // namespace pavilune::gallery
