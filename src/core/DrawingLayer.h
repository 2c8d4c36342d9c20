#pragma once
// The renderer of the display: every drawable of the game draws through it,
// so a test that installs the headless services sees each call. Beside it
// stand its collision layers and the flip that ends each frame.
#include "platform/CollisionLayers.h"
#include "platform/Platform.h"
#include "platform/Renderer.h"

// Styles and timers may be built before any display is installed (the
// screens make theirs in their constructors); until then their state goes
// to a renderer that draws nothing and keeps nothing.
platform::Renderer& ccRenderer();

// The collision layers pictures are written into and tested against. Each
// frame's flip (ccFlip) empties them, so entries are tested in the frame
// they were written in and never pile up.
platform::CollisionLayers& ccCollisionLayers();
// Flips, waiting for the vertical blank when the flip-sync setting is on;
// the frame's collision layers are emptied with it. Where the flip does
// not wait for the display, the application paces it to the refresh rate
// (TGame::PaceFrame).
int ccFlip();
// The same flip without the pacing, for a frame shown between two pieces of
// work that holds the loop up (a step of the loading bar): nothing spins
// there, and waiting for the next frame time would only hold the work up
// further. A swap that waits for the display still does.
int ccFlipUnpaced();
