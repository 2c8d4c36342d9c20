#pragma once
// Two kinds of thrown errors travel to the one top-level handler.
// TException: a plain text (the stream layer's "Error reading from stream",
// the settings-file save's own text); reported as it stands. A failed write
// to a file is a TFileWriteError, a TException that names the file.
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

// A file that could not be written whole: the stream layer's text, with the
// file and the system's reason on the line after it, so that the player
// learns which file and why ("No space left on device").
class TFileWriteError : public TException {
public:
    TFileWriteError(const String& path, const String& reason)
        : TException(u"Error writing to stream\n" + path + u": " + reason), reason_(reason) {}
    const String& Reason() const { return reason_; }

private:
    String reason_;
};
