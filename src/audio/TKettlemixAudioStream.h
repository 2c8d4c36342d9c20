#pragma once
// The output stream of the software-mixer driver: it takes every call a
// stream takes and plays nothing; it stays on the hook chain for good.
#include <memory>

#include "audio/TAudioStream.h"

class TKettlemixAudioStream : public TAudioStream {
public:
    static std::shared_ptr<TKettlemixAudioStream> Build() {
        auto stream = std::make_shared<TKettlemixAudioStream>();
        stream->Hook();
        return stream;
    }
    int Update() override { return 0; }
    std::string DriverKind() const override { return "Kettlemix"; }
};
