// A turning ring for work of unknown length. It stays blank for a while after it is shown, so quick work never
// flashes it.
#pragma once

#include <QVariantAnimation>
#include <QWidget>

#include <chrono>

namespace pavilune {

class BusyRing : public QWidget {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds Delay{400};

    explicit BusyRing(int side, std::chrono::milliseconds delay = Delay, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::chrono::milliseconds _delay;
    QVariantAnimation _turn;
};

} // namespace pavilune
