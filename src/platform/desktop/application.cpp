#include "platform/desktop/application.h"

#include "platform/ui/menu_keys.h"
#include "platform/ui/theme.h"

#include <QThreadPool>

#include <malloc.h>

namespace pavilune {
namespace {

/// Qt reads this attribute while it starts.
int& WithFixedDpi(int& argc)
{
    // Text is laid out the same on every screen.
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi);
    return argc;
}

/// Left to itself, the allocator keeps the memory of a whole decoded page for every thread that has ever held one.
void ReturnFreedMemory()
{
    constexpr int LargeBlock = 1 << 20;
    constexpr int Arenas = 2;
    mallopt(M_MMAP_THRESHOLD, LargeBlock);
    mallopt(M_TRIM_THRESHOLD, 8 * LargeBlock);
    mallopt(M_ARENA_MAX, Arenas);
}

} // namespace

Application::Application(int& argc, char** argv) : QApplication(WithFixedDpi(argc), argv)
{
    ReturnFreedMemory();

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
    MenuKeys::Follow();
}

} // namespace pavilune
