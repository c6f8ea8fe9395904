#include "platform/camera/camera.h"

#include "platform/error.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>

namespace pavilune {

std::unique_ptr<Camera> Camera::Load()
{
    // The program itself lies in the top of the build folder; installed, it lies in a folder beside "lib".
    const QString module = "/lib/pavilune/camera.so";
    const QString here = QCoreApplication::applicationDirPath();
    QLibrary library(QFileInfo::exists(here + module) ? here + module : here + "/.." + module);
    const auto create = reinterpret_cast<decltype(&NewPaviluneCamera)>(library.resolve("NewPaviluneCamera"));
    if (!create)
        throw Error("The camera can't be used. " + library.errorString());
    return std::unique_ptr<Camera>(create());
}

} // namespace pavilune
