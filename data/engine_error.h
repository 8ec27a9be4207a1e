#pragma once
// Errors of the table engine: a missing table or column, a read-only result, a bad value, a
// locked or damaged file. Raised to the caller, shown as their message, and they end the
// command under way; rows already posted stay posted.

#include <QString>
#include <stdexcept>

namespace quorva {

class EngineError : public std::runtime_error {
public:
    explicit EngineError(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    QString message() const { return message_; }

private:
    QString message_;
};

// Ends a command silently: a handler that refuses a post or a delete after telling the user.
class Abort : public std::exception {
public:
    const char* what() const noexcept override { return "operation aborted"; }
};

}  // namespace quorva
