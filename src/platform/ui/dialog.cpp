/*
 * Builds a modal card from a title, a text, added content and a row of buttons, and reports which
 * button closed it. A click on a result button goes through Finish, which stores the result and
 * closes the overlay, and ShowAsync reads it after the Closed signal. Enter, Escape and close
 * events are turned into clicks, so they take the same path as the mouse. PlaceCard chooses the
 * position, in the centre or beside an area to keep clear.
 */
#include "platform/ui/dialog.h"

#include "platform/ui/metrics.h"
#include "platform/ui/theme.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <ranges>
#include <utility>

namespace pavilune {
namespace {

constexpr int LeastWidth = 440;
constexpr int LeastButtonWidth = 96;
constexpr QChar BreakChance(0x200B);
const QColor Scrim(12, 13, 24, 96);

QLabel* NewParagraph()
{
    auto* label = new QLabel;
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->hide();
    return label;
}

/// A label breaks lines only between words, and a file name may be one word that is wider than the window.
void SetParagraph(QLabel* label, QString text)
{
    // Puts a zero-width space after each 36 characters without a space or slash, if more text
    // follows directly: a name of 80 letters may break after 36 and 72. \X matches whole grapheme
    // clusters, so no accent is parted from its letter.
    static const QRegularExpression longWord(R"(((?:(?![\s/])\X){36})(?=\S))");
    label->setVisible(!text.isEmpty());
    label->setText(text.replace(longWord, QString("\\1") + BreakChance));
}

} // namespace

Dialog::Dialog(const QString& title) : _title(NewParagraph()), _text(NewParagraph()), _body(new QVBoxLayout)
{
    Theme::SetRole(_title, Theme::Role::Title);
    _body->setSpacing(Metrics::Padding);
    _body->addWidget(_title);
    _body->addWidget(_text);
    CardLayout()->setContentsMargins(QMargins() + Metrics::Margin);
    CardLayout()->setSpacing(Metrics::Margin);
    CardLayout()->addLayout(_body);
    // Comes after the label has joined the layout, because making a label without a parent visible
    // would open it as a window.
    SetTitle(title);
}

void Dialog::SetTitle(const QString& title)
{
    SetParagraph(_title, title);
    setAccessibleName(title);
}

QString Dialog::Title() const
{
    // The label may hold added break characters, so the title as it was given is read from here.
    return accessibleName();
}

void Dialog::SetText(const QString& text)
{
    SetParagraph(_text, text);
    setAccessibleDescription(text);
}

QString Dialog::Text() const
{
    return accessibleDescription();
}

void Dialog::AddContent(QWidget* content)
{
    _body->addWidget(content);
}

QPushButton* Dialog::AddButton(Result result, const QString& text)
{
    if (!_buttonRow) {
        _buttonRow = new QHBoxLayout;
        _buttonRow->setSpacing(Metrics::Spacing);
        // The stretch pushes the result buttons to the end of the row. A side button goes in at
        // index 0, before the stretch.
        _buttonRow->addStretch();
        CardLayout()->addLayout(_buttonRow);
    }
    auto* button = new QPushButton(text);
    if (result == Result::Primary)
        Theme::SetRole(button, Theme::Role::Primary);
    _buttonRow->addWidget(button);
    button->setMinimumWidth(qMax(LeastButtonWidth, button->sizeHint().width()));
    connect(button, &QPushButton::clicked, this, [this, result] { Finish(result); });
    _buttons[result] = button;
    return button;
}

void Dialog::AddSideButton(QWidget* button)
{
    _buttonRow->insertWidget(0, button);
}

QPushButton* Dialog::Button(Result result) const
{
    return _buttons.contains(result) ? _buttons.at(result) : nullptr;
}

void Dialog::Show()
{
    // Forgets the answer of an earlier showing, which would otherwise be returned when no button
    // closes this one.
    _result = Result::None;
    OpenIn(HostWindow());
}

Task<Dialog::Result> Dialog::ShowAsync()
{
    // The dialog may be destroyed during the wait, so its result is read only if it still exists.
    const QPointer self(this);
    Show();
    co_await SignalAsync(this, &Dialog::Closed);
    co_return self ? Result(_result) : Result::None;
}

void Dialog::Finish(Result result)
{
    // Stored before closing, since whoever waits for Closed reads it.
    _result = result;
    Close();
}

QRect Dialog::PlaceCard(const QRect& room) const
{
    // isHidden rather than isVisible, which is false for every child until the dialog itself is
    // shown.
    const bool hasText = !_title->isHidden() || !_text->isHidden();
    const int leastWidth = hasText ? LeastWidth : 0;
    QRect card(QPoint(), CardSize(room.size(), leastWidth));
    card.moveCenter(room.center());
    const QRect clear = _clearOf.intersected(room);
    if (!card.intersects(clear))
        return card;

    // In the middle of the room above, below or beside the area: where it covers least of it, and of those the largest.
    const int gap = Metrics::Spacing;
    // QRect edges are inclusive, hence the extra 1: with a gap of 8 and an area that starts at
    // 100, the side above ends at 91.
    const std::array sides{
        QRect(room.topLeft(), QPoint(room.right(), clear.top() - gap - 1)),
        QRect(QPoint(room.left(), clear.bottom() + gap + 1), room.bottomRight()),
        QRect(room.topLeft(), QPoint(clear.left() - gap - 1, room.bottom())),
        QRect(QPoint(clear.right() + gap + 1, room.top()), room.bottomRight()),
    };
    const int narrowest = CardLayout()->totalMinimumSize().width();
    const auto placedIn = [&](const QRect& side) {
        // Narrower, with its text in more lines, where that is all that it takes to fit.
        QRect placed(QPoint(),
                     side.width() >= narrowest ? CardSize({side.width(), room.height()}, leastWidth) : card.size());
        placed.moveCenter(side.center());
        placed.moveTo(std::clamp(placed.left(), room.left(), room.right() + 1 - placed.width()),
                      std::clamp(placed.top(), room.top(), room.bottom() + 1 - placed.height()));
        return placed;
    };
    const auto cost = [&](const QRect& side) {
        const QRect covered = placedIn(side).intersected(clear);
        // Pairs compare by the covered area first. The negated size then makes the larger of two
        // equal sides the smaller cost.
        return std::pair(covered.width() * covered.height(), -side.width() * side.height());
    };
    // A side without any room, as where the area touches the window's edge, is an invalid
    // rectangle. If none is left, the card stays in the centre.
    auto beside = sides | std::views::filter(&QRect::isValid);
    const auto best = std::ranges::min_element(beside, {}, cost);
    return best == beside.end() ? card : placedIn(*best);
}

bool Dialog::event(QEvent* event)
{
    if (event->type() != QEvent::Close || !_cancelButton || _cancelButton->isHidden())
        return Overlay::event(event);
    // The dialog goes when the work behind it has stopped.
    event->ignore();
    _cancelButton->click();
    return true;
}

void Dialog::keyPressEvent(QKeyEvent* event)
{
    // A key that is still held from before must not answer a question that the user has not seen.
    if (event->isAutoRepeat())
        return;
    QPushButton* button = nullptr;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // A focused button takes Enter before the primary one.
        auto* focused = qobject_cast<QPushButton*>(focusWidget());
        button = focused ? focused : Button(Result::Primary);
    } else if (event->key() == Qt::Key_Escape) {
        button = EscapeButton();
    }
    if (button && button->isVisible())
        button->click();
}

QPushButton* Dialog::EscapeButton() const
{
    if (_cancelButton)
        return _cancelButton;
    if (QPushButton* chosen = Button(_escapeButton) ? Button(_escapeButton) : Button(Result::Secondary))
        return chosen;
    return _buttons.size() == 1 ? _buttons.begin()->second : nullptr;
}

void Dialog::paintEvent(QPaintEvent* event)
{
    // The temporary painter ends with this statement, before the base class paints over the scrim.
    QPainter(this).fillRect(rect(), Scrim);
    Overlay::paintEvent(event);
}

} // namespace pavilune
