#include "storage/file_picker.h"

#include "platform/ui/dialog.h"
#include "platform/ui/overlay.h"
#include "services/dictionary.h"

#include <QApplication>
#include <QFileDialog>
#include <QPointer>
#include <QStandardPaths>

namespace pavilune::FilePicker {
namespace {

constexpr QSize PickerSize(780, 540);
const QString PictureTypes = "*.png *.jpg *.jpeg *.gif *.bmp";

QFileDialog* NewPicker(const QString& titleKey, QStandardPaths::StandardLocation start, QFileDialog::FileMode mode)
{
    const QString folder = QStandardPaths::writableLocation(start);
    auto* picker = new QFileDialog(HostWindow(), Dictionary::GetString(titleKey),
                                   QDir(folder).exists() ? folder : QDir::homePath());
    picker->setFileMode(mode);
    picker->setViewMode(QFileDialog::List);
    picker->setSizeGripEnabled(false);
    picker->resize(PickerSize);
    return picker;
}

/// Takes `picker`, and gives the item picked or a null handle.
template <typename Item>
Task<Item> PickAsync(QPointer<QFileDialog> picker)
{
    // At once: a moment later the picker's file list may have moved on, and dropped the selection.
    QString path;
    const QObject listener;
    QObject::connect(picker, &QFileDialog::fileSelected, &listener, [&path](const QString& picked) { path = picked; });
    // The list of completions outlives the picker, and while a popup is open Qt misses that our window is active again.
    QObject::connect(picker, &QDialog::finished, &listener, [] {
        if (QWidget* completions = QApplication::activePopupWidget())
            completions->close();
    });
    picker->open();
    co_await SignalAsync(picker.data(), &QDialog::finished);
    if (!picker)
        co_return Item();
    picker->deleteLater();
    co_return path.isEmpty() ? Item() : Item(path);
}

Task<StorageFile> OpenAsync(const QString& titleKey, const QString& filterKey, const QString& types)
{
    QFileDialog* picker = NewPicker(titleKey, QStandardPaths::PicturesLocation, QFileDialog::ExistingFile);
    picker->setNameFilter(QString("%1 (%2)").arg(Dictionary::GetString(filterKey), types));
    return PickAsync<StorageFile>(picker);
}

Task<bool> ConfirmReplacingAsync(StorageFile file)
{
    Dialog dialog;
    dialog.SetText(Dictionary::GetString("ReplaceFile", file.Name()));
    dialog.AddButton(Dialog::Result::Primary, Dictionary::GetString("Replace"));
    dialog.AddButton(Dialog::Result::Secondary, Dictionary::GetString("Cancel"));
    co_return co_await dialog.ShowAsync() == Dialog::Result::Primary;
}

} // namespace

Task<StorageFile> SelectImageAsync()
{
    return OpenAsync("PickPicture", "FilterPictures", PictureTypes);
}

Task<StorageFile> SelectImageOrPDFAsync()
{
    return OpenAsync("PickPictureOrPDF", "FilterPicturesAndPDF", PictureTypes + " *.pdf");
}

Task<StorageFile> SaveAsPDFAsync()
{
    QFileDialog* picker = NewPicker("PickPDFTarget", QStandardPaths::PicturesLocation, QFileDialog::AnyFile);
    picker->setAcceptMode(QFileDialog::AcceptSave);
    picker->setNameFilter("PDF (*.pdf)");
    picker->setDefaultSuffix("pdf");
    // The question about replacing is ours, because the name is not final until it ends in ".pdf".
    picker->setOption(QFileDialog::DontConfirmOverwrite);
    StorageFile file = co_await PickAsync<StorageFile>(picker);
    if (file && file.FileType().toLower() != ".pdf")
        file = StorageFile(file.Path() + ".pdf");
    if (file && file.Exists() && !co_await ConfirmReplacingAsync(file))
        co_return StorageFile();
    co_return file;
}

Task<StorageFolder> SelectFolderAsync()
{
    QFileDialog* picker = NewPicker("PickFolder", QStandardPaths::DesktopLocation, QFileDialog::Directory);
    picker->setOption(QFileDialog::ShowDirsOnly);
    return PickAsync<StorageFolder>(picker);
}

} // namespace pavilune::FilePicker
