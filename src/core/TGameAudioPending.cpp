// The least working versions of the application object's audio
// operations: driver choice, channels, volumes and the switches, enough
// for start-up, the screen fade and the shut-down. The audio issue
// replaces this file.
#include <algorithm>

#include "audio/TChannelArray.h"
#include "audio/TGameSound.h"
#include "core/Globals.h"
#include "core/TFixedRateLogic.h"
#include "core/TGame.h"
#include "platform/Audio.h"
#include "resources/FileHelpers.h"

namespace {
// Asks for the active audio at each call, so no audio object is held across a change of driver.
std::shared_ptr<platform::Channel> FreshChannel() { return platform::ActiveAudio().AllocChannel(); }
}  // namespace

// Stops the channel and puts a new object in its slot, so the order of Items is kept and a holder
// of the old pointer is left with the stopped one. If the channel is not found in Items, the new
// object is appended and the list grows by one.
int TChannelArray::StopGameChannel(const std::shared_ptr<TGameChannel>& channel) {
    auto found = std::find(Items.begin(), Items.end(), channel);
    if (channel && channel->Channel) channel->Channel->Stop();
    auto fresh = std::make_shared<TGameChannel>();
    fresh->Channel = FreshChannel();
    if (found != Items.end())
        *found = fresh;
    else
        Items.push_back(fresh);
    CurrentChannel = fresh;
    return 0;
}

int TGame::MusicLoad(const String&, int) { return 0; }
int TGame::MusicSet(const std::shared_ptr<platform::Sound>&, const String&, int) { return 0; }

// A playing channel is replaced after the stop, so later volume and pause calls reach a new one.
// MusicRestart is set even if nothing was playing, which keeps MusicOn from resuming the channel.
int TGame::MusicStop() {
    if (Music != 0 && MusicChannel && MusicChannel->Playing() != 0) {
        MusicChannel->Stop();
        MusicChannel = FreshChannel();
    }
    MusicRestart = 1;
    return 0;
}

int TGame::MusicPlay(int, int, int) { return 0; }
int TGame::MusicNone() { return 0; }

int TGame::GetMusicVolume() {
    // A custom volume of 0 means none is set, not silence. Otherwise it is a percentage of
    // MusicVolume in whole numbers: 75 with a custom 50 gives 37.
    if (CustomMusicVolume == 0) return MusicVolume;
    return MusicVolume * CustomMusicVolume / 100;
}

float TGame::MusicFadeInCalc() { return 1.0f; }
float TGame::MusicFadeOutCalc() { return 1.0f; }
int TGame::MusicFadeInApply() { return 0; }
int TGame::MusicFadeOutApply() { return 0; }

int TGame::MusicFadeInManage() {
    // The counters run in logic time and stop at exactly 0, so a large Delta cannot take them
    // below it.
    if (MusicFadeInDelay > 0.0f) MusicFadeInDelay = std::max(0.0f, MusicFadeInDelay - Delta);
    if (MusicFadeInCounter > 0.0f) MusicFadeInCounter = std::max(0.0f, MusicFadeInCounter - Delta);
    return 0;
}

int TGame::MusicFadeOutManage() {
    if (MusicFadeOutCounter > 0.0f) MusicFadeOutCounter = std::max(0.0f, MusicFadeOutCounter - Delta);
    return 0;
}

int TGame::MusicFadeOutSet(int) { return 0; }

int TGame::MusicSetVolume(int volume, int save) {
    MusicVolume = std::clamp(volume, 0, 100);
    // Goes through GetMusicVolume so that the custom percentage still applies, then scales to a
    // fraction: 40 becomes 0.4.
    if (MusicChannel) MusicChannel->SetVolume(GetMusicVolume() / 100.0f);
    if (save == 1) {
        IniUpdate(1);
        // Restarts the tick clock after the settings update, so the time that took is not turned
        // into logic ticks. FixedRateLogic must exist by then.
        FixedRateLogic->Init();
    }
    return 0;
}

// May pass a sum outside the range, as MusicSetVolume clamps it: 95 plus 10 ends at 100.
int TGame::MusicChangeVolume(int change) { return MusicSetVolume(MusicVolume + change, 1); }

int TGame::ToggleMusic() {
    if (Paused != 0) return 0;
    if (Music != 0)
        MusicOff();
    else
        MusicOn();
    IniUpdate(1);
    FixedRateLogic->Init();
    return 0;
}

int TGame::MusicOff() {
    if (SpecialChannel) SpecialChannel->SetPaused(1);
    if (MusicRestart == 1) return 0;
    Music = 0;
    if (MusicChannel) MusicChannel->SetPaused(1);
    MusicRestart = 0;
    return 1;
}

int TGame::MusicOn() {
    // Comes before the early return, so the special channel is resumed even when music is already
    // on.
    if (SpecialChannel) SpecialChannel->SetPaused(0);
    if (Music == 1) return 0;
    Music = 1;
    // Resumes only if no restart is due. Music that does not loop and is marked as stopped stays
    // paused.
    if (MusicChannel && MusicRestart == 0 && (MusicLooped != 0 || MusicStopped == 0)) MusicChannel->SetPaused(0);
    return 1;
}

float TGame::PauseFadeCalc() { return 1.0f; }
int TGame::PauseFadeApply() { return 0; }
int TGame::PauseFadeManage() { return 0; }

// Replaces any earlier array. MaxVol receives the number of channels, and a count of 0 leaves an
// empty array, not a null one.
int TGame::ChannelsCreate(int count) {
    Channels = std::make_shared<TChannelArray>();
    Channels->MaxVol = static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        auto channel = std::make_shared<TGameChannel>();
        channel->Channel = FreshChannel();
        Channels->Items.push_back(channel);
    }
    return 0;
}

// Empties the array but keeps the Channels object, so a later SoundStop finds nothing to do.
// CurrentChannel is reset as well, or it would keep its channel alive.
int TGame::ChannelsKill() {
    if (!Channels) return 0;
    for (auto& item : Channels->Items)
        if (item && item->Channel) item->Channel->Stop();
    Channels->Items.clear();
    Channels->CurrentChannel.reset();
    return 0;
}

int TGame::ChangeSoundDriver(const String& name, int save) {
    // The name is recorded only if the driver was accepted; otherwise the settings get "None". The
    // save value goes to IniUpdate unchanged, even when it is 0.
    SoundDriver = platform::SetAudioDriver(platform::ToUtf8(name)) ? name : String(u"None");
    IniUpdate(save);
    FixedRateLogic->Init();
    return 0;
}

int TGame::SoundPlay(const std::shared_ptr<platform::Sound>&) { return 0; }
int TGame::SoundPlaySameChannel(std::shared_ptr<platform::Channel>&, const std::shared_ptr<platform::Sound>&) {
    return 0;
}
int TGame::SoundPlayReturnChannel(std::shared_ptr<platform::Channel>&, const std::shared_ptr<platform::Sound>&,
                                  float) {
    return 0;
}
int TGame::GameSoundPlay(std::shared_ptr<platform::Channel>&, const std::shared_ptr<TGameSound>&, float) {
    return 0;
}

// Only stores the level; unlike MusicSetVolume it touches no channel.
int TGame::SoundSetVolume(int volume, int save) {
    SoundVolume = std::clamp(volume, 0, 100);
    if (save == 1) {
        IniUpdate(1);
        FixedRateLogic->Init();
    }
    return 0;
}

int TGame::SoundChangeVolume(int change) { return SoundSetVolume(SoundVolume + change, 1); }

int TGame::ToggleSound() {
    if (Sound != 0)
        SoundOff();
    else
        SoundOn();
    IniUpdate(1);
    FixedRateLogic->Init();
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
        SpeechChannel = FreshChannel();
    }
    return 0;
}

int TGame::SpeechPlay(const std::shared_ptr<TGameSound>&, int) { return 0; }

int TGame::SpeechSetVolume(int volume, int save) {
    SpeechVolume = std::clamp(volume, 0, 100);
    if (save == 1) {
        IniUpdate(1);
        FixedRateLogic->Init();
    }
    return 0;
}

int TGame::SpeechChangeVolume(int change) { return SpeechSetVolume(SpeechVolume + change, 1); }

int TGame::SpeechOff() {
    Speech = 0;
    if (SpeechChannel) SpeechChannel->SetPaused(1);
    return 1;
}

// Returns 1 only when speech was not already on, while SpeechOff returns 1 every time.
int TGame::SpeechOn() {
    if (Speech == 1) return 0;
    Speech = 1;
    if (SpeechChannel && SpeechStopped == 0) SpeechChannel->SetPaused(0);
    return 1;
}

int TGame::StopChannels() { return 0; }

int TGame::SetEscapeSound(const String& name) {
    EscapeSound = std::make_shared<TGameSound>();
    EscapeSound->name = name;
    // SoundPath must be set first, since the name is joined to it: "click" loads "click.wav" from
    // there. EscapeSound itself is non-null whatever the load returns, which is why
    // EscapeSoundPlay tests the sample too.
    EscapeSound->Sound = ccLoadSample(SoundPath + name + u".wav", 0);
    return 0;
}

int TGame::EscapeSoundPlay() {
    // The last Sound is the game's on/off switch, while EscapeSound->Sound is the sample. The
    // channel returned is kept and handed back at the next play.
    if (EscapeSound && EscapeSound->Sound && Sound != 0)
        EscapeChannel = platform::ActiveAudio().PlaySound(EscapeSound->Sound, EscapeChannel);
    return 0;
}

int TQuorvanelGame::MusicStreamLoad(const String& fileName, int) {
    MusicRestart = 1;
    MusicFileName = fileName;
    return 0;
}

// MusicName changes only here, so after MusicStreamLoad it still holds the former name until this
// is called.
int TQuorvanelGame::MusicStreamPlay() {
    MusicName = MusicFileName;
    return 0;
}

int TQuorvanelGame::MusicStreamStop() {
    MusicRestart = 1;
    return 0;
}

int TQuorvanelGame::SoundStop() {
    if (!Channels) return 0;
    for (auto& item : Channels->Items) {
        if (item && item->Channel) item->Channel->Stop();
        // Swaps the channel inside the existing TGameChannel, unlike StopGameChannel, so pointers
        // to the entries, CurrentChannel included, stay in use. Null entries are skipped.
        if (item) item->Channel = FreshChannel();
    }
    return 0;
}
