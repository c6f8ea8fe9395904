// While it lives, SIGTERM, SIGINT and SIGHUP arrive in the event loop rather than end the process. There is only one.
#pragma once

#include <QObject>

namespace pavilune {

class StopSignals : public QObject {
    Q_OBJECT

public:
    StopSignals();
    ~StopSignals() override;

signals:
    void Received();
};

} // namespace pavilune
