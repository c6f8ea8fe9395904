/*
 * Shows a card over a window, or as a dialog of its own, and holds the keyboard focus in it until
 * it closes. `opened` lists the open overlays in order of opening, and the event handlers rely on
 * it. OpenIn stores the old focus, joins the window, lays out the card through Arrange and only
 * then starts to watch the focus; Close undoes this and emits Closed. Meanwhile eventFilter lays
 * the card out again when the window or the content changes, and keeps overlays above newly added
 * widgets.
 */
#include "platform/ui/overlay.h"

#include "platform/ui/focus_cycle.h"
#include "platform/ui/metrics.h"
#include "platform/ui/theme.h"

#include <QApplication>
#include <QChildEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <ranges>

namespace pavilune {
namespace {

/// The room that an overlay has when it is a window of its own.
constexpr QRect LoneRoom(0, 0, 800, 600);

// The topmost is last. The list does not own its overlays; each takes itself out in Close or in
// its destructor.
QList<Overlay*> opened;

} // namespace

Overlay::Overlay() : _card(new QScrollArea(this))
{
    setAttribute(Qt::WA_NoMousePropagation);
    setAttribute(Qt::WA_QuitOnClose, false);
    setFocusPolicy(Qt::ClickFocus);
    setCursor(Qt::ArrowCursor);

    auto* body = new QWidget;
    new QVBoxLayout(body);
    body->installEventFilter(this);
    _card->setWidget(body);
    _card->setWidgetResizable(true);
    _card->setFrameShape(QFrame::NoFrame);
    _card->setFocusPolicy(Qt::NoFocus);
    body->setAutoFillBackground(false);
    _card->viewport()->setAutoFillBackground(false);
}

Overlay::~Overlay()
{
    opened.removeOne(this);
    // The body is destroyed later, in ~QWidget, when its events must no longer come to this
    // object.
    _card->widget()->removeEventFilter(this);
}

Overlay* Overlay::Top()
{
    return opened.isEmpty() ? nullptr : opened.last();
}

QList<Overlay*> Overlay::Opened()
{
    return opened;
}

bool Overlay::IsOpen() const
{
    return opened.contains(this);
}

QWidget* Overlay::Card() const
{
    return _card;
}

void Overlay::OpenIn(QWidget* window)
{
    if (IsOpen())
        return;
    QWidget* const chosen = focusWidget();
    _focusBefore = window ? window->focusWidget() : nullptr;
    // The receiver of the connections below; deleting it in Close drops them together.
    _whileOpen = std::make_unique<QObject>();
    opened.append(this);
    setParent(window, window ? Qt::Widget : Qt::Dialog);
    if (window) {
        window->installEventFilter(this);
        // The signal comes before the window deletes its children. Close takes the overlay out of
        // the window, so it is not deleted along with them.
        connect(window, &QObject::destroyed, _whileOpen.get(), [this] {
            _focusBefore = nullptr;
            Close();
        });
    }
    ensurePolished();
    Arrange();
    show();
    raise();
    // Showing polishes the children, which can change the sizes that the first pass used.
    Arrange();
    (chosen && chosen != this ? chosen : FirstFocus())->setFocus(Qt::PopupFocusReason);
    connect(qApp, &QApplication::focusChanged, _whileOpen.get(), [this](QWidget*, QWidget* now) { KeepFocus(now); });
}

void Overlay::Close()
{
    const qsizetype place = opened.indexOf(this);
    if (place < 0)
        return;
    opened.removeAt(place);
    _whileOpen.reset();
    // An overlay beneath another hands its stored focus up: if A opened over an editor and B over
    // A, closing A first makes B return the focus to the editor.
    if (place < opened.size())
        opened[place]->_focusBefore = _focusBefore;
    else if (_focusBefore)
        _focusBefore->setFocus(Qt::PopupFocusReason);
    // Otherwise hiding would pass the focus on to whatever comes next in the window.
    if (focusWidget())
        focusWidget()->clearFocus();
    if (parentWidget())
        parentWidget()->removeEventFilter(this);
    hide();
    setParent(nullptr);
    // Comes last, when IsOpen is false and the parent is gone, so that a slot can open the overlay
    // again.
    emit Closed();
}

QVBoxLayout* Overlay::CardLayout() const
{
    return static_cast<QVBoxLayout*>(_card->widget()->layout());
}

QSize Overlay::CardSize(QSize limit, int leastWidth) const
{
    const QLayout* layout = CardLayout();
    QSize size = layout->totalSizeHint().expandedTo({leastWidth, 0});
    // The minimum of the content beats the hint, and the limit beats both. With a limit of 784 by
    // 584, a hint of 300 and a leastWidth of 400, the width is 400; if the text then needs a
    // height of 700, a bar of 14 makes it 414, and the result is 414 by 584.
    size.setWidth(qMin(qMax(size.width(), layout->totalMinimumSize().width()), limit.width()));
    if (layout->hasHeightForWidth())
        size.setHeight(layout->totalHeightForWidth(size.width()));
    if (size.height() > limit.height())
        size.rwidth() += _card->verticalScrollBar()->sizeHint().width();
    return size.boundedTo(limit);
}

bool Overlay::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        // No key reaches the window beneath, nor its shortcuts.
        QWidget::event(event);
        event->accept();
        return true;
    case QEvent::Close:
        Close();
        return true;
    default:
        return QWidget::event(event);
    }
}

bool Overlay::eventFilter(QObject* watched, QEvent* event)
{
    if (!IsOpen())
        return false;
    if (watched == parent() && event->type() == QEvent::ChildAdded)
        StayInFront(static_cast<QChildEvent*>(event)->child());
    else if (event->type() == (watched == parent() ? QEvent::Resize : QEvent::LayoutRequest))
        Arrange();
    return false;
}

void Overlay::StayInFront(const QObject* added)
{
    // A page that the window shows after the overlay opened would otherwise cover its message or question. The page
    // is raised once more when its stack makes it current, so the overlays step in front after that.
    if (!added->isWidgetType() || qobject_cast<const Overlay*>(added))
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            const auto sameWindow = [this](const Overlay* overlay) { return overlay->parent() == parent(); };
            // It may have closed meanwhile. Of several overlays in one window only the topmost
            // acts. IsOpen is tested first, as it ensures that the search finds one.
            if (!IsOpen() || *std::ranges::find_if(opened | std::views::reverse, sameWindow) != this)
                return;
            // Raised in order of opening, so the topmost ends on top again.
            for (Overlay* overlay : opened | std::views::filter(sameWindow))
                overlay->raise();
        },
        Qt::QueuedConnection);
}

bool Overlay::focusNextPrevChild(bool next)
{
    return FocusCycle::Step(FocusCycle::StopsOf(*_card), next);
}

void Overlay::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (isWindow()) {
        painter.fillRect(rect(), Theme::Colors().surface);
        return;
    }
    // Half a pixel further out, the pen of width 1 fills just the ring of pixels around the card,
    // where the card does not cover it.
    const QRectF card = QRectF(_card->geometry()).adjusted(-0.5, -0.5, 0.5, 0.5);
    Theme::PaintShadow(painter, card, Metrics::CardRadius);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Theme::Colors().border);
    painter.setBrush(Theme::Colors().surface);
    painter.drawRoundedRect(card, Metrics::CardRadius, Metrics::CardRadius);
}

void Overlay::Arrange()
{
    if (isWindow()) {
        _card->setGeometry({QPoint(), PlaceCard(LoneRoom).size()});
        resize(_card->size());
    } else {
        constexpr int Inset = Metrics::Spacing;
        setGeometry(parentWidget()->rect());
        _card->setGeometry(PlaceCard(rect().adjusted(Inset, Inset, -Inset, -Inset)));
    }
    // Once there, a scroll bar makes text wrap and so keeps itself needed.
    const QLayout* layout = CardLayout();
    const bool fits = layout->hasHeightForWidth() && layout->totalHeightForWidth(_card->width()) <= _card->height();
    _card->setVerticalScrollBarPolicy(fits ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    update();
}

// Needs a shown overlay, as TakesTab refuses invisible fields. With no field the overlay itself
// takes the focus, so keys still end here.
QWidget* Overlay::FirstFocus()
{
    for (QLineEdit* field : findChildren<QLineEdit*>()) {
        if (FocusCycle::TakesTab(*field))
            return field;
    }
    return this;
}

void Overlay::KeepFocus(QWidget* focused)
{
    // A null widget or one in another window is left alone. The setFocus below leads back here and
    // ends at this check.
    if (Top() != this || !focused || focused->window() != window() || isAncestorOf(focused))
        return;
    // What asked for the focus meanwhile gets it when the overlay closes.
    _focusBefore = focused;
    FirstFocus()->setFocus(Qt::PopupFocusReason);
}

QWidget* HostWindow()
{
    QWidget* host = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // The active window wins; without one it is the first visible in the list. Dialogs and
        // popups have another window type and do not count.
        if (window->isVisible() && window->windowType() == Qt::Window && (!host || window->isActiveWindow()))
            host = window;
    }
    return host;
}

} // namespace pavilune
