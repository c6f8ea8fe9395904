// A drawing of help/art under the night sky of the program's icon. It fills the top of a card, round corners and all.
#pragma once

#include <QWidget>

namespace pavilune::help {

class Illustration : public QWidget {
public:
    Illustration();

    /// The name of its file, without ".svg".
    void SetDrawing(const QString& name);
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString _name;
    QImage _picture;
};

} // namespace pavilune::help
