#include <gtest/gtest.h>

#include "app/LoadingLists.h"
#include "audio/Globals.h"
#include "audio/TChannelArray.h"
#include "audio/TGameChannel.h"
#include "audio/TSoundBank.h"
#include "core/Globals.h"
#include "core/TGame.h"
#include "platform/Audio.h"
#include "platform/Platform.h"
#include "table/TableSound.h"

namespace {
int PlayingChannels() {
    int playing = 0;
    for (const auto& channel : *Game->Channels)
        if (channel->Channel) playing += channel->Channel->Playing();
    return playing;
}
}  // namespace

// The table's effects come from the loaded bank and play in the pool.
TEST(TableSound, PlaysTheNamedEffectOnceTheBankIsLoaded) {
    platform::InstallHeadlessServices();
    platform::InstallAudioDriver(std::make_unique<platform::SilentAudioDriver>());
    Game = std::make_shared<TQuorvanelGame>();
    Game->ChannelsCreate(4);
    sounds->clear();

    // Before the bank is filled nothing plays and nothing fails.
    EXPECT_EQ(vqPlayTableSound(u"cast"), 0);
    EXPECT_EQ(PlayingChannels(), 0);

    sounds->SetPath(u"" ZM_RESOURCES_DIR "/data/sound/");
    LoadSounds();
    vqPlayTableSound(u"cast");
    EXPECT_EQ(PlayingChannels(), 1);

    sounds->clear();
    Game->ChannelsKill();
    Game.reset();
}
