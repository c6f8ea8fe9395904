// Moves, adds and discards page files so that all of it happens or none, also across a crash (see PageJournal).
// Collect the steps, then await RunAsync. The handles of the pages name their files at every moment in between.
#pragma once

#include "data/notes/page_journal.h"
#include "platform/async/async.h"
#include "platform/files/storage_item.h"

#include <QSet>
#include <QString>

#include <vector>

namespace pavilune {

class PageChange {
public:
    /// `folder` is where the pages end up.
    explicit PageChange(StorageFolder folder) : _folder(std::move(folder)) {}

    /// Nothing for a null file, or one that is in its place.
    void Move(const StorageFile& file, const QString& name);
    /// The file to be: a copy of `original`, or an empty one when that is null.
    StorageFile Add(const StorageFile& original, const QString& name);
    /// Into the trash. Nothing for a file that is gone, or that an earlier step takes away.
    void Discard(const StorageFile& file);

    bool IsEmpty() const { return _steps.empty(); }
    /// Whether the steps so far leave the place of `name` without a file, or find it so.
    bool IsVacated(const QString& name) const;

    /// Fails, with nothing changed, when a name is taken by a file that is no part of the change.
    Task<> RunAsync() const;

    /// The folder that holds the journals of changes to `folder`: the library root, for everything in the library.
    static QString HomeOf(const StorageFolder& folder);

private:
    void AddStep(PageJournal::Step step, const StorageFile& file);
    void UpdateHandles(const PageJournal& journal) const;

    StorageFolder _folder;
    std::vector<PageJournal::Step> _steps;
    std::vector<StorageFile> _files;
    QSet<QString> _leaving;
};

} // namespace pavilune
