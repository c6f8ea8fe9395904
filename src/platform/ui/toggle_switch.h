// An on-off switch with its label on the left, as wide as its row.
#pragma once

#include <QAbstractButton>
#include <QVariantAnimation>

namespace pavilune {

class ToggleSwitch : public QAbstractButton {
    Q_OBJECT

public:
    explicit ToggleSwitch(const QString& label = {}, QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    /// Runs from 0 to 1 while the knob slides.
    QVariantAnimation _slide;
};

} // namespace pavilune
