// The application object's music track: one sound from the music folder,
// played on the music channel with an optional fade-in, at the music volume
// scaled by the track's own percentage. An Ogg Vorbis track is kept
// compressed and decoded while it plays, so that minutes of music do not
// sit in memory as samples; every operation behaves as with a whole sound.
#include <algorithm>

#include "audio/AudioHelpers.h"
#include "core/Globals.h"
#include "core/TFixedRateLogic.h"
#include "core/TGame.h"
#include "platform/Audio.h"
#include "resources/FileHelpers.h"

namespace {

const String kNoTrack = u"none";

// (L - counter) / L with L the length in ticks of the whole milliseconds
// given. A length under one millisecond has no ticks to fade over, so it
// counts as done rather than dividing by zero.
float FadeRatio(TGame& game, float milliseconds, float counter) {
    const float length = game.CalcAnimLength(static_cast<int>(milliseconds));
    if (!(length > 0.0f)) return 1.0f;
    return (length - counter) / length;
}

void CountDown(float& counter) { counter = std::max(0.0f, counter - Delta); }

}  // namespace

int TGame::MusicLoad(const String& fileName, int loop) {
    if (Music != 0) {
        MusicStop();
        MusicSample = ccLoadStreamedSample(MusicPath + fileName, loop);
    }
    MusicLooped = loop;
    MusicRestart = 1;
    MusicFileName = fileName;
    return 0;
}

int TGame::MusicSet(const std::shared_ptr<platform::Sound>& sound, const String& name, int loop) {
    if (Music != 0) {
        MusicStop();
        MusicSample = sound;
    }
    MusicLooped = loop;
    MusicRestart = 1;
    MusicFileName = name;
    return 0;
}

int TGame::MusicStop() {
    if (Music != 0 && MusicChannel && MusicChannel->Playing() != 0) {
        MusicChannel->Stop();
        MusicChannel = vqFreshChannel();
    }
    MusicRestart = 1;
    return 0;
}

int TGame::MusicPlay(int fadeIn, int customVolume, int silent) {
    CustomMusicVolume = customVolume;
    if (Music != 0) {
        if (MusicChannel && MusicSample) {
            MusicFadeInCounter = fadeIn != 0 ? CalcAnimLength(static_cast<int>(MusicFadeIn - 1.0f)) : 0.0f;
            MusicChannel = platform::ActiveAudio().CueSound(MusicSample, MusicChannel);
            if (MusicChannel) {
                MusicFadeInApply();
                if (silent != 0) MusicChannel->SetVolume(0.0f);
                platform::ActiveAudio().ResumeChannel(*MusicChannel);
                MusicRestart = 0;
                MusicStopped = 0;
            }
        }
    } else {
        MusicRestart = 1;
    }
    MusicName = MusicFileName;
    return 0;
}

int TGame::MusicNone() {
    MusicFileName = kNoTrack;
    MusicName = kNoTrack;
    MusicRestart = 1;
    return 0;
}

int TGame::GetMusicVolume() {
    if (CustomMusicVolume == 0) return MusicVolume;
    return static_cast<int>(MusicVolume * CustomMusicVolume / 100.0);
}

float TGame::MusicFadeInCalc() { return FadeRatio(*this, MusicFadeIn, MusicFadeInCounter); }

float TGame::MusicFadeOutCalc() { return FadeRatio(*this, MusicFadeOut, MusicFadeOutCounter); }

int TGame::MusicFadeInApply() {
    const float ratio = MusicFadeIn > 0.0f ? MusicFadeInCalc() : 1.0f;
    if (MusicChannel) MusicChannel->SetVolume(static_cast<float>(GetMusicVolume() / 100.0 * ratio));
    return 0;
}

int TGame::MusicFadeOutApply() {
    const float ratio = MusicFadeOut > 0.0f ? MusicFadeOutCalc() : 1.0f;
    if (MusicChannel) MusicChannel->SetVolume(static_cast<float>(GetMusicVolume() / 100.0 * (1.0f - ratio)));
    return 0;
}

int TGame::MusicFadeInManage() {
    if (MusicFadeInDelay > 0.0f) {
        MusicFadeInDelay -= Delta;
        // The fade starts in the tick the delay runs out only when the delay
        // overshot; landing on 0 waits for the next tick.
        if (MusicFadeInDelay >= 0.0f) return 0;
        MusicFadeInDelay = 0.0f;
    }
    if (MusicFadeInCounter > 0.0f) {
        CountDown(MusicFadeInCounter);
        MusicFadeInApply();
    }
    return 0;
}

int TGame::MusicFadeOutManage() {
    if (MusicFadeOutCounter > 0.0f) {
        CountDown(MusicFadeOutCounter);
        MusicFadeOutApply();
    }
    return 0;
}

int TGame::MusicFadeOutSet(int milliseconds) {
    MusicFadeOut = static_cast<float>(milliseconds);
    MusicFadeOutCounter = CalcAnimLength(milliseconds);
    return 0;
}

int TGame::MusicSetVolume(int volume, int save) {
    MusicVolume = volume;
    ccRangeCheck100(MusicVolume);
    if (MusicChannel) MusicChannel->SetVolume(static_cast<float>(GetMusicVolume() / 100.0));
    if (save == 1) {
        IniUpdate(1);
        FixedRateLogic->Init();
    }
    return 0;
}

int TGame::MusicChangeVolume(int change) { return MusicSetVolume(vqChangedVolume(MusicVolume, change), 1); }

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
    // A track recorded but not started yet keeps music on, so that the
    // track still starts when it is asked to play.
    if (MusicRestart != 0) return 0;
    Music = 0;
    if (MusicChannel) MusicChannel->SetPaused(1);
    MusicRestart = 0;
    return 1;
}

int TGame::MusicOn() {
    if (SpecialChannel) SpecialChannel->SetPaused(0);
    if (Music == 1) return 0;
    Music = 1;
    if (MusicRestart == 1 || !MusicChannel) {
        // "none" names no file: with no track recorded there is nothing to
        // load, and loading it would stop the program.
        if (MusicFileName == kNoTrack) return 1;
        MusicLoad(MusicFileName, MusicLooped);
        if (MusicName != kNoTrack) MusicPlay(1, 0, 0);
    } else if (MusicLooped != 0 || MusicStopped == 0) {
        MusicChannel->SetPaused(0);
    }
    return 1;
}

float TGame::PauseFadeCalc() { return FadeRatio(*this, PauseFadeLength, PauseFadeCounter); }

int TGame::PauseFadeApply() {
    float ratio = 1.0f;
    if (PauseFadeLength > 0.0f) {
        ratio = PauseFadeCalc();
        if (PauseFadeDirection == 0) ratio = 1.0f - ratio;
    }
    if (MusicChannel) MusicChannel->SetVolume(static_cast<float>(GetMusicVolume() / 100.0 * ratio));
    return 0;
}

int TGame::PauseFadeManage() {
    if (PauseFadeCounter > 0.0f) {
        CountDown(PauseFadeCounter);
        PauseFadeApply();
    }
    return 0;
}
