#include "core/ErrorReport.h"

#include "platform/Exceptions.h"

int ccRunTimeError(const String& message, int end) {
    (void)end;
    throw TRuntimeException(message);
}
