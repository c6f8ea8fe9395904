// Takes every worker while it lives, so that the disk is as slow as a test likes.
#pragma once

#include <QSemaphore>
#include <QThreadPool>
#include <QWidget>

#include <memory>

namespace pavilune::test {

class BusyWorkers {
public:
    /// `window` is not painted meanwhile, since Qt's painter would wait for a worker too.
    explicit BusyWorkers(QWidget& window) : _window(window)
    {
        window.setUpdatesEnabled(false);
        for (int worker = 0; worker < _count; ++worker)
            QThreadPool::globalInstance()->start([goOn = _goOn] { goOn->acquire(); });
    }

    ~BusyWorkers()
    {
        _goOn->release(_count);
        _window.setUpdatesEnabled(true);
    }

private:
    QWidget& _window;
    const int _count = QThreadPool::globalInstance()->maxThreadCount();
    const std::shared_ptr<QSemaphore> _goOn = std::make_shared<QSemaphore>();
};

} // namespace pavilune::test
