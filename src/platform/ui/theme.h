// The light and the dark look of the whole program. Stock widgets follow it by themselves. A widget that paints
// itself reads Theme::Colors() in its paintEvent; a switch repaints everything.
#pragma once

#include <QColor>
#include <QIcon>

class QPainter;
class QRectF;
class QWidget;

namespace pavilune::Theme {

struct Palette {
    /// Behind pages and thumbnails.
    QColor canvas;
    /// Side panes.
    QColor window;
    /// Toolbars, cards, menus and fields.
    QColor surface;
    QColor border;
    /// The outline of a control, which must stand out more than a border.
    QColor outline;
    QColor text;
    QColor mutedText;
    QColor disabledText;
    QColor accent;
    /// Text and glyphs on the accent.
    QColor onAccent;
    /// Behind what is checked or selected.
    QColor accentSoft;
    /// Translucent, laid over whatever is hovered or pressed.
    QColor hover;
    QColor pressed;
    QColor danger;
};

/// What a stock widget is for, where that changes its look.
enum class Role {
    /// Labels.
    Title,
    Heading,
    Caption,
    Error,
    /// Push buttons: the one that Enter presses, one that destroys something, one without an outline, and a
    /// left-aligned row of a list of commands.
    Primary,
    Danger,
    Flat,
    Row,
    /// Plain QWidget or QFrame containers: a strip along the top, a side pane, a floating bar, and a 1-pixel line.
    Toolbar,
    Pane,
    Card,
    Separator,
    /// A list that opens as a window of its own, such as the completions under a field.
    Popup,
};

/// Gives the application its style, font and icon, in the light theme. Call it once there is a QApplication.
void Install();
void SetDark(bool dark);
bool IsDark();
const Palette& Colors();

void SetRole(QWidget* widget, Role role);
/// The soft shadow round a card or a page, for whoever paints what lies beneath it.
void PaintShadow(QPainter& painter, const QRectF& rect, qreal radius, int reach = 18);
QIcon AppIcon();

} // namespace pavilune::Theme
