#pragma once
// Two kinds of thrown errors travel to the one top-level handler.
// TException: a plain text (the stream layer's "Error reading from stream",
// the settings-file save's own text); reported as it stands.
// TRuntimeException: the run-time error family (ccRunTimeError, the display
// set-up, null objects, indexes out of range); reported with the start-up
// progress number in front.
#include <stdexcept>

#include "platform/String.h"

class TException : public std::runtime_error {
public:
    explicit TException(const String& message)
        : std::runtime_error(platform::ToUtf8(message)), message_(message) {}
    const String& Message() const { return message_; }

private:
    String message_;
};

class TRuntimeException : public TException {
public:
    using TException::TException;
};
