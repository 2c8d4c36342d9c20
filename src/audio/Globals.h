#pragma once
// Globals of the audio subsystem.
#include <memory>

class TSoundBank;

// The one sound bank, made empty with the program; start-up points it at
// the sound folder and the loading lists fill it.
extern std::shared_ptr<TSoundBank> sounds;
