#pragma once
// Where a frame can differ from the frame on screen. Each drawing command
// knows the part of the logical screen it can touch; comparing the two
// command lists gives the few rectangles outside which both frames have the
// same pixels, so only those need drawing again.
#include "platform/DrawList.h"

namespace platform {

// The part of the logical screen the state's viewport lets drawing reach.
ScreenRect ViewportRect(const DrawState& s);

// The part of the logical screen a recorded command can change, with a
// pixel to spare for filtering and rounding; a picture's size is given,
// as the command holds only its handle. Clipped to the command's viewport.
ScreenRect CommandBounds(const DrawCommand& c, float pictureW, float pictureH);

struct FrameDamage {
    static constexpr int kMaxRects = 6;
    // No rectangles: the frames are alike. whole: so much differs that the
    // frame is better drawn whole.
    int count = 0;
    bool whole = false;
    ScreenRect rects[kMaxRects];
    // Commands alike at the start of both lists.
    std::size_t head = 0;
};

// Compares the frame on screen with the next one. Commands alike at the
// start and at the end of both lists are passed over; in between, commands
// are compared pairwise when both lists hold as many, and every one counts
// otherwise. Allocates nothing.
void FindDamage(const DrawList& shown, const DrawList& next, FrameDamage& out);

}  // namespace platform
