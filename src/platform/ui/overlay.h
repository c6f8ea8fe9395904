// A card that floats over the whole window and keeps pointer and keyboard to itself: the base of Flyout and Dialog.
// It is a child widget rather than a window, so its round corners and shadow need no compositor.
//
// Whoever creates an overlay owns it, as a member, a local of a coroutine or a unique_ptr. Give it no Qt parent: it
// joins the window only while it is open, and closes when the window is destroyed.
#pragma once

#include <QPointer>
#include <QWidget>

#include <memory>

class QScrollArea;
class QVBoxLayout;

namespace pavilune {

class Overlay : public QWidget {
    Q_OBJECT

public:
    ~Overlay() override;

    /// The one in front of all that are open, or null. Key handlers that filter the whole application stand back
    /// while there is one.
    static Overlay* Top();
    /// All that are open, from back to front.
    static QList<Overlay*> Opened();

    bool IsOpen() const;
    /// Also gives the focus back. Safe to call from the overlay's own events.
    void Close();
    /// The visible part.
    QWidget* Card() const;

signals:
    void Closed();

protected:
    Overlay();

    /// Without a `window` the overlay becomes a window of its own.
    void OpenIn(QWidget* window);
    /// The layout of the card.
    QVBoxLayout* CardLayout() const;
    /// Where the card goes when it may take all of `room`.
    virtual QRect PlaceCard(const QRect& room) const = 0;
    /// What the card needs, up to `limit`.
    QSize CardSize(QSize limit, int leastWidth = 0) const;

    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Arrange();
    QWidget* FirstFocus();
    void KeepFocus(QWidget* focused);
    /// Keeps the overlays of the window above a widget that joins it.
    void StayInFront(const QObject* added);

    QScrollArea* _card;
    QPointer<QWidget> _focusBefore;
    /// Holds the connections that last while the overlay is open.
    std::unique_ptr<QObject> _whileOpen;
};

/// The program's visible main window, over which dialogs and pickers open. Null when there is none.
QWidget* HostWindow();

} // namespace pavilune
