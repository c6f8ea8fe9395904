// The real editor in a window of full HD, with a pen, a finger and a mouse. There can be only one at a time.
#pragma once

#include "bench/measure.h"
#include "editor/editor.h"
#include "editor/sheet_manager/sheet_manager.h"
#include "platform/support/input_driver.h"
#include "platform/view/page_view.h"
#include "sheet/sheet.h"

namespace pavilune::bench {

class Desk {
public:
    Desk();
    ~Desk();

    /// Opens a note of the project, and returns the time until its first page is drawn. Then it rests.
    double Open(const QString& noteName);
    Sheet& Page(int index) const;
    /// Scrolls there, and rests.
    void GoTo(int index);

    /// The scene's point at these fractions of the view's width and height.
    QPointF InView(double x, double y) const;
    /// Writes one word at a new place in view with the pen, and leaves the pen down. Returns the mean time of a move.
    double WriteWord();
    /// The time to repaint the view without any cached picture of its ink.
    double ColdRepaint();

    editor::Editor editor;
    editor::SheetManager& sheets = editor.Sheets();
    PageView& view = sheets.View();
    test::InputDriver input{view};
    Screen screen{*view.viewport()};

private:
    int _words = 0;
};

} // namespace pavilune::bench
