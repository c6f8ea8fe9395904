#include "bench/desk.h"
#include "bench/figures.h"
#include "bench/notes.h"
#include "entities/pictures/picture_cache.h"
#include "entities/pictures/picture_snapshot.h"
#include "platform/imaging/imaging.h"
#include "storage/file_helper.h"

namespace pavilune::bench {

namespace {

constexpr int PicturesOnAPage = 6;
/// Just within the largest picture that is opened, and a few hundred kilobytes in a file.
constexpr int HugeSide = 11'300;

/// Half of the pictures are cut inside their pixel data.
QString NewNoteOfPictures(int side)
{
    static int count = 0;
    QImage pixels(side, side, QImage::Format_RGB888);
    pixels.fill(QColor(40, 120, 200));
    const QByteArray whole = Imaging::EncodePng(pixels);
    pixels = {};

    const QByteArray paper = Imaging::EncodePng(QImage(100, 100, QImage::Format_RGB32));
    QByteArray page = paper.chopped(12);
    for (int index = 0; index < PicturesOnAPage; ++index) {
        const int column = index % 2;
        const int row = index / 2;
        const QPointF place(100 + column * 1150, 100 + row * 1050);
        const PictureSourcePtr source = PictureSource::FromBytes(index % 2 ? whole.first(whole.size() / 2) : whole);
        page += PictureSnapshot({place, place + QPointF(1000, 1000)}, source).ToBuffer();
    }
    const QString name = QString("Pictures %1").arg(++count);
    Project().File(FileHelper::GetPageName(name, 0)).Write(page + paper.last(12));
    return name;
}

} // namespace

Ratio PictureMemory()
{
    return {InOwnProcess("pictures", NewNoteOfPictures(HugeSide)), InOwnProcess("pictures", NewNoteOfPictures(100))};
}

double PeakAfterShowingPictures(const QString& noteName)
{
    Desk desk;
    desk.Open(noteName);
    // Each picture is decoded when it is painted, and asks to be painted again when it has been.
    for (int round = 0; round < PicturesOnAPage; ++round) {
        desk.screen.TimeRepaint([&] { desk.view.viewport()->update(); });
        Rest();
    }
    Require(PictureCache::Shared().SizeInBytes() > 0, "No picture was shown.");
    return PeakMebibytes();
}

} // namespace pavilune::bench
