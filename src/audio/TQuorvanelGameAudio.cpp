// The game's own additions for streamed music and for silencing the effect
// pool. No music stream can be made yet, so a streamed track keeps the
// plain music channel: it records the file and waits like a loaded track.
#include "audio/AudioHelpers.h"
#include "audio/TChannelArray.h"
#include "core/TGame.h"
#include "platform/Audio.h"

int TQuorvanelGame::MusicStreamLoad(const String& fileName, int loop) {
    (void)loop;
    if (Music != 0) MusicStop();
    MusicRestart = 1;
    MusicFileName = fileName;
    return 0;
}

int TQuorvanelGame::MusicStreamPlay() {
    if (Music != 0) {
        if (MusicChannel) {
            MusicChannel->SetVolume(static_cast<float>(MusicVolume / 100.0));
            MusicChannel->SetPaused(0);
            MusicRestart = 0;
            MusicStopped = 0;
        }
    } else {
        MusicRestart = 1;
    }
    MusicName = MusicFileName;
    return 0;
}

int TQuorvanelGame::MusicStreamStop() {
    if (Music != 0 && MusicChannel) {
        MusicChannel->Stop();
        MusicChannel = vqFreshChannel();
    }
    MusicRestart = 1;
    return 0;
}

int TQuorvanelGame::SoundStop() {
    if (!Channels) return 0;
    for (auto& channel : *Channels) {
        if (!channel) continue;
        if (channel->Channel) channel->Channel->Stop();
        channel->Channel = vqFreshChannel();
    }
    return 0;
}
