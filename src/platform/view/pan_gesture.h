// Scrolls the view with a finger or a pen, and lets it run on at the speed with which that was lifted.
#pragma once

#include <QPointF>

#include <chrono>
#include <deque>

namespace pavilune {

class ViewMotion;

class PanGesture {
public:
    PanGesture(ViewMotion& motion, QPointF start, std::chrono::milliseconds time);

    /// Also multiplies the zoom by `scale`, about `position`.
    void MoveTo(QPointF position, std::chrono::milliseconds time, double scale = 1);
    /// Goes on from another point without scrolling, as when a finger joins or leaves.
    void Regrip(QPointF position);
    void Lift(std::chrono::milliseconds time);

private:
    struct Sample {
        QPointF position;
        std::chrono::milliseconds time;
    };

    void ForgetBefore(std::chrono::milliseconds time);

    ViewMotion& _motion;
    std::deque<Sample> _recent; ///< Never empty.
};

} // namespace pavilune
