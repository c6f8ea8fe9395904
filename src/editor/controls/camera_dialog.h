// Shows what a camera sees, and takes one photograph. It holds the camera only while it is open and the program is
// not suspended. It is a local of the coroutine that awaits it.
#pragma once

#include "platform/camera/camera.h"
#include "platform/desktop/display_request.h"
#include "platform/files/storage_item.h"
#include "platform/ui/dialog.h"

#include <QTransform>

#include <memory>
#include <optional>

namespace pavilune {
class IconButton;
}

namespace pavilune::editor {

class CameraPreview;

class CameraDialog : public Dialog {
public:
    explicit CameraDialog(std::unique_ptr<Camera> camera);
    ~CameraDialog() override;

    /// Shows the dialog. Gives the photograph as a temporary PNG file, or null when none was taken.
    Task<StorageFile> CaptureAsync();

    // What turns a frame upright, on a display that is held so. Only the preview is ever mirrored.
    static QTransform PreviewTransform(Camera::Panel panel, Qt::ScreenOrientation orientation);
    static QTransform PhotoTransform(Camera::Panel panel, Qt::ScreenOrientation orientation);

private:
    void InitializeCamera();
    void CleanupCamera();
    void SwitchCamera();
    void OnFrame();
    void OnFailed();
    Task<> TakePhotoAsync();

    std::unique_ptr<Camera> _camera;
    /// Of the camera that is held, if one is.
    std::optional<Camera::Panel> _panel;
    /// There from the first frame on, for as long as the preview runs.
    std::optional<DisplayRequest> _displayRequest;
    StorageFile _photo;

    CameraPreview* _preview;
    IconButton* _rotateCameraButton;
    QPushButton* _photoButton;
};

} // namespace pavilune::editor
