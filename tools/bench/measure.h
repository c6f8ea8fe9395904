// Clocks, medians and checks that all figures share. Times are in milliseconds.
#pragma once

#include <QObject>
#include <QStringList>

#include <functional>
#include <vector>

class QWidget;

namespace pavilune::bench {

/// A figure is the quotient of these two.
struct Ratio {
    double measured = 0;
    double reference = 0;
};

/// Throws Error with `failure` when what was to be measured did not happen.
void Require(bool happened, const QString& failure);

double Time(const std::function<void()>& work);
double Median(std::vector<double> values);
/// The medians of two measurements that take turns, so that a busy spell of the machine hits both.
Ratio Compare(int rounds, const std::function<double()>& measured, const std::function<double()>& reference);

/// Runs the event loop until `condition` holds, and returns the longest time that one pass of it took. Throws Error,
/// naming what was `awaited`, when it never holds.
double RunUntil(const std::function<bool()>& condition, const QString& awaited);
/// Lets timers run out and workers finish, so that the next measurement pays for nothing earlier.
void Rest();

/// The most that the process has had in memory so far, in MiB.
double PeakMebibytes();

/// Starts this program anew for a probe of figures.h, in the same home folder, and returns its result.
double InOwnProcess(const QString& probe, const QString& argument);

/// Watches a widget's repaints.
class Screen : public QObject {
public:
    explicit Screen(QWidget& widget);

    /// Does `action`, and runs the event loop until the widget has been repainted. Returns the time for both.
    double TimeRepaint(const std::function<void()>& action);

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    bool _painted = false;
};

} // namespace pavilune::bench
