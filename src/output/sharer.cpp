/*
 * Gathers page files and a title, then lets the user pick in a dialog whether they go to the
 * clipboard, into a mail or to the file manager. The public methods only fill two members; sharing
 * passes copies of both to a free coroutine, which shows the sheet, reads the choice once it has
 * closed and runs the matching helper. Cancelling leaves the choice empty, so nothing further
 * happens.
 */
#include "output/sharer.h"

#include "output/mail_program.h"
#include "platform/desktop/launcher.h"
#include "platform/ui/builders.h"
#include "platform/ui/dialog.h"
#include "platform/ui/glyph.h"
#include "platform/ui/metrics.h"
#include "platform/ui/theme.h"
#include "services/dictionary.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>

namespace pavilune {
namespace {

enum class Target { Clipboard, Mail, FileManager };

// The rows appear in this order. A new target needs an entry here and a branch in OfferAsync.
constexpr struct {
    Target target;
    Glyph glyph;
    const char* textKey;
} Targets[] = {
    {Target::Clipboard, Glyph::Copy, "Share/Copy"},
    {Target::Mail, Glyph::Mail, "Share/Mail"},
    {Target::FileManager, Glyph::OpenFolder, "Share/ShowInFolder"},
};

constexpr QLatin1String Separator("; ");
constexpr qsizetype LongestTitle = 80;

class ShareSheet : public Dialog {
public:
    explicit ShareSheet(QString subject)
    {
        // Each name was added with a separator behind it, so "Maths; Physics; " becomes "Maths;
        // Physics".
        if (subject.endsWith(Separator))
            subject.chop(Separator.size());
        // A title of 81 characters shows its first 80 and an ellipsis; one of 80 is shown whole.
        SetTitle(subject.size() > LongestTitle ? subject.left(LongestTitle) + u'…' : subject);
        SetText(Dictionary::GetString("CreatedByTavrikInk"));
        AddContent(NewTargetList());
        AddButton(Result::None, Dictionary::GetString("Cancel"));
    }

    std::optional<Target> chosen;

private:
    QWidget* NewTargetList()
    {
        auto* list = new QWidget;
        auto* rows = NewFlushLayout<QVBoxLayout>(list, Metrics::Gap);
        for (const auto& [target, glyph, textKey] : Targets) {
            auto* row = new QPushButton(GlyphIcon(glyph), "  " + Dictionary::GetString(textKey));
            Theme::SetRole(row, Theme::Role::Row);
            connect(row, &QPushButton::clicked, this, [this, target] {
                // Stored before the sheet finishes, because OfferAsync reads it as soon as
                // ShowAsync returns.
                chosen = target;
                Finish(Result::Primary);
            });
            rows->addWidget(row);
        }
        return list;
    }
};

void CopyToClipboard(const std::vector<StorageFile>& files)
{
    QList<QUrl> addresses;
    QByteArray gnomeFiles = "copy";
    for (const StorageFile& file : files) {
        addresses << QUrl::fromLocalFile(file.Path());
        gnomeFiles += '\n' + addresses.last().toEncoded();
    }
    auto* content = new QMimeData;
    content->setUrls(addresses);
    // The file managers of GNOME and its relatives paste only this.
    content->setData("x-special/gnome-copied-files", gnomeFiles);
    // The clipboard takes ownership of the data, so nothing here deletes it.
    QGuiApplication::clipboard()->setMimeData(content);
}

Task<> MailAsync(const QString& subject, const std::vector<StorageFile>& files)
{
    QStringList paths;
    for (const StorageFile& file : files)
        paths << file.Path();
    return MailProgram::ComposeAsync(subject, {}, paths);
}

void ShowFolders(const std::vector<StorageFile>& files)
{
    QStringList folders;
    for (const StorageFile& file : files)
        folders << file.Parent().Path();
    // Ten pages from one folder open that folder once.
    folders.removeDuplicates();
    for (const QString& folder : folders)
        Launcher::Open(StorageFolder(folder));
}

// Both parameters are taken by value: they live in this coroutine's frame while the sheet is open,
// whatever becomes of the Sharer.
Task<> OfferAsync(QString subject, std::vector<StorageFile> files)
{
    if (files.empty())
        co_return;
    ShareSheet sheet(subject);
    co_await sheet.ShowAsync();
    if (sheet.chosen == Target::Clipboard)
        CopyToClipboard(files);
    else if (sheet.chosen == Target::Mail)
        co_await MailAsync(subject, files);
    else if (sheet.chosen == Target::FileManager)
        ShowFolders(files);
}

} // namespace

void Sharer::SetSubject(const Note& note)
{
    if (!note.IsFolderNote())
        _subject += note.name + Separator;
}

void Sharer::AddFiles(const std::vector<StorageFile>& files)
{
    _files.insert(_files.end(), files.begin(), files.end());
}

Task<> Sharer::ShareAsync() const
{
    return OfferAsync(_subject, _files);
}

} // namespace pavilune
