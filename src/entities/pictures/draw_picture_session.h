// Draws pictures. The screen and the page's picture both go through it, so they cannot differ. Safe on any thread.
#pragma once

class QImage;
class QPainter;

namespace pavilune {

class PictureSnapshot;

class DrawPictureSession {
public:
    explicit DrawPictureSession(QPainter& painter) : _painter(painter) {}

    /// The level of the picture's source that this painter's scale calls for.
    int LevelFor(const PictureSnapshot& picture) const;

    /// `pixels` is the whole picture at any level. A null image is a damaged picture, which shows as a grey area.
    /// Leaves the painter as it was.
    void Draw(const PictureSnapshot& picture, const QImage& pixels);

private:
    QPainter& _painter;
};

} // namespace pavilune
