// A rounded card that opens beside a button and stays inside the window. A press outside it or Escape closes it. It
// follows the size of its content, which scrolls when the window is too small. See Overlay for who owns it.
#pragma once

#include "platform/async/async.h"
#include "platform/ui/overlay.h"

namespace pavilune {

class Flyout : public Overlay {
    Q_OBJECT

public:
    /// Takes `content`, and puts Metrics::Padding round it.
    explicit Flyout(QWidget* content);

    /// Shows `content` in a new flyout that deletes itself, and the content, after it has closed.
    static Flyout* Open(QWidget* content, QWidget* anchor);
    /// Closes the flyout that holds `content`, if one does.
    static void CloseAround(const QWidget* content);

    /// Below `anchor`, or above it where there is more room.
    void ShowAt(QWidget* anchor);
    /// Ends when the flyout has closed.
    Task<> ShowAsync(QWidget* anchor);

protected:
    QRect PlaceCard(const QRect& room) const override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QPointer<QWidget> _anchor;
    /// The arrow keys among its buttons, while it is open.
    std::unique_ptr<QObject> _menuKeys;
    /// Where the anchor was last seen, in the window.
    mutable QRect _anchorRect;
};

} // namespace pavilune
