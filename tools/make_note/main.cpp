// Writes a note of handwriting-like strokes through the real saver, on the default paper.

#include "platform/error.h"
#include "setting/settings_current.h"
#include "sheet/support/note_maker.h"
#include "storage/file_helper.h"
#include "support/test_support.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <iostream>

namespace {

using namespace pavilune;

// Refuses text such as "3x", an empty string and numbers too large for an int, as well as values
// below the least.
int Count(const QString& text, int least)
{
    bool isNumber = false;
    const int count = text.toInt(&isNumber);
    if (!isNumber || count < least)
        throw Error(QString("\"%1\" is not a whole number of at least %2.").arg(text).arg(least));
    return count;
}

void MakeNote(const QString& path, const QString& name, int pages, int strokes)
{
    // Checked before the folder is made, so a bad name leaves nothing behind on disk.
    FileHelper::RequireValidName(name);
    const StorageFolder folder(QDir(path).absolutePath());
    if (!QDir().mkpath(folder.Path()))
        throw Error(QString("Can't create \"%1\".").arg(path));
    // An existing note is refused, not overwritten.
    if (!FileHelper::GetFiles(folder, name).empty())
        throw Error(QString("\"%1\" exists already in \"%2\".").arg(name, path));
    SettingsCurrent::SetDefaultSettings();
    // The parentheses matter: 3 pages and 50 strokes make the list 50, 50, 50, one entry a page,
    // while braces would make the two entries 3 and 50.
    test::Await(test::MakeNoteAsync(folder, name, std::vector(pages, strokes)));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::cerr << "usage: make_note FOLDER NAME PAGES STROKES\n";
        return 2;
    }

    // The result does not depend on the user's settings, and needs no display.
    const QTemporaryDir scratch;
    // Has to precede the application object, which takes its platform and folders from the
    // environment.
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
        qputenv(variable, scratch.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);

    try {
        const QStringList arguments = QApplication::arguments();
        // At least one page is required, but pages may be blank. An argument that is absent reads
        // as an empty string, which Count refuses.
        MakeNote(arguments.value(1), arguments.value(2), Count(arguments.value(3), 1), Count(arguments.value(4), 0));
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        return 1;
    }
    return 0;
}
