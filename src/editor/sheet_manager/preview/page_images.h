// The rows of the page preview list. A page's file is read only when somebody asks for its row, and a picture stays
// with its page when the pages move, so a long note opens as fast as a short one. The list owns it.
#pragma once

#include "platform/async/async.h"
#include "platform/files/storage_item.h"

#include <QAbstractListModel>
#include <QImage>

#include <vector>

namespace pavilune::editor {

/// One page. Its number is its position, and its height and colour are those of the note's paper. Its picture shows
/// the whole page on that paper, as the editor does.
struct PageImage {
    StorageFile file;
    /// Null for an empty page, and until the file has been read.
    QImage image;
    /// Whether `image` has been made from the file as it is now.
    bool isCurrent = false;
};

class PageImages : public QAbstractListModel {
public:
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    const PageImage& At(int row) const { return _pages.at(row); }

    void Add(int row, const StorageFile& file);
    /// A row outside the list is ignored.
    void Update(int row, const StorageFile& file);
    void Remove(std::vector<int> rows);
    /// `order` holds the old row for each new one. Rows that it does not name follow.
    void Reorder(const std::vector<int>& order);
    void Clear();
    /// Makes the pictures again, as after a change of the note's paper. Until then, each row keeps the one it has.
    void RedrawAll();

    /// Makes the pictures of these rows, one after another, and lets go of those that are far from them.
    void SetRowsInView(int first, int last);

private:
    Task<> LoadAsync();
    void Show(int row, const QImage& image);

    std::vector<PageImage> _pages;
    int _firstInView = 0;
    int _lastInView = -1;
    /// Counts the changes, after which a picture that is being made may belong to another row or be out of date.
    int _revision = 0;
    bool _loading = false;
};

} // namespace pavilune::editor
