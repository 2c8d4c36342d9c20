/*
 * Builds the sound bank during static initialisation, before main runs.
 */
#include "audio/Globals.h"

#include "audio/TSoundBank.h"

std::shared_ptr<TSoundBank> sounds = std::make_shared<TSoundBank>();
