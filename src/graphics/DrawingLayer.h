#pragma once
// The renderer of the display: every drawable of the game draws through it,
// so a test that installs the headless services sees each call.
#include "platform/Platform.h"
#include "platform/Renderer.h"

// Styles and timers may be built before any display is installed (the
// screens make theirs in their constructors); until then their state goes
// to a renderer that draws nothing and keeps nothing.
platform::Renderer& ccRenderer();
