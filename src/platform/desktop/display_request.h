// Keeps the screen on for as long as it lives, where the desktop has a screen saver that listens.
#pragma once

#include <QString>

namespace pavilune {

class DisplayRequest {
public:
    /// The desktop may show `reason` to the user.
    explicit DisplayRequest(const QString& reason);
    ~DisplayRequest();

    DisplayRequest(const DisplayRequest&) = delete;
    DisplayRequest& operator=(const DisplayRequest&) = delete;

private:
    QString _connection;
};

} // namespace pavilune
