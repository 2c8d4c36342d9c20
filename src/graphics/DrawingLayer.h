#pragma once
// The renderer of the display: every drawable of the game draws through it,
// so a test that installs the headless services sees each call. Beside it
// stand its collision layers.
#include <memory>

#include "platform/CollisionLayers.h"
#include "platform/Platform.h"
#include "platform/Renderer.h"

class TGameImage;

// Styles and timers may be built before any display is installed (the
// screens make theirs in their constructors); until then their state goes
// to a renderer that draws nothing and keeps nothing.
platform::Renderer& ccRenderer();

// The collision layers pictures are written into and tested against. Each
// frame's flip (ccFlip) empties them, so entries are tested in the frame
// they were written in and never pile up.
platform::CollisionLayers& ccCollisionLayers();
// Writes frame 0 of the picture at (x, y), each cut to its whole part, into
// collision layer 1 with the drawing state of the moment and the identity;
// how the lists enter their members. A missing picture writes nothing.
void ccWriteCollisionImage(const std::shared_ptr<TGameImage>& picture, float x, float y,
                           platform::CollisionLayers::Identity identity);
