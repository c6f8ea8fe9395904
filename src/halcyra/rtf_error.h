// The exception for a document that cannot be converted.
#pragma once

#include <QString>

#include <stdexcept>

namespace halcyra {

class RtfError : public std::runtime_error {
public:
    explicit RtfError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

} // namespace halcyra
