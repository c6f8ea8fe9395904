// What the gallery shows in place of an empty grid: a drawing, why there is nothing, and what to do about it.
#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace pavilune::gallery {

class EmptyState : public QWidget {
    Q_OBJECT

public:
    EmptyState();

    /// `remedy` becomes a button, unless it is null.
    void Set(const QString& titleKey, const QString& textKey, QAction* remedy = nullptr);

private:
    QLabel* _title;
    QLabel* _text;
    QPushButton* _button;
    QAction* _remedy = nullptr;
};

} // namespace pavilune::gallery
