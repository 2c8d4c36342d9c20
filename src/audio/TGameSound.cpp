/*
 * Loads an effect under a name taken from its path and hands it to the application object's
 * player, which applies the switches and volumes.
 */
#include "audio/TGameSound.h"

#include "core/Globals.h"
#include "core/TGame.h"
#include "platform/Audio.h"
#include "platform/Files.h"
#include "resources/FileHelpers.h"
#include "resources/StringHelpers.h"

std::shared_ptr<TGameSound> TGameSound::Create(const String& path, int flags) {
    auto effect = std::make_shared<TGameSound>();
    effect->Load(path, flags);
    return effect;
}

int TGameSound::Load(const String& path, int flags) {
    const std::string bytes = platform::ToUtf8(path);
    // The folder goes first, then the extension: "sfx/wind0.wav" becomes "WIND0".
    name = ccUpper(platform::FromUtf8(platform::StripExt(platform::StripDir(bytes))));
    sound = ccLoadSample(path, flags);
    return 0;
}

int TGameSound::PlayInChannel(std::shared_ptr<platform::Channel>& channel, float pan) {
    if (!Game) return 0;
    // Locking the weak pointer gives null for an unowned effect, where shared_from_this would
    // throw.
    std::shared_ptr<TGameSound> self = weak_from_this().lock();
    // An effect that no shared pointer owns (one held by value) is passed
    // without taking ownership of it.
    if (!self) self = std::shared_ptr<TGameSound>(std::shared_ptr<TGameSound>(), this);
    return Game->GameSoundPlay(channel, self, pan);
}
