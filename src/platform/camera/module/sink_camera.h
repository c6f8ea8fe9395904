// The half of a Camera that takes its frames from a video sink, whatever feeds that.
#pragma once

#include "platform/camera/camera.h"

#include <QVideoFrame>
#include <QVideoSink>

namespace pavilune {

class SinkCamera : public Camera {
public:
    SinkCamera()
    {
        // Frames come from the backend's own thread, and some are still on their way after Stop.
        const auto take = [this](const QVideoFrame& frame) {
            if (!_running || !frame.isValid())
                return;
            _frame = frame;
            onFrame();
        };
        QObject::connect(&_sink, &QVideoSink::videoFrameChanged, &_sink, take, Qt::QueuedConnection);
    }

    void Start(int device) final
    {
        _running = true;
        Open(device);
    }

    void Stop() final
    {
        _running = false;
        _frame = {};
        Close();
    }

    QImage Frame() const final { return _frame.toImage(); }
    QVideoSink& Sink() { return _sink; }

protected:
    /// Has the device feed the sink.
    virtual void Open(int device) = 0;
    virtual void Close() = 0;

private:
    QVideoSink _sink;
    QVideoFrame _frame;
    bool _running = false;
};

} // namespace pavilune
