#include "platform/desktop/application.h"

#include "platform/ui/theme.h"

#include <QThreadPool>

namespace pavilune {
namespace {

/// Qt reads this attribute while it starts.
int& WithFixedDpi(int& argc)
{
    // Text is laid out the same on every screen.
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi);
    return argc;
}

} // namespace

Application::Application(int& argc, char** argv) : QApplication(WithFixedDpi(argc), argv)
{
    // Ink needs every point that the device reports. This comes last, because the X11 backend switches compression on.
    setAttribute(Qt::AA_CompressHighFrequencyEvents, false);
    setAttribute(Qt::AA_CompressTabletEvents, false);
    // The page view accepts every pen and touch event, so no mouse events are made from those. Buttons and lists
    // know only the mouse, and get theirs from the events that they leave unhandled.
    setAttribute(Qt::AA_SynthesizeMouseForUnhandledTabletEvents);
    setAttribute(Qt::AA_SynthesizeMouseForUnhandledTouchEvents);

    // Qt's painter hands large fills to the same pool as our workers, and waits for them. With spare threads the pen
    // never has to wait for a save to end.
    constexpr int SpareThreads = 16;
    QThreadPool::globalInstance()->setMaxThreadCount(QThread::idealThreadCount() + SpareThreads);

    setApplicationName("pavilune");
    setDesktopFileName("pavilune");
    setQuitOnLastWindowClosed(false);
    Theme::Install();
}

} // namespace pavilune
