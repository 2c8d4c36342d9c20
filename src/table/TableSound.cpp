#include "table/TableSound.h"

#include "audio/Globals.h"
#include "audio/TChannelArray.h"
#include "audio/TSoundBank.h"
#include "core/Globals.h"
#include "core/TGame.h"

int vqPlayTableSound(const String& name) {
    // The bank is filled on the load screen's first frame; a table driven
    // before that (a headless game, say) has nothing to play yet.
    if (!sounds || sounds->empty() || !Game || !Game->Channels) return 0;
    const auto effect = sounds->Find(name);
    if (effect) Game->Channels->PlayGameSound(effect, nullptr, 1.0f, 0.0f);
    return 0;
}
