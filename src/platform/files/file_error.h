// Words a failed file operation for the user.
#pragma once

#include "platform/error.h"

#include <cerrno>

namespace pavilune {

class FileError : public Error {
public:
    /// Reads as: Can't <action> "<path>": <reason>.
    FileError(const char* action, const QString& path, const QString& reason)
        : Error(QString("Can't %1 \"%2\": %3.").arg(action, path, reason)), _reason(reason)
    {}
    /// Takes the reason from the system call that has just failed.
    FileError(const char* action, const QString& path) : FileError(action, path, qt_error_string(errno)) {}

    /// The cause alone, which is the same for every file that fails for it.
    const QString& Reason() const { return _reason; }

private:
    QString _reason;
};

} // namespace pavilune
