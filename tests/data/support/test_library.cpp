/*
 * Writes page files for tests into a scratch folder and makes that folder the root of NoteData.
 * AddNote goes straight to disk, so NoteData learns of the files only through Load, and Get then
 * returns the note NoteData holds. Pages reads the folder again without asking NoteData, which
 * lets a test check one against the other. NoteData is shared by the whole program, so only one
 * TestLibrary should live at a time.
 */
#include "data/support/test_library.h"

#include "data/note_data.h"
#include "platform/error.h"
#include "platform/files/app_folders.h"
#include "platform/imaging/imaging.h"
#include "setting/settings.h"
#include "storage/chunks/paper_chunks.h"
#include "storage/chunks/writer.h"
#include "storage/file_helper.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QImage>

namespace pavilune::test {

QByteArray PagePicture(const QColor& color, QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(color);
    return Imaging::EncodePng(picture);
}

QByteArray ContentOnlyPage(const QImage& content, QPoint origin, const std::optional<PaperSettings>& paper)
{
    return AssemblePageFile(Imaging::EncodePng(content), paper ? PaperChunks::ToBuffer(*paper) : QByteArray(), origin);
}

QByteArrayList PagesOnDisk(const StorageFolder& folder, const QString& noteName)
{
    QByteArrayList pages;
    for (const StorageFile& file : FileHelper::GetFiles(folder, noteName))
        pages.append(file ? file.ReadAll() : "-");
    return pages;
}

TestLibrary::TestLibrary() : _root(AppFolders::Local().CreateFolder(Settings::Storage))
{
    // Clears what an earlier user of the shared NoteData left, before the new root is set.
    NoteData::Reset();
    NoteData::SetRootFolder(_root);
}

TestLibrary::~TestLibrary()
{
    NoteData::Reset();
}

StorageFolder TestLibrary::Folder(const QString& path) const
{
    StorageFolder folder(_root.Path() + '/' + path);
    QDir().mkpath(folder.Path());
    return folder;
}

void TestLibrary::AddNote(const QString& path, int pageCount) const
{
    AddNote(path, QByteArrayList(pageCount, PagePicture()));
}

void TestLibrary::AddNote(const QString& path, const QByteArrayList& pages) const
{
    // Drops the last part of the path: "Work/Trip" gives "Work", and "Untitled" gives an empty
    // path, which is the root itself.
    Folder(path.section('/', 0, -2));
    for (int index = 0; index < pages.size(); ++index) {
        if (pages[index] == "-")
            continue;
        // The name is built from the whole path, so index 0 of "Work/Trip" becomes
        // Work/Trip#01.png below the root.
        QFile file(_root.Path() + '/' + FileHelper::GetPageName(path, index));
        if (!file.open(QIODevice::WriteOnly) || file.write(pages[index]) != pages[index].size())
            throw Error("Can't write " + file.fileName());
    }
}

void TestLibrary::Load() const
{
    Await(NoteData::ReloadAllAsync());
}

NotePtr TestLibrary::Get(const QString& path) const
{
    NotePtr note = NoteData::FindById(_root.Path() + '/' + path);
    if (!note)
        throw Error("The library has no note " + path);
    Await(note->LoadAllFilesAsync());
    return note;
}

QByteArrayList TestLibrary::Pages(const QString& path) const
{
    // Serves only to split the path into folder and note name; no file of this name needs to
    // exist.
    const StorageFile place(_root.Path() + '/' + path);
    return PagesOnDisk(place.Parent(), place.Name());
}

} // namespace pavilune::test
