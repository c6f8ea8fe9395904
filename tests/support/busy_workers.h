// Takes every worker while it lives, so that the disk is as slow as a test likes.
#pragma once

#include <QSemaphore>
#include <QThreadPool>

#include <memory>

namespace pavilune::test {

class BusyWorkers {
public:
    BusyWorkers()
    {
        for (int worker = 0; worker < _count; ++worker)
            QThreadPool::globalInstance()->start([goOn = _goOn] { goOn->acquire(); });
    }

    ~BusyWorkers() { _goOn->release(_count); }

private:
    const int _count = QThreadPool::globalInstance()->maxThreadCount();
    const std::shared_ptr<QSemaphore> _goOn = std::make_shared<QSemaphore>();
};

} // namespace pavilune::test
