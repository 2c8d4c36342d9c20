// The game's own additions for streamed music and for silencing the effect
// pool. A streamed track plays on an output stream of the music-streaming
// module, made paused, which then is the music channel.
#include "audio/AudioHelpers.h"
#include "audio/TAudioStream.h"
#include "audio/TChannelArray.h"
#include "core/TGame.h"
#include "platform/Audio.h"

int TQuorvanelGame::MusicStreamLoad(const String& fileName, int loop) {
    if (Music != 0) {
        MusicStop();
        // Where no stream can be made (no such file, the silent driver) the
        // channel stays as it was, so the music operations still have one.
        if (std::shared_ptr<TAudioStream> stream = CreateAudioStream(MusicPath + fileName, loop, 1))
            MusicChannel = stream;
    }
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
