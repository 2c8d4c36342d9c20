// The application object's sound side: the effect pool, the one effect
// player, the sound and speech switches and volumes, the Escape click and
// the choice of audio driver.
#include <memory>

#include "audio/AudioHelpers.h"
#include "audio/TChannelArray.h"
#include "audio/TGameSound.h"
#include "core/Globals.h"
#include "core/TFixedRateLogic.h"
#include "core/TGame.h"
#include "core/TGameFade.h"
#include "platform/Audio.h"

namespace {

constexpr float kTurnedDown = 0.1f;

// Saving a setting rewrites the framework settings with the change marker;
// the write takes long enough that the tick clock starts afresh after it.
void SaveSettings(TGame& game) {
    game.IniUpdate(1);
    game.FixedRateLogic->Init();
}

}  // namespace

int TGame::ChannelsCreate(int count) {
    Channels = TChannelArray::Create(count);
    Channels->MaxVol = static_cast<float>(count);
    return 0;
}

int TGame::ChannelsKill() {
    if (!Channels) return 0;
    Channels->Kill();
    Channels.reset();
    return 0;
}

int TGame::ChangeSoundDriver(const String& name, int save) {
    // The OpenAL names need nothing switched on first: the audio layer
    // opens its OpenAL device when one of them is selected.
    SoundDriver = platform::SetAudioDriver(platform::ToUtf8(name)) ? name : String(u"None");
    IniUpdate(save);
    FixedRateLogic->Init();
    return 0;
}

int TGame::SoundPlay(const std::shared_ptr<platform::Sound>& sound) {
    if (Sound == 0) return 0;
    auto channel = platform::ActiveAudio().CueSound(sound, nullptr);
    if (!channel) return 0;
    channel->SetVolume(static_cast<float>(SoundVolume / 100.0));
    platform::ActiveAudio().ResumeChannel(*channel);
    return 0;
}

int TGame::SoundPlaySameChannel(std::shared_ptr<platform::Channel>& channel,
                                const std::shared_ptr<platform::Sound>& sound) {
    if (Sound == 0) return 0;
    if (channel && channel->Playing() != 0) channel->SetVolume(kTurnedDown);
    channel = platform::ActiveAudio().CueSound(sound, channel);
    if (!channel) return 0;
    channel->SetVolume(static_cast<float>(SoundVolume / 100.0));
    platform::ActiveAudio().ResumeChannel(*channel);
    return 0;
}

int TGame::SoundPlayReturnChannel(std::shared_ptr<platform::Channel>& channel,
                                  const std::shared_ptr<platform::Sound>& sound, float rate) {
    if (Sound == 0) return 0;
    // The old channel plays on, turned down, under the new one.
    if (channel && channel->Playing() != 0) channel->SetVolume(kTurnedDown);
    channel = platform::ActiveAudio().CueSound(sound, nullptr);
    if (!channel) return 0;
    channel->SetVolume(static_cast<float>(SoundVolume / 100.0));
    channel->SetRate(rate);
    platform::ActiveAudio().ResumeChannel(*channel);
    return 0;
}

int TGame::GameSoundPlay(std::shared_ptr<platform::Channel>& channel, const std::shared_ptr<TGameSound>& sound,
                         float pan) {
    if (Sound == 0) return 0;
    if (channel && channel->Playing() != 0) channel->SetVolume(kTurnedDown);
    if (!channel || !sound) return 0;
    // The driver may hand back another channel (one of its own in place of
    // a channel an earlier driver made), so the slot takes what it returns.
    channel = platform::ActiveAudio().CueSound(sound->sound, channel);
    if (!channel) return 0;
    double level = SoundVolume / 100.0 * sound->volume;
    if (GameFade && GameFade->Active != 0) level *= GameFade->Ratio;
    channel->SetVolume(static_cast<float>(level));
    channel->SetPan(pan);
    channel->SetRate(sound->pitch);
    platform::ActiveAudio().ResumeChannel(*channel);
    return 0;
}

int TGame::SoundSetVolume(int volume, int save) {
    SoundVolume = volume;
    ccRangeCheck100(SoundVolume);
    if (save == 1) SaveSettings(*this);
    return 0;
}

int TGame::SoundChangeVolume(int change) { return SoundSetVolume(vqChangedVolume(SoundVolume, change), 1); }

int TGame::ToggleSound() {
    if (Sound != 0)
        SoundOff();
    else
        SoundOn();
    SaveSettings(*this);
    return 0;
}

int TGame::SoundOff() {
    Sound = 0;
    return 0;
}

int TGame::SoundOn() {
    Sound = 1;
    return 0;
}

int TGame::SpeechStop() {
    if (Speech != 0 && SpeechChannel && SpeechChannel->Playing() != 0) {
        SpeechChannel->Stop();
        SpeechChannel = vqFreshChannel();
    }
    return 0;
}

int TGame::SpeechPlay(const std::shared_ptr<TGameSound>& sound, int interrupt) {
    if (Speech == 0 || !SpeechChannel || !sound) return 0;
    if (SpeechChannel->Playing() != 0 && interrupt == 0) return 0;
    SpeechChannel = platform::ActiveAudio().CueSound(sound->sound, SpeechChannel);
    if (!SpeechChannel) return 0;
    SpeechChannel->SetVolume(static_cast<float>(SpeechVolume / 100.0));
    platform::ActiveAudio().ResumeChannel(*SpeechChannel);
    SpeechStopped = 0;
    return 0;
}

int TGame::SpeechSetVolume(int volume, int save) {
    SpeechVolume = volume;
    ccRangeCheck100(SpeechVolume);
    if (SpeechChannel) SpeechChannel->SetVolume(static_cast<float>(SpeechVolume / 100.0));
    if (save == 1) SaveSettings(*this);
    return 0;
}

int TGame::SpeechChangeVolume(int change) { return SpeechSetVolume(vqChangedVolume(SpeechVolume, change), 1); }

int TGame::SpeechOff() {
    Speech = 0;
    if (SpeechChannel) SpeechChannel->SetPaused(1);
    return 1;
}

int TGame::SpeechOn() {
    if (Speech == 1) return 0;
    Speech = 1;
    if (SpeechChannel && SpeechStopped == 0) SpeechChannel->SetPaused(0);
    return 1;
}

int TGame::StopChannels() {
    if (MusicChannel) MusicChannel->Stop();
    MusicChannel = vqFreshChannel();
    if (SpeechChannel) SpeechChannel->Stop();
    SpeechChannel = vqFreshChannel();
    return 0;
}

int TGame::SetEscapeSound(const String& name) {
    // Its own effect, not the bank's: the click must not change level when
    // the pool rebalances the bank's effects.
    EscapeSound = TGameSound::Create(SoundPath + name + u".wav", 0);
    return 0;
}

int TGame::EscapeSoundPlay() {
    if (EscapeSound) EscapeSound->PlayInChannel(EscapeChannel, 0.0f);
    return 0;
}
