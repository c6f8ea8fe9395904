/*
 * Runs the camera while the dialog is open, paints its frames and writes one of them to a
 * temporary file. InitializeCamera takes the camera and CleanupCamera releases it; _panel has a
 * value only in between, so closing, suspending and switching may each call them without asking
 * first. The first frame creates the display request and enables the photo button. TakePhotoAsync
 * finishes the dialog once the file is written, and CaptureAsync then hands that file out.
 */
#include "editor/controls/camera_dialog.h"

#include "platform/desktop/suspension.h"
#include "platform/ui/busy_ring.h"
#include "platform/ui/icon_button.h"
#include "platform/ui/metrics.h"
#include "platform/ui/theme.h"
#include "services/dictionary.h"
#include "services/message_service.h"
#include "storage/image_file_helper.h"
#include "storage/temp_files.h"

#include <QBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>

#include <algorithm>

namespace pavilune::editor {
namespace {

using Dictionary::GetString;

constexpr QSize PreviewSize(960, 720);
/// What the dialog needs round the preview.
constexpr QSize Surroundings(96, 200);
constexpr int PlaceholderSide = 48;
const QColor Darkness(0x14, 0x15, 0x19);

/// The next dialog opens the camera that was chosen last.
int selectedCameraIndex = 0;

int DegreesOf(Qt::ScreenOrientation orientation)
{
    switch (orientation) {
    case Qt::PortraitOrientation:
        return 90;
    case Qt::InvertedLandscapeOrientation:
        return 180;
    case Qt::InvertedPortraitOrientation:
        return 270;
    default:
        return 0;
    }
}

} // namespace

/// The live picture, as large as the window allows.
class CameraPreview : public QWidget {
public:
    explicit CameraPreview(const Camera& camera) : _camera(camera)
    {
        const QWidget* host = HostWindow();
        const QSize room = host ? host->size() - Surroundings : PreviewSize;
        // Keeps the 4:3 shape within the room that is left. A host of 736 x 800 leaves 640 x 600,
        // which gives a preview of 640 x 480. Without a host it is the full 960 x 720.
        _size = PreviewSize.scaled(room.boundedTo(PreviewSize), Qt::KeepAspectRatio);
        setMinimumSize(_size / 2);
        (new QVBoxLayout(this))->addWidget(progress, 0, Qt::AlignCenter);
        progress->hide();
    }

    QSize sizeHint() const override { return _size; }

    QTransform upright;
    BusyRing* const progress = new BusyRing(PlaceholderSide);

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Darkness);
        painter.drawRoundedRect(rect(), Metrics::Radius, Metrics::Radius);

        // Turned before it is measured, so that a frame on its side is fitted by its upright width
        // and height.
        const QImage frame = _camera.Frame().transformed(upright);
        QRectF target({}, frame.isNull() ? QSizeF(PlaceholderSide, PlaceholderSide)
                                         : QSizeF(frame.size()).scaled(size(), Qt::KeepAspectRatio));
        target.moveCenter(QRectF(rect()).center());
        if (frame.isNull()) {
            GlyphIcon(Glyph::Camera, Qt::gray).paint(&painter, target.toRect());
            return;
        }
        const qreal scale = target.width() / frame.width();
        // The frame is drawn as a brush because a filled rounded rectangle cuts its corners, which
        // drawing an image would not. The transform moves the brush's origin to the target and
        // scales it: a 1280 x 720 frame in a 960 x 720 widget becomes 960 x 540, with scale 0.75
        // and 90 pixels free above and below.
        QBrush brush(frame);
        brush.setTransform(QTransform::fromTranslate(target.x(), target.y()).scale(scale, scale));
        painter.setBrush(brush);
        painter.drawRoundedRect(target, Metrics::Radius, Metrics::Radius);
    }

private:
    const Camera& _camera;
    QSize _size;
};

CameraDialog::CameraDialog(std::unique_ptr<Camera> camera)
    : Dialog(GetString("Command/Capture")),
      _camera(std::move(camera)),
      _preview(new CameraPreview(*_camera)),
      _rotateCameraButton(new IconButton(Glyph::SwitchCamera, GetString("Camera/Switch")))
{
    AddContent(_preview);
    _photoButton = AddButton(Result::Primary, GetString("Camera/TakePhoto"));
    AddButton(Result::None, GetString("Close"));
    _rotateCameraButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    AddSideButton(_rotateCameraButton);

    // The dialog stays until the photograph has been written.
    disconnect(_photoButton, &QPushButton::clicked, this, nullptr);
    connect(_photoButton, &QPushButton::clicked, this, [this] { Spawn(TakePhotoAsync()); });
    connect(_rotateCameraButton, &IconButton::clicked, this, &CameraDialog::SwitchCamera);
    connect(this, &Dialog::Closed, this, &CameraDialog::CleanupCamera);
    connect(&Suspension::Instance(), &Suspension::Suspending, this, &CameraDialog::CleanupCamera);
    connect(&Suspension::Instance(), &Suspension::Resumed, this, &CameraDialog::InitializeCamera);
    _camera->onFrame = [this] { OnFrame(); };
    _camera->onFailed = [this] { OnFailed(); };
    // OnFrame enables it when there is a picture to take.
    _photoButton->setEnabled(false);
}

CameraDialog::~CameraDialog()
{
    // Does nothing if closing has already released the camera. The preview and the button are
    // child widgets and still exist at this point, so the cleanup can use them.
    CleanupCamera();
}

Task<StorageFile> CameraDialog::CaptureAsync()
{
    const QPointer self(this);
    // InitializeCamera returns at once unless the dialog is open, so showing has to begin before
    // it and is awaited after it.
    Task<Result> shown = ShowAsync();
    InitializeCamera();
    const Result result = co_await shown;
    // The dialog may be destroyed during the wait, and then _photo must not be read.
    co_return (self && result == Result::Primary) ? StorageFile(_photo) : StorageFile();
}

QTransform CameraDialog::PreviewTransform(Camera::Panel panel, Qt::ScreenOrientation orientation)
{
    if (panel == Camera::Panel::Unspecified)
        return {};
    if (panel == Camera::Panel::Back)
        return QTransform().rotate(DegreesOf(orientation));
    // The rotation is applied first and the mirroring second, so the picture is flipped left to
    // right as seen on the display. QImage::transformed makes up for the negative coordinates that
    // this gives.
    return QTransform().rotate(360 - DegreesOf(orientation)) * QTransform::fromScale(-1, 1);
}

QTransform CameraDialog::PhotoTransform(Camera::Panel panel, Qt::ScreenOrientation orientation)
{
    // An external camera does not turn with the display.
    return QTransform().rotate(panel == Camera::Panel::Unspecified ? 0 : (360 - DegreesOf(orientation)) % 360);
}

void CameraDialog::InitializeCamera()
{
    // Resuming can come when the dialog is closed, or while the camera is already held.
    if (!IsOpen() || _panel)
        return;
    const std::vector<Camera::Panel> devices = _camera->Devices();
    _rotateCameraButton->setVisible(devices.size() > 1);
    if (devices.empty()) {
        MessageService::ShowNoWait("No camera device found!");
        return;
    }
    // The one chosen last may have been unplugged, and then there is no button to choose the other.
    const int index = std::min(selectedCameraIndex, int(devices.size()) - 1);
    // Set before the start because OnFrame reads it. The clamped index is not stored: if camera 1
    // is missing, camera 0 opens now, and camera 1 is tried again next time.
    _panel = devices[index];
    _camera->Start(index);
}

void CameraDialog::CleanupCamera()
{
    // Reads and clears the mark in one step, so a second call, such as the destructor's after
    // Closed, stops here.
    if (!std::exchange(_panel, std::nullopt))
        return;
    _camera->Stop();
    // Its absence also means that no frame has come yet, so the first frame after a restart
    // enables the button again.
    _displayRequest.reset();
    _photoButton->setEnabled(false);
    _preview->update();
}

void CameraDialog::SwitchCamera()
{
    // The camera has to be released first, or InitializeCamera would find _panel set and return.
    CleanupCamera();
    if (_camera->Devices().size() > 1)
        selectedCameraIndex = 1 - selectedCameraIndex;
    InitializeCamera();
}

void CameraDialog::OnFrame()
{
    if (!_displayRequest) {
        _displayRequest.emplace(GetString("Command/Capture"));
        _photoButton->setEnabled(true);
    }
    // The orientation is read anew for every frame, so the preview follows a display that is
    // turned while the dialog is open.
    _preview->upright = PreviewTransform(*_panel, screen()->orientation());
    _preview->update();
}

void CameraDialog::OnFailed()
{
    // The desktop tells no refusal from other failures, except that it comes before any picture.
    const bool refused = _panel && !_displayRequest;
    // Clears both values that `refused` is worked out from, so it has to come after that line.
    CleanupCamera();
    if (refused)
        MessageService::ShowNoWait("The app was denied access to the camera");
}

Task<> CameraDialog::TakePhotoAsync()
{
    const QImage frame = _camera->Frame();
    // The visible ring also marks a photograph that is being written, so a second click takes no
    // other.
    if (frame.isNull() || _preview->progress->isVisible())
        co_return;
    const QPointer self(this);
    _preview->progress->show();
    // Runs on every way out, also when writing throws, and by then the dialog may be gone.
    const QScopeGuard done([self] {
        if (self)
            self->_preview->progress->hide();
    });
    _photo = TempFiles::CreateTempFile();
    co_await ImageFileHelper::DrawBitmapToFileAsync(
        _photo, frame.transformed(PhotoTransform(*_panel, screen()->orientation())));
    // If the user closed the dialog during the writing, it already has its result, and
    // CaptureAsync gives null.
    if (self && IsOpen())
        Finish(Result::Primary);
}

} // namespace pavilune::editor
