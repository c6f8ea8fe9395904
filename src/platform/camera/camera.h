// The computer's cameras, of which one runs at a time. The code behind this is a module of its own, so that Qt
// Multimedia and its many libraries are loaded only for somebody who takes a photo. For the UI thread only.
#pragma once

#include <QImage>

#include <functional>
#include <memory>
#include <vector>

namespace pavilune {

class Camera {
public:
    /// Where in the computer's case a camera sits. An external one has no such place.
    enum class Panel { Unspecified, Front, Back };

    /// Throws Error when the module is missing.
    static std::unique_ptr<Camera> Load();

    virtual ~Camera() = default;

    /// One entry for each camera.
    virtual std::vector<Panel> Devices() const = 0;
    virtual void Start(int device) = 0;
    /// Lets other programs have the camera.
    virtual void Stop() = 0;
    /// The latest one. Null before the first, and after Stop.
    virtual QImage Frame() const = 0;

    // Neither is called from within Start or Stop.
    std::function<void()> onFrame = [] {};
    std::function<void()> onFailed = [] {};
};

/// The module's only entry. The caller owns the result.
extern "C" Camera* NewPaviluneCamera();

} // namespace pavilune
