#include "storage/file_picker.h"

#include "platform/ui/dialog.h"
#include "platform/ui/overlay.h"
#include "services/dictionary.h"
#include "services/message_service.h"

#include <QFileDialog>
#include <QPointer>
#include <QStandardPaths>

namespace pavilune::FilePicker {
namespace {

constexpr QSize PickerSize(780, 540);
const QString PictureTypes = "*.png *.jpg *.jpeg *.gif *.bmp";

/// What a picker asks for.
struct Request {
    QString title;
    QStandardPaths::StandardLocation start;
    QFileDialog::FileMode mode;
    QString filter;
    /// Added to a name that lacks it, by us rather than the dialog: a desktop's own dialog knows nothing of it, and
    /// Qt's would put it after spaces that the name is about to lose.
    QString suffix;
};

/// The item picked, as the caller gets it, or why it won't do.
struct Checked {
    QString path;
    QString whyNot;
};

/// Whatever dialog the desktop offers, the user's own or Qt's, is used only through what every dialog has: it gives
/// back a path. Anything picked comes back through accept(), which both kinds of dialog call.
class Picker : public QFileDialog {
public:
    Picker(const Request& request, const QString& folder) : QFileDialog(HostWindow(), request.title, folder)
    {
        setFileMode(request.mode);
        setNameFilter(request.filter);
        if (request.mode == Directory)
            setOption(ShowDirsOnly);
        if (!request.suffix.isEmpty()) {
            setAcceptMode(AcceptSave);
            // The question about replacing is ours, because the name is not final until it has its suffix.
            setOption(DontConfirmOverwrite);
        }
        setViewMode(List);
        setSizeGripEnabled(false);
        resize(PickerSize);
    }

    /// Empty while nothing is picked.
    QString Picked() const { return _picked; }

    void accept() override
    {
        const QString picked = selectedFiles().value(0);
        // A folder typed where a file is wanted is entered, which Qt's own dialog does.
        if (fileMode() != Directory && QFileInfo(picked).isDir())
            return QFileDialog::accept();
        _picked = picked;
        QDialog::accept();
    }

private:
    QString _picked;
};

/// The one rule for a path that any dialog gives back. A name typed drops the spaces round it, as the name boxes do;
/// one that names an item on the disk as it stands is that item. Quotes are letters like any other. An empty path
/// means that no name is left: the picker opens again where it was.
Checked Check(const Request& request, const QString& picked)
{
    const QFileInfo given(picked);
    QString path = picked;
    if (!given.exists()) {
        const QString typed = given.fileName().trimmed();
        if (typed.isEmpty())
            return {};
        path = given.absolutePath() + '/' + typed;
    }
    if (!request.suffix.isEmpty() && !path.endsWith('.' + request.suffix, Qt::CaseInsensitive))
        path += '.' + request.suffix;
    const QFileInfo item(path);
    if (const qsizetype excess = LettersBeyond(item.fileName(), MaxFileNameBytes))
        return {.path = path, .whyNot = Dictionary::GetString("NameTooLong", QString::number(excess))};
    const bool found = request.mode == QFileDialog::Directory ? item.isDir()
                       : request.mode == QFileDialog::AnyFile ? !item.isDir()
                                                              : item.isFile();
    if (!found)
        return {.path = path, .whyNot = Dictionary::GetString("NothingOfThatName", item.fileName())};
    return {.path = QDir::cleanPath(item.absoluteFilePath())};
}

Request Asking(const QString& titleKey, QStandardPaths::StandardLocation start, QFileDialog::FileMode mode,
               const QString& filter = {}, const QString& suffix = {})
{
    return {.title = Dictionary::GetString(titleKey), .start = start, .mode = mode, .filter = filter, .suffix = suffix};
}

/// Gives the item picked, or a null handle when the user cancels. A name that won't do is explained, and the picker
/// opens again at it for the user to mend.
template <typename Item>
Task<Item> PickAsync(Request request)
{
    const QString start = QStandardPaths::writableLocation(request.start);
    QString folder = QDir(start).exists() ? start : QDir::homePath();
    QString name;
    for (;;) {
        QPointer<Picker> picker = new Picker(request, folder);
        if (!name.isEmpty())
            picker->selectFile(name);
        picker->open();
        co_await SignalAsync(picker.data(), &QDialog::finished);
        if (!picker)
            co_return Item();
        picker->deleteLater();
        const QString picked = picker->Picked();
        if (picked.isEmpty())
            co_return Item();
        const Checked checked = Check(request, picked);
        if (checked.whyNot.isEmpty() && !checked.path.isEmpty())
            co_return Item(checked.path);
        if (!checked.whyNot.isEmpty())
            co_await MessageService::ShowErrorAsync(checked.whyNot);
        const QFileInfo item(checked.path.isEmpty() ? picked : checked.path);
        folder = item.absolutePath();
        name = checked.path.isEmpty() ? QString() : item.fileName();
    }
}

Task<StorageFile> OpenAsync(const QString& titleKey, const QString& filterKey, const QString& types)
{
    return PickAsync<StorageFile>(Asking(titleKey, QStandardPaths::PicturesLocation, QFileDialog::ExistingFile,
                                         QString("%1 (%2)").arg(Dictionary::GetString(filterKey), types)));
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
    const StorageFile file = co_await PickAsync<StorageFile>(
        Asking("PickPDFTarget", QStandardPaths::PicturesLocation, QFileDialog::AnyFile, "PDF (*.pdf)", "pdf"));
    if (file && file.Exists() && !co_await ConfirmReplacingAsync(file))
        co_return StorageFile();
    co_return file;
}

Task<StorageFolder> SelectFolderAsync()
{
    return PickAsync<StorageFolder>(Asking("PickFolder", QStandardPaths::DesktopLocation, QFileDialog::Directory));
}

} // namespace pavilune::FilePicker
