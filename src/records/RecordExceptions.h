#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace quarry {

class RecordException : public std::logic_error {
public:
    explicit RecordException(const std::string& message = "", std::exception_ptr inner = nullptr)
        : logic_error(message), inner_(std::move(inner)) {}

    /// The failure that led to this one, if any.
    const std::exception_ptr& InnerException() const { return inner_; }

private:
    std::exception_ptr inner_;
};

/// A record was asked to copy or paste, and its class does not say how.
class SubclassResponsibilityException : public RecordException {
public:
    using RecordException::RecordException;
};

/// For an exporter that cannot do without a component's record. A capture only warns of a missing record class.
class NoProxyAvailableException : public RecordException {
public:
    using RecordException::RecordException;
};

}  // namespace quarry
