/*
 * Turns the paper settings into what the pages, the view and the thumbnail show.
 * LoadCustomPaperAsync reads the custom picture when its file or the page size has changed, and
 * then calls Apply, which hands the paper on. Pages created later get their picture from the
 * constructor's connection.
 */
#include "editor/sheet_manager/note_paper.h"

#include "base/paper_data_type.h"
#include "editor/sheet_manager/sheet_list.h"
#include "editor/sheet_manager/sheet_scroll_viewer.h"
#include "platform/error.h"
#include "rendering/page_paper.h"
#include "services/logging.h"
#include "setting/settings_current.h"
#include "sheet/sheet.h"
#include "storage/image_file_helper.h"
#include "storage/paper_files.h"

#include <QPainter>
#include <QPointer>

namespace pavilune::editor {

namespace {

constexpr int ThumbnailWidth = 300;
/// Drawn any smaller, thin lines would come out darker than in the preview of a saved page.
constexpr double DrawingScale = 1.0 / 3;

bool IsCustom()
{
    return SettingsCurrent::Paper().paperName == CustomPaperName;
}

QImage DrawThumbnail(const QImage& customPaper)
{
    const QSizeF pageSize = SettingsCurrent::PageSize();
    // A page of 1800 by 2400 is drawn at 600 by 800, then scaled down to 300 by 400.
    QImage thumbnail((pageSize * DrawingScale).toSize(), QImage::Format_ARGB32_Premultiplied);
    thumbnail.fill(SettingsCurrent::Paper().backgroundColor);
    QPainter painter(&thumbnail);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.scale(DrawingScale, DrawingScale);
    DrawPaper(painter, pageSize, SettingsCurrent::Paper(), customPaper);
    return thumbnail.scaledToWidth(ThumbnailWidth, Qt::SmoothTransformation);
}

Task<QImage> ReadFittedAsync(StorageFile file, QSizeF pageSize)
{
    // The fractions are cut off, as an image has whole pixels: a page 1240.6 wide matches a file
    // 1240 wide, which is then not resized.
    const QSize pixels(static_cast<int>(pageSize.width()), static_cast<int>(pageSize.height()));
    if (ImageFileHelper::GetImageSize(file) != pixels)
        co_await ImageFileHelper::ResizeImageFileAsync(file, pageSize);
    co_return co_await ImageFileHelper::FileToBitmapAsync(file);
}

} // namespace

NotePaper::NotePaper(SheetList& list, SheetScrollViewer& scrollViewer) : _list(list), _scrollViewer(scrollViewer)
{
    connect(&list, &SheetList::PageCreated, this, [this](Sheet* sheet) { sheet->SetPaperImage(PaperImage()); });
}

void NotePaper::Apply()
{
    _list.SetPageSize(SettingsCurrent::PageSize());
    _scrollViewer.UpdateMinZoom();
    _scrollViewer.SetBackground(SettingsCurrent::Paper().backgroundColor);
    _thumbnail = DrawThumbnail(PaperImage());
    for (Sheet* sheet : _list.Sheets())
        sheet->SetPaperImage(PaperImage());
    // Comes last, so that listeners find the new thumbnail and pages that already have their
    // picture.
    emit Applied();
}

bool NotePaper::NeedsCustomPaper() const
{
    // The file is tested before CurrentSource asks for its date and size.
    return IsCustom() && PaperFiles::GetCustomPaper() && CurrentSource() != _source;
}

Task<> NotePaper::LoadCustomPaperAsync()
{
    if (!NeedsCustomPaper())
        co_return;
    const QPointer self(this);
    const QSizeF pageSize = SettingsCurrent::PageSize();
    try {
        const QImage picture = co_await ReadFittedAsync(PaperFiles::GetCustomPaper(), pageSize);
        if (!self)
            co_return;
        _customPaper = picture;
        // Taken after the read, since fitting may have changed the file's date and size, and the
        // old ones would make it look new next time. The page size is the one fitted to: if the
        // setting changed during the wait, NeedsCustomPaper is true again.
        _source = CurrentSource();
        _source.pageSize = pageSize;
        Apply();
        _list.Invalidate();
    } catch (const Error& failure) {
        // When the read fails, _source is still the old one, so the next call tries again.
        Logging::Message(MessageOf(failure));
    }
}

void NotePaper::ForgetCustomPaper()
{
    // The pages keep the image they were given until the next Apply. With _source empty, the
    // custom file counts as new again.
    _customPaper = {};
    _source = {};
}

NotePaper::Source NotePaper::CurrentSource()
{
    const StorageFile file = PaperFiles::GetCustomPaper();
    return {file.DateModified(), file.Size(), SettingsCurrent::PageSize()};
}

QImage NotePaper::PaperImage() const
{
    // Under another paper _customPaper is kept, so going back to the custom one needs no new read
    // while its source still matches.
    return IsCustom() ? _customPaper : QImage();
}

} // namespace pavilune::editor
