#pragma once
// Opening archive items as streams by address: protocol + "::" + item
// name. A factory answers one protocol for one manager; ccLoadFile asks
// the registered factories before the file system.
#include <memory>
#include <vector>

#include "platform/String.h"

namespace platform {
class Stream;
}
class TPakFileManager;

class TPakFileStreamFactory {
public:
    std::shared_ptr<TPakFileManager> PakMan;
    String Protocoll;

    // A read stream over the named item when the protocol is this
    // factory's (letter case counts) and no writing is asked for; else null.
    std::unique_ptr<platform::Stream> CreateStream(const String& url, const String& protocol,
                                                   const String& path, int readable,
                                                   int writeable) const;
};

// With a manager, registers a factory for the protocol; without one it
// does nothing. Returns 0.
int RegisterPakFileStream(const std::shared_ptr<TPakFileManager>& manager, const String& protocol);

// The registered factories, the latest first.
const std::vector<std::shared_ptr<TPakFileStreamFactory>>& PakFileStreamFactories();
// Forgets every registered factory (for tests).
void ClearPakFileStreamFactories();
