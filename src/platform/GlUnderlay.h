#pragma once
// What a rectangle of the frame holds beneath a drawing that changes frame
// after frame over drawings that stay the same: the title's glowing header,
// its light pulsing over the logo and the felt. A copy of those pixels,
// taken from a frame that drew them, stands in for every layer beneath in
// the frames after it, so that each draws one copy and what changed. A
// software renderer otherwise spends most of an idle title drawing the
// same layers again.
//
// The copy is taken only where the same rectangle was drawn again over the
// same drawing twice running, so that a part that never settles (sparkles
// flying about) costs no copies. It is used only while what it was taken
// from comes first in the frame there, command for command.
#include <cstddef>
#include <vector>

#include "platform/DrawList.h"
#include "platform/GlFrameStore.h"
#include "platform/ScreenRect.h"

namespace platform {

class GlUnderlay {
public:
    GlUnderlay() = default;
    GlUnderlay(const GlUnderlay&) = delete;
    GlUnderlay& operator=(const GlUnderlay&) = delete;

    // The rectangle the copy holds and the commands it holds the pixels of,
    // in their order; none while there is no copy.
    const ScreenRect& Rect() const { return rect_; }
    const std::vector<DrawCommand>& Beneath() const { return beneath_; }
    bool Holds() const { return texture_ != 0 && !beneath_.empty(); }
    unsigned Texture() const { return texture_; }

    // The commands beneath what changed in the rectangle this frame, drawn
    // into it from one that covers it. True when the same rectangle came
    // with the same commands the last time it was offered: then is the
    // time to take the copy (Take), once they are drawn.
    bool Offer(const ScreenRect& rect, const DrawCommand* const* beneath, std::size_t count);
    // With the context current and the frame's target bound: copies the
    // target's pixels (OpenGL's rows, bottom up) that the rectangle was
    // drawn into, and keeps the commands last offered as what they hold.
    // Leaves the copy's texture bound: returns its name.
    unsigned Take(const DrawableRect& target);
    // Draws the copy, one texel a pixel, into the target's rectangle it was
    // taken from, within the scissor given (the target's pixels). Leaves
    // its texture bound, texturing on and blending off, the colour white
    // and the scissor set; the caller has the copy program selected.
    void Draw(const DrawableRect& scissor) const;
    // Lets the copy go, while its context is still current; or, where the
    // context went already, forgets it.
    void Forget();
    void Lost();

private:
    // What was offered last, so that a rectangle that settles is told from
    // one that does not; its pictures are not held.
    ScreenRect offered_;
    std::vector<DrawCommand> offeredBeneath_;
    ScreenRect rect_;
    std::vector<DrawCommand> beneath_;
    DrawableRect target_;
    unsigned texture_ = 0;
    int textureW_ = 0;
    int textureH_ = 0;
};

}  // namespace platform
