/*
 * Adds a long press, a press by Enter and a combined name and tooltip to QToolButton. A left press
 * starts _hold; then either the release stops it and the click goes its normal way, or timerEvent
 * comes first, lifts the button and emits RightTapped. The context menu event emits the same
 * signal directly.
 */
#include "platform/ui/icon_button.h"

#include "platform/ui/metrics.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QStyleHints>
#include <QStyleOptionToolButton>

namespace pavilune {

IconButton::IconButton(Glyph glyph, const QString& name, const QKeySequence& key, QWidget* parent)
    : IconButton(GlyphIcon(glyph), name, key, parent)
{}

IconButton::IconButton(const QIcon& icon, const QString& name, const QKeySequence& key, QWidget* parent)
    : QToolButton(parent)
{
    setIcon(icon);
    setIconSize({Metrics::Icon, Metrics::Icon});
    setMinimumSize(Metrics::Target, Metrics::Target);
    setFocusPolicy(Qt::TabFocus);
    SetName(name, key);
    connect(this, &QToolButton::released, this, [this] { _hold.stop(); });
}

void IconButton::SetName(const QString& name, const QKeySequence& key)
{
    // A single & in button text marks a mnemonic, so "Cut & Paste" is set as "Cut && Paste". The
    // accessible name and the tooltip take the plain name.
    setText(QString(name).replace('&', "&&"));
    setAccessibleName(name);
    setToolTip(key.isEmpty() ? name : QString("%1 (%2)").arg(name, key.toString(QKeySequence::NativeText)));
}

void IconButton::initStyleOption(QStyleOptionToolButton* option) const
{
    QToolButton::initStyleOption(option);
    // No style sheet can widen the gap between glyph and name. The size hint has room for this.
    if (option->toolButtonStyle == Qt::ToolButtonTextBesideIcon)
        option->text.prepend("  ");
}

void IconButton::contextMenuEvent(QContextMenuEvent*)
{
    emit RightTapped();
}

void IconButton::keyPressEvent(QKeyEvent* event)
{
    // Enter presses the button that has the focus, as Space does.
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QToolButton::keyPressEvent(event);
        return;
    }
    // A held Enter clicks once; its repeats end here.
    if (!event->isAutoRepeat())
        animateClick();
}

void IconButton::mousePressEvent(QMouseEvent* event)
{
    // Without a listener there is no timer, and a press of any length stays a click.
    if (event->button() == Qt::LeftButton && isSignalConnected(QMetaMethod::fromSignal(&IconButton::RightTapped)))
        _hold.start(QGuiApplication::styleHints()->mousePressAndHoldInterval(), this);
    QToolButton::mousePressEvent(event);
}

void IconButton::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != _hold.timerId()) {
        QToolButton::timerEvent(event);
        return;
    }
    // A QBasicTimer repeats until it is stopped.
    _hold.stop();
    setDown(false);
    emit RightTapped();
}

} // namespace pavilune
