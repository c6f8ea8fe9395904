// The bar of commands on the selected notes, which shows while there are any. The commands that it has no room for go
// into a menu.
#pragma once

#include <QList>
#include <QWidget>

class QLabel;

namespace pavilune::gallery {

class MoreButton;

class SelectionToolbar : public QWidget {
    Q_OBJECT

public:
    /// `commands` begin with the one that is needed most.
    SelectionToolbar(QAction* clear, const QList<QAction*>& commands);

    void UpdateCounter(int count);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Fit();

    QList<QAction*> _commands;
    QList<QWidget*> _buttons;
    QLabel* _selectionCounter;
    MoreButton* _moreButton;
};

} // namespace pavilune::gallery
