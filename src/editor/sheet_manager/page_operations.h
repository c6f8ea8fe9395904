// Inserts, removes, reorders and duplicates the pages of the open note, together with their files. An operation
// names its pages when it is asked for, so it still means the same ones when its turn comes. SheetManager owns it.
#pragma once

#include "platform/async/async.h"
#include "platform/files/storage_item.h"

#include <QObject>
#include <QPointer>

#include <vector>

namespace pavilune {
class Sheet;
}

namespace pavilune::editor {

class Cacher;
class OpenNote;
class SaveLoop;
class SheetList;
class SheetTools;

class PageOperations : public QObject {
    Q_OBJECT

public:
    PageOperations(OpenNote& note, SheetList& list, SheetTools& tools, Cacher& cacher, SaveLoop& saveLoop)
        : _note(note), _list(list), _tools(tools), _cacher(cacher), _saveLoop(saveLoop)
    {}

    Task<Sheet*> InsertNewSheetAndNotifyAsync(int index);
    Task<> InsertFileAsync(StorageFile file);
    Task<> RemoveSheetsAsync(std::vector<int> indexes);
    Task<> ReorderPageAsync(std::vector<int> order);
    Task<> ClonePagesAsync(std::vector<int> indexes);
    Task<> InsertImageAsync(StorageFile file);

signals:
    void FileInserted(pavilune::Sheet* sheet);

private:
    using Pages = std::vector<QPointer<Sheet>>;

    Pages Watch(const std::vector<int>& indexes) const;

    // These run in the note's turn.
    Task<> InsertBeforeAsync(QPointer<Sheet> follower, QPointer<Sheet>* inserted);
    Task<> ImportAsync(StorageFile file);
    Task<> RemoveAsync(Pages pages);
    Task<> ReorderAsync(Pages order);
    Task<> CloneAsync(Pages pages);
    /// Pages from `fromElsewhere` files take the colours that show on the note's paper (Sheet::SetFileFromElsewhere).
    Task<> InsertPagesAsync(int index, std::vector<StorageFile> files, bool fromElsewhere = false);

    void Remove(const std::vector<Sheet*>& sheets);
    void Insert(int index, const std::vector<StorageFile>& files, bool fromElsewhere);

    OpenNote& _note;
    SheetList& _list;
    SheetTools& _tools;
    Cacher& _cacher;
    SaveLoop& _saveLoop;
};

} // namespace pavilune::editor
