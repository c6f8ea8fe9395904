// Lets jobs that wait for workers take turns, so that no two of them overlap. Its owner holds it as a member.
#pragma once

#include "platform/async/async.h"

#include <QObject>

#include <functional>

namespace pavilune {

class Turns : public QObject {
    Q_OBJECT

public:
    /// Starts `job` after all that were asked for before it, at once if there is none. A job whose turn has not come
    /// when this object is destroyed is never started.
    Task<> TakeAsync(std::function<Task<>()> job);

signals:
    void Freed();

private:
    quint64 _tickets = 0;
    quint64 _served = 0;
};

} // namespace pavilune
