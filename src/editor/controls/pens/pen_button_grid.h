// The user's pens, side by side. It shows as many as there is room for, the current one always, and offers all of them
// behind a last button. An edited pen is stored at once, and so is one that follows an edit of its palette colour.
#pragma once

#include "base/pen_attributes.h"

#include <QWidget>

#include <vector>

namespace pavilune {
class IconButton;
}

namespace pavilune::editor {

class PenButton;

class PenButtonGrid : public QWidget {
    Q_OBJECT

public:
    PenButtonGrid();

    PenAttributes GetCurrentPenAttributes() const;
    /// Whether the current pen is shown as being in the user's hand.
    void SelectCurrentPen(bool selected);
    void InvertIfBackgroundColor();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    /// A pen was chosen or edited.
    void Updated();
    /// Pens took the new colour of a palette colour that they used.
    void Recolored();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Choose(size_t index);
    void OnPenChanged();
    void Recolor(const QColor& from, const QColor& to);
    void SavePens() const;
    void Arrange();
    void ShowAllPens();

    std::vector<PenButton*> _pens;
    size_t _currentPenIndex = 0;
    IconButton* _allPens;
};

} // namespace pavilune::editor
