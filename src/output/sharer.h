// Offers page files in the share sheet. A command makes one, fills it and shares it once.
#pragma once

#include "data/notes/note.h"
#include "platform/async/async.h"

#include <QString>

namespace pavilune {

class Sharer {
public:
    /// Appends the note's name and "; " to the title; nothing for a folder note.
    void SetSubject(const Note& note);
    /// Takes existing files only.
    void AddFiles(const std::vector<StorageFile>& files);

    /// Shows nothing when there are no files. Throws Error when what the user chose fails. The task does not need
    /// this object.
    Task<> ShareAsync() const;

private:
    QString _subject;
    std::vector<StorageFile> _files;
};

} // namespace pavilune
