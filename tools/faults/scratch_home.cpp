/*
 * Gives a run a private home folder, either its own temporary one or one lent by another process,
 * and redirects the environment there before Qt reads it.
 */
#include "faults/scratch_home.h"

#include "platform/desktop/launcher.h"
#include "platform/error.h"
#include "platform/files/storage_item.h"

#include <QDir>

namespace pavilune::faults {
namespace {

constexpr char Screen[] = R"({"screens": [{"name": "main", "width": 1024, "height": 640, "logicalDpi": 96}]})";

} // namespace

ScratchHome::ScratchHome(const QString& lent) : _path(lent)
{
    // A temporary folder that could not be made has an empty path, which the next check catches.
    if (lent.isEmpty())
        _path = _own.emplace(QDir::tempPath() + "/pavilune-faults-XXXXXX").path();
    if (_path.isEmpty())
        throw Error("There is no room for a scratch home folder.");
}

void ScratchHome::Enter() const
{
    const QDir home(_path);
    qputenv("HOME", QFile::encodeName(_path));
    // An empty PATH folder keeps the mail program away, and an empty folder for a socket the print server.
    for (const auto& [variable, name] : {std::pair{"XDG_CONFIG_HOME", "config"},
                                         {"XDG_DATA_HOME", "data"},
                                         {"XDG_CACHE_HOME", "cache"},
                                         {"XDG_RUNTIME_DIR", "run"},
                                         {"TMPDIR", "tmp"},
                                         {"PATH", "nothing"},
                                         {"CUPS_SERVER", "nothing"}}) {
        // The result is ignored because the folder may exist already, in a lent home or at the
        // second "nothing". Only the owner gets access, as a runtime folder requires.
        home.mkdir(name, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv(variable, QFile::encodeName(home.filePath(name)));
    }

    const StorageFile screen(home.filePath("screen.json"));
    screen.Write(QByteArray(Screen));
    // The platform plugin reads this file as it loads, so it is written first.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screen.Path()));
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    qunsetenv("QT_QPA_PLATFORMTHEME");
    // Reports every address as opened without starting anything.
    Launcher::Replace([](const QUrl&) { return true; });
}

} // namespace pavilune::faults
