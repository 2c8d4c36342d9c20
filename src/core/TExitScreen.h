#pragma once
// The empty screen whose choice as destination ends the program: when a
// fade-out ends with it, the core makes it current without starting it and
// the next tick leaves.
#include "core/TScreen.h"

class TExitScreen : public TScreen {};
