// Drives the real editor and gallery in a scratch home folder, without a display, and prints a "name value" line for
// each figure. Every figure is a ratio, so it means the same on any machine. Its two sides go to standard error.

#include "bench/figures.h"
#include "data/note_data.h"
#include "editor/support/skip_guide.h"
#include "platform/async/async.h"
#include "platform/desktop/application.h"
#include "platform/error.h"
#include "platform/files/app_folders.h"
#include "setting/settings.h"

#include <QDir>
#include <QTemporaryDir>
#include <QThreadPool>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>

namespace {

using namespace pavilune;
using namespace pavilune::bench;

// The unit only labels the two sides on standard error; the ratio itself has none.
struct Figure {
    const char* name;
    Ratio (*measure)();
    const char* unit = "ms";
};

// Figures run in this order, whatever the order of the names on the command line.
constexpr Figure Figures[] = {
    {"pen_move_ratio", PenMove},
    {"stroke_end_ratio", StrokeEnd},
    {"scroll_ratio", Scroll},
    {"save_stall_ratio", SaveStall},
    {"save_scale_ratio", SaveScale},
    {"open_scale_ratio", OpenScale},
    {"memory_scale_ratio", MemoryScale, "MiB"},
    {"erase_move_ratio", EraseMove},
    {"drag_move_ratio", DragMove},
    {"pdf_export_ratio", PdfExport},
    {"pdf_memory_ratio", PdfMemory, "MiB"},
    {"gallery_scale_ratio", GalleryScale},
    {"library_scale_ratio", LibraryScale},
    {"rtf_scale_ratio", RtfScale},
    {"huge_stroke_stall_ratio", HugeStrokeStall},
    {"text_layout_scale_ratio", TextLayoutScale},
    {"unbroken_text_scale_ratio", UnbrokenTextScale},
    {"picture_memory_ratio", PictureMemory, "MiB"},
};

// The keys are what InOwnProcess() passes after --probe. An unknown one makes at() throw, which
// RunProbe() reports as a failure.
const std::map<QString, double (*)(const QString&)> Probes{{"memory", MemoryAfterScrolling},
                                                           {"covers", TimeToCovers},
                                                           {"export", PeakAfterExport},
                                                           {"pictures", PeakAfterShowingPictures}};

// Has to run before the Application is built, since Qt picks its display platform then. Processes
// started later inherit these variables, which is how a probe finds the same home.
void MoveInto(const QTemporaryDir& home)
{
    for (const char* variable : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
        qputenv(variable, home.path().toLocal8Bit());
    qputenv("XDG_CACHE_HOME", home.filePath("cache").toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

void PrepareProgram()
{
    Settings::Initialize();
    test::SkipGuide();
    // Scroll() needs a finger that moves the view and does not write.
    Settings::InkInputMode.Set(InkInputModes::PenOnly);
    SettingsBase::Flush();
    NoteData::SetRootFolder(AppFolders::Local().CreateFolder(Settings::Storage));
}

/// What goes wrong inside the program's own event handlers spoils a measurement too.
template <typename Work>
auto Checked(const Work& work)
{
    // Static because the handler stays installed after this function returns and would otherwise
    // write to a dead local.
    static QString failure;
    // A failure left by an earlier figure must not spoil this one.
    failure.clear();
    SetFailureHandler([](const QString& message) { failure = message; });
    const auto result = work();
    // The handler can only take a note, so the failure is thrown here, once the work has ended. Of
    // several failures the last one is reported.
    Require(failure.isEmpty(), failure);
    return result;
}

// The try block spans the whole function, so a figure that throws is reported and the remaining
// ones still run.
bool Measure(const Figure& figure)
try {
    const Ratio ratio = Checked(figure.measure);
    // Also keeps the division below from dividing by zero.
    Require(ratio.measured > 0 && ratio.reference > 0, "Nothing was measured.");
    // Sides of 12 and 8 print as 1.5000.
    std::printf("%s %.4f\n", figure.name, ratio.measured / ratio.reference);
    // Output to a pipe is buffered, so without this a later crash would lose the figures already
    // measured.
    std::fflush(stdout);
    std::fprintf(stderr, "    %.3f / %.3f %s\n", ratio.measured, ratio.reference, figure.unit);
    return true;
} catch (const std::exception& failure) {
    std::fprintf(stderr, "%s FAILED: %s\n", figure.name, failure.what());
    return false;
}

int MeasureAll(const QStringList& names)
{
    // All names are checked before anything is measured, so a misspelt one costs no long run. It
    // gives status 2, apart from the failure status of a figure that went wrong.
    for (const QString& name : names) {
        if (std::ranges::any_of(Figures, [&name](const Figure& figure) { return name == figure.name; }))
            continue;
        std::fputs("usage: bench [FIGURE...]\nThe figures are:\n", stderr);
        for (const Figure& figure : Figures)
            std::fprintf(stderr, "  %s\n", figure.name);
        return 2;
    }
    bool measured = true;
    // No names means all figures, and a name given twice still runs once. Measure() stands on the
    // left of the && below, because on the right it would be skipped after the first failure.
    for (const Figure& figure : Figures) {
        if (names.isEmpty() || names.contains(figure.name))
            measured = Measure(figure) && measured;
    }
    return measured ? EXIT_SUCCESS : EXIT_FAILURE;
}

int RunProbe(const QString& probe, const QString& argument)
try {
    // InOwnProcess() reads the whole standard output as one number, so nothing else may be printed
    // there; messages go to standard error.
    std::printf("%f\n", Checked([&] { return Probes.at(probe)(argument); }));
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    std::fprintf(stderr, "%s\n", failure.what());
    return EXIT_FAILURE;
}

void ShowQtMessage(QtMsgType, const QMessageLogContext&, const QString& message)
{
    // What the offscreen display says of every window.
    if (!message.startsWith("This plugin does not support"))
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

int main(int argc, char** argv)
{
    // A probe stays in the home folder of the run that has started it.
    const bool isProbe = argc == 4 && qstrcmp(argv[1], "--probe") == 0;
    // Declared before the application, so it is destroyed after it and the folder outlasts
    // everything that the application closes on its way out.
    std::optional<QTemporaryDir> home;
    if (!isProbe) {
        if (!home.emplace(QDir::tempPath() + "/pavilune-bench-XXXXXX").isValid())
            qFatal("There is no room for a scratch home folder.");
        MoveInto(*home);
    }
    // Installed before the Application, so that messages from its start pass through the filter
    // too.
    qInstallMessageHandler(ShowQtMessage);
    const Application application(argc, argv);
    PrepareProgram();

    // Without the program's own path, a probe's arguments are --probe, its name and its argument,
    // at 0, 1 and 2.
    const QStringList arguments = Application::arguments().mid(1);
    const int status = isProbe ? RunProbe(arguments[1], arguments[2]) : MeasureAll(arguments);
    // Workers may still use the application and the home folder, both of which go when main()
    // returns.
    QThreadPool::globalInstance()->waitForDone();
    return status;
}
