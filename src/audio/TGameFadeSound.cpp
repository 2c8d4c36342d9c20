// The screen fade's sound side: the channels it scales with its ratio and
// the effect channel it stops at the end of a fade-out.
#include "audio/TChannelArray.h"
#include "audio/TGameChannel.h"
#include "core/Globals.h"
#include "core/TGame.h"
#include "core/TGameFade.h"
#include "platform/Audio.h"

int TGameFade::FadeChannels() {
    if (Channel) Channel->SetVolume(Ratio * Game->GetMusicVolume() / 100.0f);
    if (Channel2 && Channel2->Channel) Channel2->Channel->SetVolume(Ratio * Game->SoundVolume / 100.0f);
    if (Game->SpeechChannel) Game->SpeechChannel->SetVolume(Ratio * Game->SpeechVolume / 100.0f);
    return 0;
}

int TGameFade::StopChannel2() {
    if (Channel2 && Game->Channels) Game->Channels->StopGameChannel(Channel2);
    return 0;
}
