#include "editor/controls/location_box.h"

#include "data/app_storage_folder.h"
#include "services/dictionary.h"
#include "setting/settings.h"

#include <QPointer>

namespace pavilune::editor {
namespace {

constexpr QChar Separator = u';';

QStringList History()
{
    return Settings::AppFolderHistory().split(Separator, Qt::SkipEmptyParts);
}

void StoreHistory(const QStringList& locations)
{
    // The setting has always begun with a separator.
    Settings::AppFolderHistory.Set(locations.isEmpty() ? QString() : Separator + locations.join(Separator));
}

/// The program's own folder is stored by a name that means nothing to the user.
QString Label(const QString& location)
{
    return location == Settings::LocalFolder ? Dictionary::GetString("LocalFolderItem") : location;
}

} // namespace

LocationBox::LocationBox() : _location(Settings::AppFolderOption())
{
    // A long path must not widen the dialog.
    setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
    Fill();
    connect(this, &QComboBox::activated, this, &LocationBox::OnActivated);
}

void LocationBox::Remember(const QString& location)
{
    // A path with the separator in it would come back as two other places.
    if (!History().contains(location) && location != Settings::LocalFolder && !location.contains(Separator))
        StoreHistory(History() << location);
}

void LocationBox::Forget(const QString& location)
{
    QStringList locations = History();
    if (locations.removeAll(location) > 0)
        StoreHistory(locations);
}

void LocationBox::Fill()
{
    // The way back to the program's own folder needs no path typed into a picker.
    QStringList locations{Settings::LocalFolder};
    locations << History() << _location;
    locations.removeDuplicates();
    for (const QString& location : locations)
        addItem(Label(location), location);
    addItem(Dictionary::GetString("Browse/Content"));
    setCurrentIndex(findData(_location));
    setToolTip(Label(_location));
}

void LocationBox::OnActivated(int index)
{
    if (index < count() - 1) {
        _location = itemData(index).toString();
        setToolTip(Label(_location));
        return;
    }
    setCurrentIndex(findData(_location));
    Spawn(BrowseAsync());
}

Task<> LocationBox::BrowseAsync()
{
    const QPointer self(this);
    const StorageFolder folder = co_await AppStorageFolder::SelectAsync();
    if (!self || !folder)
        co_return;
    _location = folder.Path();
    emit Picked();
}

} // namespace pavilune::editor
