/*
 * Keeps one entry per page and fills in the pictures with a single coroutine, which works through
 * the rows in view. Each change to the rows or the paper raises the revision, and a picture begun
 * under an older revision is thrown away. Add, Update, Remove and Reorder start no loading
 * themselves: a running loop picks their changes up, or else the next call of SetRowsInView.
 */
#include "editor/sheet_manager/preview/page_images.h"

#include "services/dictionary.h"
#include "services/logging.h"
#include "storage/image_file_helper.h"

#include <QPointer>

#include <algorithm>
#include <functional>

namespace pavilune::editor {
namespace {

/// Rows this far from the view keep their pictures.
constexpr int KeptRows = 12;

} // namespace

int PageImages::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(_pages.size());
}

QVariant PageImages::data(const QModelIndex& index, int role) const
{
    if (role != Qt::AccessibleTextRole)
        return {};
    return Dictionary::GetString("PageList/Page", QString::number(index.row() + 1));
}

void PageImages::Add(int row, const StorageFile& file)
{
    ++_revision;
    beginInsertRows({}, row, row);
    _pages.insert(_pages.begin() + row, {.file = file});
    endInsertRows();
}

void PageImages::Update(int row, const StorageFile& file)
{
    if (row < 0 || row >= rowCount())
        return;
    ++_revision;
    _pages[row].file = file;
    // The old picture stays on show until the new one is ready.
    _pages[row].isCurrent = false;
    emit dataChanged(index(row), index(row));
}

void PageImages::Remove(std::vector<int> rows)
{
    ++_revision;
    // From the highest row down, so that a removal does not shift the rows still to come: of 2 and
    // 5, row 5 goes first. The rows must be valid and differ from each other.
    std::ranges::sort(rows, std::greater());
    for (const int row : rows) {
        beginRemoveRows({}, row, row);
        _pages.erase(_pages.begin() + row);
        endRemoveRows();
    }
}

void PageImages::Reorder(const std::vector<int>& order)
{
    ++_revision;
    // A copy is needed because the rows are overwritten while being read. The order {2, 0, 1} puts
    // the old row 2 first.
    const std::vector<PageImage> before = _pages;
    std::ranges::transform(order, _pages.begin(), [&before](int row) { return before.at(row); });
    emit dataChanged(index(0), index(rowCount() - 1));
}

void PageImages::Clear()
{
    ++_revision;
    beginResetModel();
    _pages.clear();
    endResetModel();
}

void PageImages::RedrawAll()
{
    ++_revision;
    for (PageImage& page : _pages)
        page.isCurrent = false;
    // One loop at a time is enough, as a running one starts again from the first row in view after
    // each picture.
    if (!_loading)
        Spawn(LoadAsync());
}

void PageImages::SetRowsInView(int first, int last)
{
    _firstInView = first;
    _lastInView = last;
    for (int row = 0; row < rowCount(); ++row) {
        if (PageImage& page = _pages[row]; !page.image.isNull() && (row < first - KeptRows || row > last + KeptRows))
            page = {.file = page.file};
    }
    if (!_loading)
        Spawn(LoadAsync());
}

Task<> PageImages::LoadAsync()
{
    const QPointer self(this);
    _loading = true;
    for (int row = _firstInView; row <= _lastInView && row < rowCount();) {
        if (_pages[row].isCurrent) {
            ++row;
            continue;
        }
        const int revision = _revision;
        const Thumbnail thumbnail = ImageFileHelper::GetPageThumbnail(_pages[row].file, SettingsCurrent::Paper());
        const QImage image = co_await thumbnail.LoadAsync();
        // The model may have been destroyed during the wait, and then no member may be touched.
        if (!self)
            co_return;
        // After a change `row` may mean another page. The picture is dropped, and the loop looks
        // again for rows that are not current.
        if (revision == _revision)
            Show(row, image);
        // The view may have moved meanwhile.
        row = _firstInView;
    }
    _loading = false;
}

void PageImages::Show(int row, const QImage& image)
{
    PageImage& page = _pages[row];
    // Set even when no picture could be made, or the loop would try the same file for ever. In
    // that case the row keeps its former picture.
    page.isCurrent = true;
    if (image.isNull() && page.file && page.file.Size() > 0)
        Logging::Message("No preview could be made of " + page.file.Path());
    else
        page.image = image;
    emit dataChanged(index(row), index(row));
}

} // namespace pavilune::editor
