#pragma once
// The marker screen whose choice as destination ends the program. It has
// no behaviour of its own.
#include "core/TScreen.h"

class TExitScreen : public TScreen {};
