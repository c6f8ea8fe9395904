#include "storage/file_picker.h"

#include "platform/ui/dialog.h"
#include "platform/ui/overlay.h"
#include "platform/ui/theme.h"
#include "services/dictionary.h"
#include "services/message_service.h"

#include <QCompleter>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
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

/// The name that the caller writes: a save picker's suffix is added where it is missing.
QString WithSuffix(const QString& name, const QString& suffix)
{
    return suffix.isEmpty() || name.endsWith('.' + suffix, Qt::CaseInsensitive) ? name : name + '.' + suffix;
}

/// Whatever dialog the desktop offers, the user's own or Qt's, is used through what every dialog has: it gives back a
/// path, through accept(), which both kinds of dialog call. Qt's own dialog also has a name box of ours to read, where
/// the name typed is taken as it stands, quotes and all, and a name too long for the disk is told as it is typed.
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
        _suffix = request.suffix;
        // None of it is there in a desktop's own dialog.
        if (QLineEdit* box = NameBox())
            FollowTyping(*box);
    }

    /// Empty while nothing is picked.
    QString Picked() const { return _picked; }

    void accept() override
    {
        if (ExplainLength())
            return;
        const QString picked = TypedPath();
        // A folder typed where a file is wanted is entered.
        if (fileMode() != Directory && QFileInfo(picked).isDir()) {
            if (!NameBox())
                return QFileDialog::accept();
            setDirectory(picked);
            NameBox()->clear();
            return;
        }
        _picked = picked;
        // Past QFileDialog::accept(), which would read the name again in its own way.
        done(Accepted);
    }

private:
    QLineEdit* NameBox() const { return findChild<QLineEdit*>("fileNameEdit"); }

    QPushButton* AcceptButton() const
    {
        const auto* buttons = findChild<QDialogButtonBox*>("buttonBox");
        return buttons ? buttons->button(acceptMode() == AcceptSave ? QDialogButtonBox::Save : QDialogButtonBox::Open)
                       : nullptr;
    }

    void FollowTyping(QLineEdit& box)
    {
        BuildMessage();
        // The list of completions is a window of its own, which the lists inside windows would leave bare.
        if (QCompleter* completer = box.completer())
            Theme::SetRole(completer->popup(), Theme::Role::Popup);
        // As it is typed, because Qt turns Save off for a long name without a word. Qt's own check runs first, and
        // reads quotes as it reads them in accept().
        connect(&box, &QLineEdit::textChanged, this, [this] {
            const bool tooLong = ExplainLength();
            if (!tooLong)
                _message->hide();
            QPushButton* button = AcceptButton();
            if (const QFileInfo item(TypedPath()); button && IsQuoted())
                button->setEnabled(!tooLong && (item.isDir() || Takes(item)));
        });
    }

    void BuildMessage()
    {
        _message = new QLabel;
        _message->setObjectName("whyNot");
        Theme::SetRole(_message, Theme::Role::Error);
        _message->setWordWrap(true);
        _message->hide();
        if (auto* grid = qobject_cast<QGridLayout*>(layout()))
            grid->addWidget(_message, grid->rowCount(), 0, 1, grid->columnCount());
    }

    /// Whether the item would be the one picked.
    bool Takes(const QFileInfo& item) const
    {
        return fileMode() == Directory ? item.isDir() : fileMode() == AnyFile || item.exists();
    }

    /// Qt's own dialog reads quotes as a list of names, of which a picker of one item takes the first, wherever they
    /// stand: in the name typed or in the name of the folder that it shows.
    bool IsQuoted() const
    {
        const QLineEdit* box = NameBox();
        return box && (box->text().contains('"') || directory().path().contains('"')) && fileMode() != ExistingFiles;
    }

    /// So there the name is taken as it stands in the box.
    QString TypedPath() const
    {
        if (!IsQuoted())
            return selectedFiles().value(0);
        const QString typed = NameBox()->text();
        const bool fromHome = typed == "~" || typed.startsWith("~/");
        return QDir::cleanPath(fromHome ? QDir::homePath() + typed.mid(1) : directory().absoluteFilePath(typed));
    }

    /// Whether the name typed into Qt's own dialog is too long for the disk, which the user is then told there. A
    /// desktop's own dialog leaves it to the check of what it gives back.
    bool ExplainLength()
    {
        const QLineEdit* box = NameBox();
        if (!_message || !box || box->text().trimmed().isEmpty())
            return false;
        const QFileInfo item(TypedPath());
        const qsizetype excess = LettersBeyond(WithSuffix(item.fileName().trimmed(), _suffix), MaxFileNameBytes);
        if (excess == 0 || item.isDir())
            return false;
        _message->setText(Dictionary::GetString("NameTooLong", QString::number(excess)));
        _message->show();
        return true;
    }

    QString _suffix;
    QString _picked;
    QLabel* _message = nullptr;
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
    path = WithSuffix(path, request.suffix);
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
