// A library in the scratch home, at the default location. It is the program's library for as long as it lives.
#pragma once

#include "data/notes/note.h"
#include "platform/files/storage_item.h"
#include "setting/settings_current.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QColor>
#include <QSize>
#include <QString>

#include <optional>

namespace pavilune::test {

/// A PNG of one colour, which opens as a page with that background.
QByteArray PagePicture(const QColor& color = Qt::white, QSize size = {85, 110});

/// A page file as the editor saves it when its picture shows only the content: `content` lies at `origin`, one pixel
/// to a page unit. The first page of a note carries its `paper`.
QByteArray ContentOnlyPage(const QImage& content, QPoint origin, const std::optional<PaperSettings>& paper = {});

/// The content of each page of a note as it is on disk now. A page without a file reads as "-".
QByteArrayList PagesOnDisk(const StorageFolder& folder, const QString& noteName);

/// Paths are relative to the root: "Work" is a project, "Work/Trip" a note in it.
class TestLibrary {
public:
    TestLibrary();
    ~TestLibrary();

    TestLibrary(const TestLibrary&) = delete;
    TestLibrary& operator=(const TestLibrary&) = delete;

    StorageFolder Root() const { return _root; }
    /// Created when missing, with the folders above it.
    StorageFolder Folder(const QString& path) const;

    // These write page files; the page "-" gets none. The library learns of them at the next Load.
    void AddNote(const QString& path, int pageCount = 1) const;
    void AddNote(const QString& path, const QByteArrayList& pages) const;

    void Load() const;
    /// The library's note, with all its page files loaded. Throws when there is none.
    NotePtr Get(const QString& path) const;
    /// See PagesOnDisk.
    QByteArrayList Pages(const QString& path) const;

private:
    StorageFolder _root;
};

} // namespace pavilune::test
