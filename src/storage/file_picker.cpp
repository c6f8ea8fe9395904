#include "storage/file_picker.h"

#include "platform/ui/dialog.h"
#include "platform/ui/overlay.h"
#include "platform/ui/theme.h"
#include "services/dictionary.h"

#include <QApplication>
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

/// Takes the name typed as it stands, and says why it won't do rather than doing nothing or something else.
class Picker : public QFileDialog {
public:
    Picker(const QString& title, const QString& folder) : QFileDialog(HostWindow(), title, folder)
    {
        setViewMode(QFileDialog::List);
        setSizeGripEnabled(false);
        resize(PickerSize);
        BuildMessage();
        // The list of completions is a window of its own, which the lists inside windows would leave bare.
        if (QCompleter* completer = NameBox()->completer())
            Theme::SetRole(completer->popup(), Theme::Role::Popup);
        // As it is typed, because Qt turns Save off for a long name without a word. Qt's own check runs first, and
        // reads quotes as it reads them in accept().
        connect(NameBox(), &QLineEdit::textChanged, this, [this] {
            const bool tooLong = ExplainLength();
            if (!tooLong)
                _message->hide();
            if (const QFileInfo item(TypedPath()); IsQuoted())
                AcceptButton()->setEnabled(!tooLong && (item.isDir() || Takes(item)));
        });
    }

    void accept() override
    {
        if (ExplainLength())
            return;
        if (!IsQuoted())
            return QFileDialog::accept();
        const QString path = TypedPath();
        const QFileInfo item(path);
        const bool wantsFolder = fileMode() == Directory;
        if (item.isDir() && !wantsFolder) {
            setDirectory(path);
            NameBox()->clear();
        } else if (!Takes(item)) {
            Refuse(Dictionary::GetString("NothingOfThatName", item.fileName()));
        } else {
            emit fileSelected(path);
            done(Accepted);
        }
    }

private:
    QLineEdit* NameBox() const { return findChild<QLineEdit*>("fileNameEdit"); }

    QPushButton* AcceptButton() const
    {
        const auto* buttons = findChild<QDialogButtonBox*>("buttonBox");
        return buttons->button(acceptMode() == AcceptSave ? QDialogButtonBox::Save : QDialogButtonBox::Open);
    }

    /// Whether the item would be the one picked.
    bool Takes(const QFileInfo& item) const
    {
        return fileMode() == Directory ? item.isDir() : fileMode() == AnyFile || item.exists();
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

    /// Quotes would make a list of names, of which a picker of one item takes the first.
    bool IsQuoted() const { return NameBox()->text().contains('"') && fileMode() != ExistingFiles; }

    QString TypedPath() const
    {
        if (!IsQuoted())
            return selectedFiles().value(0);
        const QString typed = NameBox()->text();
        const bool fromHome = typed == "~" || typed.startsWith("~/");
        return QDir::cleanPath(fromHome ? QDir::homePath() + typed.mid(1) : directory().absoluteFilePath(typed));
    }

    /// The name of the file that the caller will write: a save picker's suffix is added where it is missing.
    QString FinalName(const QFileInfo& item) const
    {
        QString name = item.fileName();
        const QString suffix = '.' + defaultSuffix();
        if (acceptMode() == AcceptSave && !defaultSuffix().isEmpty() && !name.endsWith(suffix, Qt::CaseInsensitive))
            name += suffix;
        return name;
    }

    /// Whether the name typed is too long for the disk, which the user is then told.
    bool ExplainLength()
    {
        const QFileInfo item(TypedPath());
        const qsizetype excess = LettersBeyond(FinalName(item), MaxFileNameBytes);
        if (excess == 0 || NameBox()->text().isEmpty() || item.isDir())
            return false;
        Refuse(Dictionary::GetString("NameTooLong", QString::number(excess)));
        return true;
    }

    void Refuse(const QString& reason)
    {
        _message->setText(reason);
        _message->show();
    }

    QLabel* _message = nullptr;
};

QFileDialog* NewPicker(const QString& titleKey, QStandardPaths::StandardLocation start, QFileDialog::FileMode mode)
{
    const QString folder = QStandardPaths::writableLocation(start);
    auto* picker = new Picker(Dictionary::GetString(titleKey), QDir(folder).exists() ? folder : QDir::homePath());
    picker->setFileMode(mode);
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
    // The picker has made sure that the name has room for it.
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
