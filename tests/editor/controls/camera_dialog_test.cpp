/*
 * Runs the camera dialog on frames painted in code. FedCamera sends them through the sink it
 * inherits from SinkCamera and records in held which device is open. A test calls Show to start a
 * capture, usually Preview to get a first frame on screen, and EndWith to click a button and await
 * the photo. Each Show needs its EndWith before the next one, because Show replaces the dialog,
 * the camera and the task. The last test checks the transforms alone, without a dialog.
 */
#include "editor/controls/camera_dialog.h"
#include "editor/support/editor_fixture.h"
#include "platform/camera/module/sink_camera.h"
#include "platform/desktop/suspension.h"
#include "platform/imaging/imaging.h"
#include "services/support/dialogs.h"

#include <QPushButton>

#include <cstring>

namespace pavilune::editor {
namespace {

using Panel = Camera::Panel;

/// Red on the left, blue on the right.
QImage Scene()
{
    QImage scene(64, 48, QImage::Format_RGB32);
    // Counts through the picture row by row: pixel 100 is column 36 of row 1, and so blue.
    for (int pixel = 0; pixel < 64 * 48; ++pixel)
        scene.setPixelColor(pixel % 64, pixel / 64, pixel % 64 < 32 ? Qt::red : Qt::blue);
    return scene;
}

/// Stands in for the device, in front of the real sink.
class FedCamera : public SinkCamera {
public:
    std::vector<Panel> Devices() const override { return devices; }

    void Feed(const QImage& image)
    {
        // On a little-endian machine a Format_RGB32 pixel lies in memory as blue, green, red and
        // an unused byte, which is this frame format. The rows can be copied without conversion.
        QVideoFrame frame({image.size(), QVideoFrameFormat::Format_BGRX8888});
        ASSERT_TRUE(frame.map(QVideoFrame::WriteOnly));
        // Goes row by row because the frame may pad its lines to more bytes than the image has.
        for (int y = 0; y < image.height(); ++y)
            std::memcpy(frame.bits(0) + y * frame.bytesPerLine(0), image.scanLine(y), image.bytesPerLine());
        frame.unmap();
        Sink().setVideoFrame(frame);
    }

    std::vector<Panel> devices;
    /// -1 for none.
    int held = -1;

protected:
    void Open(int device) override { held = device; }
    void Close() override { held = -1; }
};

class CameraDialogTest : public test::EditorFixture {
protected:
    void Show(std::vector<Panel> devices)
    {
        auto owned = std::make_unique<FedCamera>();
        // The dialog owns the camera, so this pointer is good only until the next Show replaces
        // the dialog. The devices have to be listed before the dialog gets the camera.
        camera = owned.get();
        camera->devices = std::move(devices);
        dialog = std::make_unique<CameraDialog>(std::move(owned));
        photo.emplace(dialog->CaptureAsync());
    }

    bool CanShoot() const { return dialog->Button(Dialog::Result::Primary)->isEnabled(); }

    void Preview()
    {
        camera->Feed(Scene());
        ASSERT_TRUE(test::WaitUntil([&] { return CanShoot(); }));
    }

    // Moves the task out of photo, so it can be called once for each Show. However the dialog
    // ends, the device must have been let go.
    StorageFile EndWith(const QString& button)
    {
        Click(button);
        const StorageFile file = test::Await(std::move(*photo));
        EXPECT_EQ(camera->held, -1);
        return file;
    }

    FedCamera* camera = nullptr;
    std::unique_ptr<CameraDialog> dialog;
    std::optional<Task<StorageFile>> photo;
};

TEST_F(CameraDialogTest, AFrontCameraIsAMirrorButItsPhotographIsNot)
{
    Show({Panel::Front});
    EXPECT_FALSE(CanShoot());
    Preview();
    const QImage card = dialog->Card()->grab().toImage();
    // A quarter from the left the scene is red, so blue here means that the preview is mirrored.
    EXPECT_EQ(card.pixelColor(card.width() / 4, card.height() / 2), QColor(Qt::blue));
    EXPECT_EQ(Imaging::DecodeFile(EndWith("Camera/TakePhoto").Path()).convertToFormat(QImage::Format_RGB32), Scene());
}

TEST_F(CameraDialogTest, SwitchesBetweenTheFirstTwoCamerasAndRemembersTheChoice)
{
    Show({Panel::Front, Panel::Back, Panel::Unspecified});
    EXPECT_EQ(camera->held, 0);
    Click("Camera/Switch");
    EXPECT_EQ(camera->held, 1);
    EXPECT_FALSE(EndWith("Close"));

    Show({Panel::Front});
    // The remembered choice, 1, doesn't exist among one device, so the dialog falls back to 0.
    EXPECT_EQ(camera->held, 0) << "the other one was unplugged";
    EndWith("Close");

    Show({Panel::Front, Panel::Back, Panel::Unspecified});
    // Falling back to 0 did not overwrite the choice, which counts again once the second camera is
    // there.
    EXPECT_EQ(camera->held, 1);
    Click("Camera/Switch");
    // Switching goes from 1 back to 0 and never reaches the third camera.
    EXPECT_EQ(camera->held, 0);
    EndWith("Close");
}

TEST_F(CameraDialogTest, LetsGoOfTheCameraWhileSuspendedAndAfterAFailure)
{
    Show({Panel::Unspecified});
    Preview();
    // This frame is not waited for, so it may still be on its way when the suspension starts. It
    // must not enable the button afterwards.
    camera->Feed(Scene());
    test::Await(Suspension::Instance().SuspendAsync([] { return DelayAsync({}); }));
    EXPECT_EQ(camera->held, -1);
    EXPECT_FALSE(CanShoot()) << "not even with the frame that was on its way";
    Suspension::Instance().Resume();
    Preview();

    // Frames have been shown by now, so the failure releases the device without a message: the
    // dialog itself stays on top. A failure before the first frame is reported as denied access,
    // as the next test shows.
    camera->onFailed();
    EXPECT_EQ(camera->held, -1);
    EXPECT_EQ(Overlay::Top(), dialog.get());
    EndWith("Close");
}

TEST_F(CameraDialogTest, SaysWhenThereIsNoCameraOrItIsRefused)
{
    Show({});
    EXPECT_EQ(test::AnswerDialog(), "No camera device found!");
    EXPECT_FALSE(CanShoot());
    EXPECT_FALSE(EndWith("Close"));

    Show({Panel::Unspecified});
    camera->onFailed();
    EXPECT_EQ(test::AnswerDialog(), "The app was denied access to the camera");
    EXPECT_FALSE(EndWith("Close"));
}

TEST(Camera, ItsModuleLoads)
{
    EXPECT_TRUE(Camera::Load()->Frame().isNull());
}

TEST(CameraDialog, TurnsTheFramesOfABuiltInCameraWithTheDisplay)
{
    const auto turned = [](int degrees) { return QTransform().rotate(degrees); };
    const QTransform mirror = QTransform::fromScale(-1, 1);
    // The two angles of a row add up to 0 or 360. A photo of the front camera thus gets the same
    // turn as its preview, only without the mirror: in portrait the preview turns by 360 - 90 =
    // 270, and so does the photo.
    for (const auto& [orientation, preview, photo] : {std::tuple{Qt::LandscapeOrientation, 0, 0},
                                                      {Qt::PortraitOrientation, 90, 270},
                                                      {Qt::InvertedLandscapeOrientation, 180, 180},
                                                      {Qt::InvertedPortraitOrientation, 270, 90}}) {
        EXPECT_TRUE(qFuzzyCompare(CameraDialog::PreviewTransform(Panel::Back, orientation), turned(preview)));
        // In a product of QTransforms the left one is applied first, so the frame is turned and
        // then mirrored. The other order would give a different picture at 90 and 270 degrees.
        EXPECT_TRUE(
            qFuzzyCompare(CameraDialog::PreviewTransform(Panel::Front, orientation), turned(360 - preview) * mirror));
        EXPECT_TRUE(qFuzzyCompare(CameraDialog::PhotoTransform(Panel::Front, orientation), turned(photo)));
        // A camera with no known side isn't taken to be fixed to the display, so its frames are
        // never turned or mirrored.
        EXPECT_TRUE(CameraDialog::PreviewTransform(Panel::Unspecified, orientation).isIdentity());
        EXPECT_TRUE(CameraDialog::PhotoTransform(Panel::Unspecified, orientation).isIdentity());
    }
}

} // namespace
} // namespace pavilune::editor
