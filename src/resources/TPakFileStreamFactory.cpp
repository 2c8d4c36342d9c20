/*
 * Keeps a process-wide list of factories that turn a protocol and an item name into a read stream.
 * RegisterPakFileStream adds to the list, and CreateStream looks the name up in the factory's
 * manager. Each factory shares ownership of its manager, which therefore lives at least until the
 * list is cleared.
 */
#include "resources/TPakFileStreamFactory.h"

#include "platform/Stream.h"
#include "resources/TPakFileManager.h"

namespace {

// A static inside the function is built on first use, so registering works even during the
// start-up of other static objects.
std::vector<std::shared_ptr<TPakFileStreamFactory>>& Factories() {
    static std::vector<std::shared_ptr<TPakFileStreamFactory>> factories;
    return factories;
}

}  // namespace

std::unique_ptr<platform::Stream> TPakFileStreamFactory::CreateStream(const String& url,
                                                                      const String& protocol,
                                                                      const String& path,
                                                                      int readable,
                                                                      int writeable) const {
    (void)url;
    (void)readable;
    if (protocol != Protocoll || writeable != 0 || !PakMan) return nullptr;
    const TPakItem* item = PakMan->GetItem(path);
    return item ? item->GetStream() : nullptr;
}

int RegisterPakFileStream(const std::shared_ptr<TPakFileManager>& manager, const String& protocol) {
    if (!manager) return 0;
    auto factory = std::make_shared<TPakFileStreamFactory>();
    factory->PakMan = manager;
    factory->Protocoll = protocol;
    // Inserting at the front lets a later registration for the same protocol be found before an
    // earlier one.
    Factories().insert(Factories().begin(), std::move(factory));
    return 0;
}

const std::vector<std::shared_ptr<TPakFileStreamFactory>>& PakFileStreamFactories() { return Factories(); }

void ClearPakFileStreamFactories() { Factories().clear(); }
