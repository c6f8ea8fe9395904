// The editor page with an empty note, and the ways to its pens, colours and bars.
#pragma once

#include "editor/controls/colors/swatch.h"
#include "editor/controls/pens/pen_button.h"
#include "editor/controls/pens/pen_toolbar.h"
#include "editor/support/editor_fixture.h"
#include "platform/ui/overlay.h"

#include <QApplication>
#include <QContextMenuEvent>

namespace pavilune::test {

class ToolbarFixture : public EditorFixture {
protected:
    ToolbarFixture()
    {
        page->resize(1400, 900);
        Start();
    }

    /// In the front overlay, or else on the page.
    template <typename Widget>
    QList<Widget*> Shown() const
    {
        QList<Widget*> widgets =
            (Overlay::Top() ? static_cast<QWidget*>(Overlay::Top()) : page.get())->findChildren<Widget*>();
        widgets.removeIf([](const QWidget* widget) { return widget->isHidden(); });
        return widgets;
    }

    template <typename Widget>
    Widget& The() const
    {
        return *page->findChild<Widget*>();
    }

    editor::PenButton& Pen(int index) const
    {
        return *The<editor::PenToolbar>().findChildren<editor::PenButton*>().at(index);
    }

    static void RightTap(QWidget& widget)
    {
        QContextMenuEvent event(QContextMenuEvent::Mouse, {5, 5}, widget.mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(&widget, &event);
    }

    /// On the first page, in its units.
    void Drag(QPointF from, QPointF to, Grip grip = WithPen)
    {
        input.DragLine(SheetAt(0).mapToScene(from), SheetAt(0).mapToScene(to), grip);
    }

    InkStrokeList Strokes() const { return SheetAt(0).GetStrokeLayer().GetStrokes(); }
};

} // namespace pavilune::test
