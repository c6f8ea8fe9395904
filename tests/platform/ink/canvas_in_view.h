// A shown page view whose content is one ink canvas on white paper.
#pragma once

#include "platform/ink/ink_canvas.h"
#include "platform/support/input_driver.h"
#include "platform/view/page_view.h"
#include "support/test_support.h"

#include <QGraphicsScene>

namespace pavilune::test {

class CanvasInView : public testing::Test {
protected:
    static constexpr QSizeF PageSize{2500, 3200};

    CanvasInView()
    {
        // As in the editor, the viewport does not begin at the window's corner.
        view.setStyleSheet("QGraphicsView { border: 8px solid gray }");
        view.setBackgroundBrush(Qt::white);
        view.SetContentSize(PageSize);
        view.scene()->addItem(&canvas);
        canvas.SetSize(PageSize);
        view.resize(640, 560);
        view.show();
        view.ChangeView({}, 1);
    }

    PageView view;
    InkCanvas canvas;
    InkStrokeContainer& ink = canvas.StrokeContainer();
    InputDriver input{view};
};

} // namespace pavilune::test
