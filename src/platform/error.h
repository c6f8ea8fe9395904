// The exception for every failure that the user may be told about.
#pragma once

#include <QString>

#include <exception>
#include <stdexcept>

namespace pavilune {

class Error : public std::runtime_error {
public:
    /// `message` is a sentence that a user can act on.
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()) {}
};

inline QString MessageOf(const std::exception& failure)
{
    return QString::fromUtf8(failure.what());
}

} // namespace pavilune
