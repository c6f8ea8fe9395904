/*
 * Writes sample notes, reads a library back as stroke counts, and finds what belongs to no note.
 * Read and Strays both start from FilesOfNotes, so they agree on which files are pages. StrokesIn
 * turns one page file into a count or a marker, and ToText and FromText turn a whole state into
 * one line and back.
 */
#include "faults/library.h"

#include "data/note_data.h"
#include "entities/loader/png_loader.h"
#include "platform/error.h"
#include "platform/files/app_folders.h"
#include "platform/files/safe_write.h"
#include "platform/imaging/imaging.h"
#include "setting/settings.h"
#include "sheet/support/note_maker.h"
#include "support/test_support.h"

#include <QDirIterator>
#include <QSet>

namespace pavilune::faults::Library {
namespace {

QMap<QString, PageFiles> FilesOfNotes()
{
    NoteList notes = NoteData::Notes();
    // The default note stands for the temporary one, so that its pages are read too and do not
    // count as strays. Notes without files are left out of the result.
    notes.push_back(std::make_shared<Note>());
    QMap<QString, PageFiles> found;
    for (const NotePtr& note : notes) {
        if (const PageFiles files = FileHelper::GetFiles(note->projectFolder, note->name); !files.empty())
            found[QDir(NoteData::RootFolder().Path()).relativeFilePath(note->Id())] = files;
    }
    return found;
}

} // namespace

StorageFolder Root()
{
    return AppFolders::Local().CreateFolder(Settings::Storage);
}

void Make(const State& state)
{
    // Pictures of just the content are much quicker to write.
    Settings::SaveFullPage.Set(false);
    SettingsCurrent::SetDefaultSettings();
    for (const auto& [path, pages] : state.asKeyValueRange()) {
        const StorageFile note(Root().Path() + '/' + path);
        QDir().mkpath(note.Parent().Path());
        test::Await(test::MakeNoteAsync(note.Parent(), note.Name(), {pages.begin(), pages.end()}));
    }
}

State Read()
{
    State state;
    for (const auto& [path, files] : FilesOfNotes().asKeyValueRange()) {
        for (const StorageFile& file : files)
            state[path] << StrokesIn(file);
    }
    return state;
}

QStringList Strays()
{
    QSet<QString> pages;
    for (const PageFiles& files : FilesOfNotes()) {
        for (const StorageFile& file : files)
            pages << file.Path();
    }
    QStringList strays;
    QDirIterator items(NoteData::RootFolder().Path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                       QDirIterator::Subdirectories);
    while (items.hasNext()) {
        const QFileInfo item = items.nextFileInfo();
        const bool isStaged = IsStagedName(item.fileName());
        // A folder counts only if its name is staged, a file only if its name is not staged and no
        // note has it as a page. Paths are compared as text.
        if (item.isDir() ? isStaged : !isStaged && !pages.contains(item.filePath()))
            strays << item.filePath();
    }
    return strays;
}

int StrokesIn(const StorageFile& page)
{
    if (!page)
        return Missing;
    // An empty file is a page without strokes. It must be caught before decoding, which would make
    // it Broken.
    if (FileHelper::IsZeroSize(page))
        return 0;
    try {
        // Decoded only to see whether it throws. The picture itself is dropped.
        Imaging::DecodeFile(page.Path());
    } catch (const Error&) {
        return Broken;
    }
    const LoadedPage loaded = test::Await(PngLoader::LoadAsync(page));
    if (loaded.inkFile)
        loaded.inkFile.DeletePermanently();
    return loaded.IsComplete() ? loaded.numStrokes : Broken;
}

QString ToText(const State& state)
{
    QStringList notes;
    for (const auto& [path, pages] : state.asKeyValueRange()) {
        notes << path;
        // The pages 21, 22 and 23 of Work/Plan give "Work/Plan|21|22|23". The separators are not
        // escaped, so a path must not contain them.
        for (const int strokes : pages)
            notes.last() += QString("|%1").arg(strokes);
    }
    return notes.join(" * ");
}

State FromText(const QString& text)
{
    State state;
    for (const QString& note : text.split(" * ", Qt::SkipEmptyParts)) {
        const QStringList fields = note.split('|');
        // The first count creates the entry, so a path without counts vanishes. Negative markers
        // such as -1 come back unchanged.
        for (const QString& strokes : fields.mid(1))
            state[fields.first()] << strokes.toInt();
    }
    return state;
}

} // namespace pavilune::faults::Library
