// Turns a snapshot of a page into the picture of its page file, one pixel for each page unit. It serves one save,
// on a worker; the snapshot must outlive it.
#pragma once

#include <QImage>
#include <QPoint>

namespace pavilune {

struct PageSnapshot;

/// Both roads yield the crop rectangle, cut to whole pixels and to the page but never to nothing, with straight alpha.
class DrawingDevice {
public:
    explicit DrawingDevice(const PageSnapshot& page) : _page(page) {}

    /// Draws the page from its content: text boxes from their RTF.
    QImage SoftwareBitmapFromEntities() const;
    /// Draws the page as the screen shows it: every entity in the way of its element.
    QImage SoftwareBitmapFromGrid() const;
    /// Where the picture's first pixel lies on the page.
    QPoint Origin() const;

private:
    const PageSnapshot& _page;
};

} // namespace pavilune
