/*
 * Steps through a list of help pages on a card over the window. ShowPage fills the same widgets
 * anew for each page and shows the buttons that its kind calls for. Going past the last page ends
 * in Hide, which records the help as seen. A setting-up page has no Next button: choosing a folder
 * or confirming the skip leads through CompleteSettingUp to the same end. Both wait for the user
 * in a coroutine and check afterwards that the overlay still exists.
 */
#include "editor/help/help_overlay.h"

#include "data/app_storage_folder.h"
#include "editor/help/help_overlay_settings.h"
#include "editor/help/illustration.h"
#include "platform/desktop/launcher.h"
#include "platform/desktop/product.h"
#include "platform/ui/dialog.h"
#include "platform/ui/metrics.h"
#include "platform/ui/theme.h"
#include "services/dictionary.h"
#include "services/message_service.h"
#include "setting/settings.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include <algorithm>

namespace pavilune::help {
namespace {

using Dictionary::GetString;

constexpr int LeastWidth = 520;
constexpr int GreatestWidth = 720;
constexpr int SideMargin = 32;
constexpr int LeastButtonWidth = 104;
// With an alpha of 128 out of 255, about half of the editor shines through.
const QColor Scrim(12, 13, 24, 128);

QLabel* NewParagraph()
{
    auto* label = new QLabel;
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return label;
}

/// A line that ends in a link. A press anywhere on it counts, since the link alone is too small for a finger.
class LinkLine : public QLabel {
public:
    LinkLine()
    {
        setTextFormat(Qt::RichText);
        // Only the keyboard is left to the label, because mousePressEvent answers the mouse for
        // the whole line.
        setTextInteractionFlags(Qt::LinksAccessibleByKeyboard);
        setContextMenuPolicy(Qt::NoContextMenu);
        setAlignment(Qt::AlignCenter);
        setMargin(Metrics::Gap);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    // The link is empty, since the slot connected in BuildText takes no argument.
    void mousePressEvent(QMouseEvent*) override { emit linkActivated({}); }
};

Task<> ExplainLocationAsync()
{
    Dialog dialog(GetString("HereWhy"));
    dialog.SetText(GetString("WarningSkipSelectSaveLocation"));
    dialog.AddButton(Dialog::Result::Primary, GetString("Close"));
    co_await dialog.ShowAsync();
}

} // namespace

/// Shows how far the guide has come.
class PageDots : public QWidget {
public:
    // Leaves room for one stretched dot: four pages take 14 * 4 + 14 = 70 pixels.
    explicit PageDots(int count) : _count(count) { setFixedSize(Pitch * count + Stretch, Dot); }

    void SetCurrent(int index)
    {
        _current = index;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        for (int index = 0; index < _count; ++index) {
            painter.setBrush(index == _current ? Theme::Colors().accent : Theme::Colors().outline);
            // Dots behind the current one move right by what it has grown. With index 1 current,
            // the dots start at 0, 14, 42 and 56, and the second is 22 wide.
            painter.drawRoundedRect(index * Pitch + (index > _current ? Stretch : 0), 0,
                                    Dot + (index == _current ? Stretch : 0), Dot, Dot / 2.0, Dot / 2.0);
        }
    }

private:
    static constexpr int Dot = 8;
    static constexpr int Pitch = 14;
    /// The current dot is longer by this.
    static constexpr int Stretch = 14;

    int _count;
    int _current = 0;
};

// The span does not own the pages, so their array must outlive the overlay.
HelpOverlay::HelpOverlay(std::span<const HelpPage> pages)
    : _pages(pages),
      _illustration(new Illustration),
      _dots(new PageDots(int(pages.size()))),
      _title(NewParagraph()),
      _text(NewParagraph()),
      _explanation(new LinkLine)
{
    CardLayout()->setContentsMargins({});
    CardLayout()->setSpacing(0);
    CardLayout()->addWidget(_illustration);
    // This stretch and the one below the text share the spare height, which centres the text
    // between picture and buttons.
    CardLayout()->addStretch(1);
    CardLayout()->addLayout(BuildText());
    CardLayout()->addStretch(1);
    CardLayout()->addLayout(BuildButtons());
}

QLayout* HelpOverlay::BuildText()
{
    Theme::SetRole(_title, Theme::Role::Title);
    connect(_explanation, &QLabel::linkActivated, this, [] { Spawn(ExplainLocationAsync()); });

    auto* column = new QVBoxLayout;
    column->setContentsMargins(SideMargin, Metrics::Margin, SideMargin, 0);
    column->setSpacing(Metrics::Spacing);
    for (QLabel* label : {_title, _text, _explanation})
        column->addWidget(label);
    return column;
}

QLayout* HelpOverlay::BuildButtons()
{
    // Back is hidden on the first page, and the keys click visible buttons only, so the index does
    // not fall below 0.
    _back = NewButton(GetString("Back").toUpper(), [this] { ShowPage(_currentIndex - 1); });
    _learnMore = NewButton(GetString("LearnMore").toUpper(), [] { Launcher::Open(Product::ReleaseNotesPage()); });
    _skip = NewButton(GetString("Skip"), [this] { Spawn(SkipLocationAsync()); });
    _select = NewButton(GetString("Select"), [this] { Spawn(SelectLocationAsync()); });
    // The text depends on the page and is set in ShowPage.
    _next = NewButton({}, [this] { ShowPage(_currentIndex + 1); });
    Theme::SetRole(_back, Theme::Role::Flat);
    Theme::SetRole(_select, Theme::Role::Primary);
    Theme::SetRole(_next, Theme::Role::Primary);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(Metrics::Margin, Metrics::Padding, Metrics::Margin, Metrics::Margin);
    row->setSpacing(Metrics::Spacing);
    row->addWidget(_dots);
    row->addStretch();
    for (QPushButton* button : {_back, _learnMore, _skip, _select, _next})
        row->addWidget(button);
    _dots->setVisible(_pages.size() > 1);
    return row;
}

QPushButton* HelpOverlay::NewButton(const QString& text, std::function<void()> effect)
{
    auto* button = new QPushButton(text);
    button->setMinimumWidth(std::max(LeastButtonWidth, button->sizeHint().width()));
    // A click or touch does not move the focus to the button, so the keys keep going to the card.
    button->setFocusPolicy(Qt::TabFocus);
    connect(button, &QPushButton::clicked, this, [effect] { Guarded(effect); });
    return button;
}

void HelpOverlay::Show(QWidget* window)
{
    ShowPage(0);
    OpenIn(window);
}

void HelpOverlay::ShowPage(int index)
{
    // Next on the last page leads here, as does Escape when only lessons are left.
    if (index >= std::ssize(_pages)) {
        Hide();
        return;
    }
    _currentIndex = index;
    const HelpPage& page = _pages[index];
    const bool settingUp = page.kind == HelpPage::Kind::SettingUp;
    const bool tip = page.kind == HelpPage::Kind::Tip;

    setAccessibleName(GetString(page.title));
    _illustration->SetDrawing(page.drawing);
    _dots->SetCurrent(index);
    _title->setText(GetString(page.title));
    _text->setText(GetString(page.text));
    // The label shows rich text, so the strings are escaped to keep a "<" or "&" in them from
    // being read as markup.
    _explanation->setText(
        QString("%1 <a href='why'>%2</a>")
            .arg(GetString(page.explanation).toHtmlEscaped(), GetString("SettingUp/Why").toHtmlEscaped()));
    _next->setText(GetString(tip ? "GotIt" : "Next").toUpper());

    // Taken back before a button may be hidden, since Qt would pass the focus of a hidden button
    // on to another widget. Enter then means the page's main button again.
    setFocus();
    _back->setVisible(index > 0);
    _learnMore->setVisible(tip);
    // Setting up can't be passed with Next; it wants Select or Skip.
    _next->setVisible(!settingUp);
    for (QWidget* widget : std::initializer_list<QWidget*>{_explanation, _skip, _select})
        widget->setVisible(settingUp);
}

void HelpOverlay::Hide()
{
    HelpOverlaySettings::MarkSeen();
    Close();
}

Task<> HelpOverlay::SelectLocationAsync()
{
    const QPointer self(this);
    const StorageFolder location = co_await AppStorageFolder::SelectAsync();
    // The user has cancelled the choice, and the page stays open.
    if (!location)
        co_return;
    // A location that can't hold the library does not settle the question; the failure tells the user why.
    const StorageFolder root = AppStorageFolder::GetStorageFolder(location.Path());
    // No member has been touched since the wait, so one check of self is enough for all that
    // follows.
    if (!self || !root)
        co_return;
    CompleteSettingUp();
    Settings::AppFolderHistory.Set(location.Path());
    emit LocationChosen(location.Path());
}

Task<> HelpOverlay::SkipLocationAsync()
{
    const QPointer self(this);
    Dialog dialog(GetString("Warning"));
    dialog.SetText(GetString("WarningSkipSelectSaveLocation"));
    dialog.AddButton(Dialog::Result::Primary, GetString("DontSkip"));
    dialog.AddButton(Dialog::Result::Secondary, GetString("ContiueSkip"));
    // Escape counts as not skipping, so only the explicit second button settles the question.
    dialog.SetEscapeButton(Dialog::Result::Primary);
    if (co_await dialog.ShowAsync() == Dialog::Result::Secondary && self)
        CompleteSettingUp();
}

// Serves a chosen location as well as a skipped one: either way SetSaveLocation no longer asks at
// the next start.
void HelpOverlay::CompleteSettingUp()
{
    HelpOverlaySettings::SkipSetSaveLocation.Set(true);
    Hide();
}

QRect HelpOverlay::PlaceCard(const QRect& room) const
{
    // The picture grows with the window. Every page gets the same card, so that the buttons stay under the finger.
    constexpr int BelowPicture = 228;
    // The width follows the height of the room within 520 to 720, but never exceeds the room. A
    // room of 1000 by 600 gives a width of 600, a picture of 262 and a height of 490, or more if
    // the layout needs it.
    const int width = std::min(std::clamp(room.height(), LeastWidth, GreatestWidth), room.width());
    const int height =
        std::max(_illustration->heightForWidth(width) + BelowPicture, CardLayout()->totalHeightForWidth(width));
    QRect card(0, 0, width, std::min(height, room.height()));
    card.moveCenter(room.center());
    return card;
}

void HelpOverlay::keyPressEvent(QKeyEvent* event)
{
    // A key held down would otherwise run through several pages.
    if (event->isAutoRepeat())
        return;
    QPushButton* button = nullptr;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A button reached with Tab wins. If the card itself has the focus the cast gives null,
        // and the main button of the page is taken.
        button = qobject_cast<QPushButton*>(focusWidget());
        if (!button)
            button = _next->isVisible() ? _next : _select;
        break;
    case Qt::Key_Escape:
        // Leaves the lessons at once. The question of where notes go still wants its answer.
        if (_pages[_currentIndex].kind == HelpPage::Kind::Lesson) {
            const auto isLesson = [](const HelpPage& page) { return page.kind == HelpPage::Kind::Lesson; };
            // From any lesson of the guide this lands on index 3, the setting-up page. If only
            // lessons follow, the result is the number of pages, and ShowPage closes the overlay.
            ShowPage(int(std::find_if_not(_pages.begin() + _currentIndex, _pages.end(), isLesson) - _pages.begin()));
            return;
        }
        // On a tip this closes the card; on the setting-up page it opens the warning about
        // skipping.
        button = _next->isVisible() ? _next : _skip;
        break;
    case Qt::Key_Right:
        button = _next;
        break;
    case Qt::Key_Left:
        button = _back;
        break;
    default:
        break;
    }
    // Keys for hidden buttons do nothing, such as Left on the first page or Right while setting
    // up.
    if (button && button->isVisible())
        button->click();
}

void HelpOverlay::paintEvent(QPaintEvent* event)
{
    // The painter is a temporary that ends with this line, as only one may be active on the widget
    // when the base class paints.
    QPainter(this).fillRect(rect(), Scrim);
    Overlay::paintEvent(event);
}

} // namespace pavilune::help
