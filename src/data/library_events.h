// Tells the views when the library's lists have changed. The lists are plain data, and each signal comes after the
// change, so a model keeps its own copy of what it shows. There is one object, which lasts as long as the program.
#pragma once

#include <QObject>

namespace pavilune {

class Note;

class LibraryEvents : public QObject {
    Q_OBJECT

public:
    static LibraryEvents* Instance();

signals:
    /// The library has been read from disk, and all its lists are new.
    void DataLoaded();
    /// ProjectData::Projects()
    void ProjectsChanged();
    /// GroupData::Groups()
    void GroupsChanged();
    /// Its name or its cover.
    void NoteChanged(const pavilune::Note* note);
};

} // namespace pavilune
