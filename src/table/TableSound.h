#pragma once
// The sound effects of the table, its dice and its score card: each is
// played once by name from the sound bank, in a free channel of the pool,
// at full volume and centred. When no channel is free nothing sounds.
#include "platform/String.h"

int vqPlayTableSound(const String& name);
