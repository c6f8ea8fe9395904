// The pages of the open note, in order and stacked without gaps in a scene, with the title box on the first.
// It owns the pages. SheetManager owns it, and only the classes behind that change it.
#pragma once

#include "base/modes.h"
#include "platform/files/storage_item.h"

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QSizeF>

#include <memory>
#include <vector>

class QGraphicsScene;

namespace pavilune {
class FileCollection;
class Sheet;
} // namespace pavilune

namespace pavilune::editor {

class Title;

class SheetList : public QObject {
    Q_OBJECT

public:
    explicit SheetList(QGraphicsScene& scene);
    ~SheetList() override;

    int GetCount() const { return static_cast<int>(_sheets.size()); }
    /// In page order.
    std::vector<Sheet*> Sheets() const;
    /// An index outside the list gives the nearest page; an empty list gives null.
    Sheet* Get(int index) const;
    /// Throws Error for an index outside the list.
    std::vector<Sheet*> Get(const std::vector<int>& indexes) const;
    int ShiftIfLastIndex(int index) const;
    /// The first page that holds a selection, or null.
    Sheet* GetFirstSelected() const;
    /// Of all pages together.
    QSizeF GetStackSize() const;

    bool IsUpToDate() const;
    /// A page that has not been read yet does not count as empty.
    bool IsEmpty() const;
    int GetSelectedInkCount() const;
    int GetSelectedEntityCount() const;

    // These do one thing to every page.
    void SetCurrentMode(Modes mode);
    void OverrideCurrentMode(Modes mode);
    void RestoreOverriddenMode();
    void TouchEnableInit();
    void UnselectAll();
    // A move of the selections stops at the edges of the paper, above the first page, below the last and at the
    // sides, so that nothing moved lies where it is neither seen nor saved. What lies beyond an edge already may only
    // come back. Drags and the spacing tool go through these two.

    /// Previews a move of the selections; see Selection::Moving.
    void SelectionMoving(QPointF translation);
    /// Ends the preview, and moves the selections as one undo step. Overflow::ProcessOverflowAsync is to follow.
    void SelectionMove(QPointF translation);
    /// Shows the selections of every page whole, over the pages that they have been moved onto; see Selection::Raise.
    void RaiseSelections(double down);
    /// Has the next save write them again.
    void Invalidate();
    /// Emits PageUpdated.
    void RefreshAllSheets();
    void SetPageSize(QSizeF size);

    void InvalidateFirstSheet();
    /// Shows or hides the title box.
    void ApplySettings();

    // The structure. A page that becomes the first counts as changed, since the first file carries the note's paper.

    /// Makes a page that will read `file`, or an empty one for a null file.
    Sheet* Insert(int index, const StorageFile& file = {});
    void AddMinNumPages();
    void Remove(const std::vector<Sheet*>& sheets);
    /// Pages that `order` does not name follow those that it does.
    void ReorderSheets(const std::vector<Sheet*>& order);
    void Clear();
    /// After the files were renumbered: each page takes the file of its position.
    void CopyFilesToSheets(const FileCollection& files);

signals:
    /// For giving a new page its paper and tools, before PageAdded.
    void PageCreated(pavilune::Sheet* sheet);
    void PageAdded(pavilune::Sheet* sheet);
    void PageUpdated(pavilune::Sheet* sheet);
    void PagesRemoved(const std::vector<int>& indexes);
    void Cleared();
    /// Pages have come, gone, moved or changed their size.
    void Rearranged();
    void StatusChanged();

private:
    QPointF KeptOnPaper(QPointF translation) const;
    /// Numbers and places the pages from `first` on.
    void Arrange(int first = 0);
    void PlaceTitle();

    QGraphicsScene& _scene;
    QSizeF _pageSize;
    std::vector<std::unique_ptr<Sheet>> _sheets;
    QPointer<Title> _title;
    QPointer<Sheet> _titledSheet;
};

} // namespace pavilune::editor
