// The camera module: the only code that links Qt Multimedia.
#include "platform/camera/module/sink_camera.h"

#include <QCamera>
#include <QMediaCaptureSession>
#include <QMediaDevices>

namespace pavilune {
namespace {

Camera::Panel PanelOf(const QCameraDevice& device)
{
    if (device.position() == QCameraDevice::UnspecifiedPosition)
        return Camera::Panel::Unspecified;
    return device.position() == QCameraDevice::FrontFace ? Camera::Panel::Front : Camera::Panel::Back;
}

// Feeds the base class's sink from a Qt camera. Start and Stop of the base call Open and Close, so
// a run has a Capture of its own, and destroying that releases the device.
class DeviceCamera : public SinkCamera {
public:
    std::vector<Panel> Devices() const override
    {
        std::vector<Panel> panels;
        // An entry's position in this list is the index that Open looks up.
        for (const QCameraDevice& device : QMediaDevices::videoInputs())
            panels.push_back(PanelOf(device));
        return panels;
    }

protected:
    void Open(int device) override
    {
        // An index outside the list gives a default device here, not a failed assertion.
        _capture = std::make_unique<Capture>(QMediaDevices::videoInputs().value(device));
        // Through the sink, which outlives the camera that the handler may stop.
        QObject::connect(
            &_capture->camera, &QCamera::errorOccurred, &Sink(), [this] { onFailed(); }, Qt::QueuedConnection);
        _capture->session.setCamera(&_capture->camera);
        _capture->session.setVideoSink(&Sink());
        // Started last, when errors already have a receiver and frames a sink to go to.
        _capture->camera.start();
    }

    void Close() override { _capture.reset(); }

private:
    struct Capture {
        explicit Capture(const QCameraDevice& device) : camera(device) {}
        // Stops the camera while the session still exists; the members then go in reverse order,
        // session first.
        ~Capture() { camera.stop(); }

        QCamera camera;
        QMediaCaptureSession session;
    };

    std::unique_ptr<Capture> _capture;
};

} // namespace

Camera* NewPaviluneCamera()
{
    return new DeviceCamera;
}

} // namespace pavilune
