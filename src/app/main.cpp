#include "app/app.h"
#include "platform/desktop/application.h"
#include "platform/desktop/product.h"
#include "services/dictionary.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QThreadPool>

#include <cstdlib>

using namespace pavilune;

namespace {

/// The file to open, or a null one. It ends the program after --help, --version or a wrong option, and needs no
/// display for any of them.
StorageFile ReadCommandLine(int argc, char** argv)
{
    const QCoreApplication console(argc, argv);
    QCoreApplication::setApplicationName(Product::Name());
    QCoreApplication::setApplicationVersion(Product::Version().toString());

    QCommandLineParser parser;
    parser.setApplicationDescription(Dictionary::GetString("CommandLine/Description"));
    parser.addOption({{"h", "help"}, Dictionary::GetString("CommandLine/Help")});
    parser.addVersionOption();
    parser.addPositionalArgument("FILE", Dictionary::GetString("CommandLine/File"), "[FILE]");
    parser.process(console);
    if (parser.isSet("help"))
        parser.showHelp();

    const QString path = parser.positionalArguments().value(0);
    return path.isEmpty() ? StorageFile() : StorageFile(QFileInfo(path).absoluteFilePath());
}

bool HasDisplay()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

} // namespace

int main(int argc, char** argv)
{
    const StorageFile file = ReadCommandLine(argc, argv);
    if (!HasDisplay()) {
        qWarning().noquote() << Dictionary::GetString("NoDisplay");
        return EXIT_FAILURE;
    }
    // The arguments have been read, and Qt must not take a file's name for one of its own options.
    argc = 1;
    const Application application(argc, argv);
    const int status = App().Run(file);
    // A worker still busy after the stop limit does not hold up the end, and nothing is taken from under it.
    if (!QThreadPool::globalInstance()->waitForDone(0))
        std::_Exit(status);
    return status;
}
