/*
 * Tells the user about pages that opened damaged or were changed from outside, while such a page
 * is in sight. A page that reports something joins _damaged, and Update picks from this list the
 * one to show. Scrolling, rearranging and changes of the view only make it pick again. Dismiss
 * removes the page shown and lets Update go on to the next.
 */
#include "editor/controls/damaged_page_notice.h"

#include "editor/sheet_manager/sheet_list.h"
#include "editor/sheet_manager/sheet_manager.h"
#include "platform/ui/icon_button.h"
#include "platform/ui/metrics.h"
#include "platform/ui/theme.h"
#include "platform/view/page_view.h"
#include "services/dictionary.h"
#include "sheet/sheet.h"

#include <QDir>
#include <QHBoxLayout>
#include <QScrollBar>

#include <algorithm>

namespace pavilune::editor {
namespace {

using Dictionary::GetString;

/// Room for a path on two or three lines, and no more than a window of 800 has.
constexpr int Width = 560;

// Builds the notice from whole sentences, joined by blanks: first what became of an outside
// version, then the damage. A page can have the first without the second.
QString TextFor(const Sheet& sheet)
{
    // The index counts from 0, so index 4 is told as page 5.
    const QString page = QString::number(sheet.SaveIndex() + 1);
    QStringList text;
    if (sheet.TookOutsideVersion())
        text << GetString("OutsideVersionTaken", page);
    if (const QString outside = sheet.OutsideKeptAs(); !outside.isEmpty())
        text << GetString("OutsideVersionKept", page, QDir::toNativeSeparators(outside));
    if (!sheet.OpenedDamaged())
        return text.join(' ');
    const QString keptAs = sheet.OriginalKeptAs();
    // The first case that holds is told, so the general text is left for a page that neither
    // opened whole nor lost just its picture.
    const char* what = sheet.OpenedWhole()          ? "OddPage"
                       : sheet.LostOnlyItsPicture() ? "DamagedPagePicture"
                                                    : "DamagedPage";
    text << GetString(what, page)
         << (keptAs.isEmpty() ? GetString("DamagedPageNotKept")
                              : GetString("DamagedPageKept", QDir::toNativeSeparators(keptAs)));
    if (sheet.InkShownAsPicture())
        text << GetString("DamagedPageInkAsPicture");
    return text.join(' ');
}

} // namespace

DamagedPageNotice::DamagedPageNotice(SheetManager& sheets) : _sheets(sheets), _card(new QWidget), _text(new QLabel)
{
    Theme::SetRole(this, Theme::Role::Pane);
    setAttribute(Qt::WA_NoMousePropagation);
    hide();

    _text->setWordWrap(true);
    // A path may hold characters such as & or <, which must not be read as markup.
    _text->setTextFormat(Qt::PlainText);
    // Lets the user copy the path out of the notice.
    _text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* closeButton = new IconButton(Glyph::Close, GetString("Close"));
    Theme::SetRole(_card, Theme::Role::Card);
    _card->setFixedWidth(Width);
    auto* row = new QHBoxLayout(_card);
    row->setContentsMargins(Metrics::Padding, Metrics::Spacing, Metrics::Gap, Metrics::Spacing);
    row->setSpacing(Metrics::Spacing);
    row->addWidget(_text, 1);
    row->addWidget(closeButton, 0, Qt::AlignTop);
    auto* strip = new QHBoxLayout(this);
    strip->setContentsMargins(0, Metrics::Spacing, 0, Metrics::Spacing);
    strip->addWidget(_card, 0, Qt::AlignHCenter);
    connect(closeButton, &IconButton::clicked, this, &DamagedPageNotice::Dismiss);

    connect(&sheets.GetSheetList(), &SheetList::PageCreated, this, [this](Sheet* sheet) {
        const auto tell = [this, sheet] {
            // A page may report several times but is listed once. One that was dismissed is no
            // longer in the list, so a new report brings its notice back.
            if (std::ranges::find(_damaged, QPointer(sheet)) == _damaged.end())
                _damaged.emplace_back(sheet);
            Update();
        };
        connect(sheet, &Sheet::DamageFound, this, tell);
        connect(sheet, &Sheet::OutsideVersionKept, this, tell);
        connect(sheet, &Sheet::OutsideVersionTaken, this, tell);
    });
    connect(&sheets, &SheetManager::Cleared, this, [this] {
        _damaged.clear();
        Update();
    });
    // Removing or reordering pages renumbers them.
    connect(&sheets.GetSheetList(), &SheetList::Rearranged, this, &DamagedPageNotice::Update);
    connect(&sheets, &SheetManager::ViewChanged, this, &DamagedPageNotice::Update);
    for (const QScrollBar* bar : {sheets.View().verticalScrollBar(), sheets.View().horizontalScrollBar()})
        connect(bar, &QScrollBar::valueChanged, this, &DamagedPageNotice::Update);
}

void DamagedPageNotice::Update()
{
    // Comes first, since the loop below dereferences every entry, and a page that has been deleted
    // leaves a null pointer.
    std::erase_if(_damaged, [](const QPointer<Sheet>& sheet) { return !sheet; });
    // The upper of two is told first, and the other when the user has closed it.
    _shown = nullptr;
    for (Sheet* sheet : _damaged) {
        // With pages of index 3 and 5 both in sight, 3 is shown. Those out of sight stay in the
        // list until they are scrolled to.
        if (IsOnScreen(*sheet) && (!_shown || sheet->SaveIndex() < _shown->SaveIndex()))
            _shown = sheet;
    }
    if (_shown) {
        // The text must be set before the height is asked for, as the height follows from how its
        // lines wrap.
        _text->setText(TextFor(*_shown));
        // A layout above the pages takes no height from the width of its items.
        _card->setFixedHeight(_card->heightForWidth(Width));
    }
    setVisible(_shown);
}

void DamagedPageNotice::Dismiss()
{
    // Forgets the page here and changes nothing on the sheet itself.
    std::erase(_damaged, _shown);
    Update();
}

bool DamagedPageNotice::IsOnScreen(const Sheet& sheet) const
{
    // Shown, the bar takes its height from the bottom of the view. Deciding as if it were hidden keeps it from
    // hiding itself when the page is only there.
    const PageView& view = _sheets.View();
    // If a bar of 80 leaves the view 600, the area tested is 680 high, the same as without the
    // bar.
    const QRect area = view.viewport()->rect().adjusted(0, 0, 0, isVisible() ? height() : 0);
    // Pages lie in scene coordinates, so the area is converted before the two are compared.
    const QRectF shown = view.mapToScene(area).boundingRect();
    return sheet.isVisible() && sheet.sceneBoundingRect().intersects(shown);
}

} // namespace pavilune::editor
