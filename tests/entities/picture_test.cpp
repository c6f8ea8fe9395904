/*
 * Checks how pictures are stored and painted, and how their pixels are decoded and cached. A
 * PictureSource keeps the bytes of the file, and a level says how often the sides of the decoded
 * image are halved. The painting session picks the level from the size on the device, and the
 * PictureCache holds the decoded images within a budget of bytes. Many expected values are sizes
 * of such images, at four bytes a pixel.
 */
#include "entities/pictures/draw_picture_session.h"
#include "entities/pictures/picture_cache.h"
#include "entities/pictures/picture_snapshot.h"
#include "entities/support/sample_entities.h"
#include "platform/error.h"
#include "platform/files/app_folders.h"
#include "setting/settings_current.h"
#include "storage/chunks/writer.h"
#include "support/file_size_limit.h"
#include "support/test_support.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>

namespace pavilune {
namespace {

TEST(Picture, ItsChunkTellsItsState)
{
    const QRectF rect(10, 20, 100, 50);
    const QRectF crop(5, 6, 30, 20);
    const QByteArray file = test::QuarteredPng();
    const auto picture = test::MakePicture(rect);
    EXPECT_EQ(picture->ToBuffer(), Writer().Concat(rect).Concat(file).CloseChunk("sIMG").Buffer());
    picture->Geometry().clipRectangle = crop;
    EXPECT_EQ(picture->ToBuffer(), Writer().Concat(rect).Concat(crop).Concat(file).CloseChunk("nIMG").Buffer());
    picture->Geometry().rotateAngle = 15.6;
    const EntityPtr clone = picture->Clone();
    // Ids are handed out in sequence, so this holds only while no other entity is made between the
    // two.
    EXPECT_EQ(clone->Id(), picture->Id() + 1);
    EXPECT_EQ(clone->ToBuffer(),
              Writer().Concat(rect).Concat(crop).Concat(15).Concat(file).CloseChunk("rIMG").Buffer());
}

TEST(Picture, ShowsItsCropWindowTurnedAboutItsMiddle)
{
    QGraphicsScene scene;
    // Stretched, cropped to the lower half, and turned a quarter.
    const auto picture = test::MakePicture({0, 50, 200, 100});
    // The crop counts from the picture's own corner in page units, so the window covers heights
    // 100 to 150 and its middle is (100, 125). After the quarter turn it covers x from 75 to 125
    // and y from 25 to 225, with its left end, the blue one, on top. That is why (130, 50) must
    // stay transparent.
    picture->Geometry().clipRectangle = {0, 50, 200, 50};
    picture->Rotate({90, {100, 125}});
    scene.addItem(&picture->Element());
    const QImage shown = test::RenderScene(scene, {250, 250});
    EXPECT_EQ(shown.pixelColor(100, 50), QColor(Qt::blue));
    EXPECT_EQ(shown.pixelColor(100, 200), QColor(Qt::yellow));
    EXPECT_EQ(shown.pixelColor(130, 50).alpha(), 0);
}

TEST(Picture, AWindowIsPaintedAgainOnceThePixelsAreThere)
{
    QGraphicsScene scene(0, 0, 250, 50);
    EntityList pictures;
    for (int i = 0; i < 5; ++i)
        scene.addItem(&pictures.emplace_back(test::MakePicture({i * 50.0, 0, 40, 40}))->Element());
    QGraphicsView view(&scene);
    view.show();
    // Nothing here paints, so each decode has to bring about the next.
    const qsizetype allFive = 5 * 40 * 40 * 4;
    // The cache is shared by the whole process, so the exact total is reached only if it holds
    // nothing but these five images.
    ASSERT_TRUE(test::WaitUntil([&] { return PictureCache::Shared().SizeInBytes() == allFive; }));
    EXPECT_EQ(view.viewport()->grab().toImage().pixelColor(view.mapFromScene(205, 5)), QColor(Qt::red));
}

TEST(Picture, ClaimingToBeFarLargerThanThePageGetsNoMorePixelsThanThePage)
{
    const PictureSourcePtr source = PictureSource::FromBytes(test::QuarteredPng({4096, 4096}));
    QImage device(10, 10, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&device);
    painter.scale(0.1, 0.1);
    const DrawPictureSession session(painter);
    const QSizeF page = SettingsCurrent::PageSize();
    for (const double side : {1000.0, page.width() * 100}) {
        // With the painter at a tenth, a side of 1000 takes 100 pixels: level 5 gives 128, while
        // level 6 would give only 64. As each level halves both sides, the fitting one can
        // overshoot by up to four times in area, hence the factor 4 below.
        const int level = session.LevelFor(PictureSnapshot({{}, {side, side}}, source));
        const double decoded = 4096 >> level;
        EXPECT_GE(decoded, std::min(side, page.width()) / 10) << side;
        EXPECT_LT(decoded * decoded, page.width() * page.height() / 100 * 4) << side;
    }
}

TEST(PictureSource, OutlivesItsFileAndNeedsNoRoomOnDisk)
{
    // The bytes behind the end of the PNG make the file large without keeping it from being read.
    // The name says JPEG, but the contents decide.
    const QByteArray large = test::QuarteredPng() + QByteArray(400'000, 'x');
    const StorageFile file = test::Scratch().File("picture.jpg");
    file.Write(large);
    const StorageFolder temporary = AppFolders::Temporary();
    const PictureSourcePtr source = test::Await(PictureSource::FromFileAsync(file));
    EXPECT_TRUE(temporary.GetFiles().empty());
    file.Write("no picture");
    EXPECT_TRUE(source->Bytes() == large);
    EXPECT_THROW(test::Await(PictureSource::FromFileAsync(file)), Error);

    const test::FileSizeLimit fullDisk(1000);
    EXPECT_TRUE(PictureSource::FromBytes(large)->Bytes() == large);
}

TEST(PictureCache, HoldsOnlyTheSizesShownAndKeepsToItsBudget)
{
    const QByteArray png = test::QuarteredPng({400, 200});
    const qsizetype budget = 5 * 100 * 50 * 4;
    PictureCache cache(budget);
    const PictureSourcePtr alwaysShown = PictureSource::FromBytes(png);
    const int level = alwaysShown->LevelFor({60, 30});
    const QImage first = cache.Get(alwaysShown, level);
    EXPECT_EQ(first.size(), QSize(100, 50));

    std::vector<PictureSourcePtr> pages;
    for (int page = 0; page < 20; ++page) {
        // Asking for the first picture again in each round keeps it among the recently used ones.
        // An equal cache key shows that it is the same image and was not decoded anew. The list
        // keeps the sources alive, so entries have to leave because of the budget.
        cache.Get(pages.emplace_back(PictureSource::FromBytes(png)), level);
        EXPECT_EQ(cache.Get(alwaysShown, level).cacheKey(), first.cacheKey());
    }
    EXPECT_EQ(cache.SizeInBytes(), budget);
}

TEST(PictureCache, DropsTheOtherSizesOfAPictureWhenItIsOverBudget)
{
    const PictureSourcePtr source = PictureSource::FromBytes(test::QuarteredPng({400, 200}));
    PictureCache cache(400 * 200 * 4 / 2);
    cache.Get(source, 1);
    EXPECT_EQ(cache.SizeInBytes(), 200 * 100 * 4);
    // The full size takes 320,000 bytes, twice the budget by itself. The image just asked for
    // stays all the same, and only the 80,000 bytes of the smaller one go.
    cache.Get(source, 0);
    EXPECT_EQ(cache.SizeInBytes(), 400 * 200 * 4);
}

} // namespace
} // namespace pavilune
