// Writes one page to its file. All that it does on the UI thread is to take a snapshot; a worker draws, encodes and
// writes. Sheet::SaveSheetAsync is the way to it.
#pragma once

#include "platform/async/async.h"

#include <QPointer>

#include <memory>
#include <optional>

namespace pavilune {

class Note;
class Sheet;

class SheetSaver {
public:
    static Task<> SaveAsync(QPointer<Sheet> sheet, std::shared_ptr<Note> note);
    /// Copies a page's file as it is beside it, before anything is written over it. Throws FileError.
    static Task<> KeepDamagedFileAsync(QPointer<Sheet> sheet, QString path);

private:
    struct Job;

    static Task<> PrepareAsync(QPointer<Sheet> sheet, std::shared_ptr<Note> note, std::optional<Job>* job);
    static Job TakeSnapshot(const Sheet& sheet, const Note& note);
};

} // namespace pavilune
