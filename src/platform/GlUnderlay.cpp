/*
 * Keeps a texture copy of the pixels beneath a changing drawing and draws it back in place of
 * those layers. Offer compares each frame's rectangle and commands with the previous offer; once
 * they repeat, the caller draws them and calls Take, which copies the target and records that
 * offer as its contents. Draw then puts the copy back where it was read from, until Forget or Lost
 * resets the state.
 */
#include "platform/GlUnderlay.h"

#include "platform/GlCalls.h"
#include "platform/TextureSides.h"

namespace platform {

namespace {

bool SameCommands(const std::vector<DrawCommand>& kept, const DrawCommand* const* commands, std::size_t count) {
    if (kept.size() != count) return false;
    for (std::size_t i = 0; i < count; ++i)
        if (!SameCommand(kept[i], *commands[i])) return false;
    return true;
}

}  // namespace

bool GlUnderlay::Offer(const ScreenRect& rect, const DrawCommand* const* beneath, std::size_t count) {
    const bool settled = rect == offered_ && SameCommands(offeredBeneath_, beneath, count);
    // Offers A, A, B, B, with commands beneath them, return false, true, false, true: a change
    // replaces the record and starts the wait again.
    if (!settled) {
        offered_ = rect;
        offeredBeneath_.clear();
        for (std::size_t i = 0; i < count; ++i) {
            offeredBeneath_.push_back(*beneath[i]);
            offeredBeneath_.back().image.reset();
        }
    }
    return settled;
}

unsigned GlUnderlay::Take(const DrawableRect& target) {
    // A side that is a power of two would cost a software renderer drawing
    // code of its own (TextureSides); the copy lies in the bottom-left part.
    const int w = TextureSide(target.w), h = TextureSide(target.h);
    if (texture_ == 0) glGenTextures(1, &texture_);
    // Storage is made anew only when the padded size changes; otherwise binding is enough, as the
    // copy below writes into the bound texture.
    if (w != textureW_ || h != textureH_) {
        SetUpFrameTexture(texture_, w, h, GL_NEAREST);
        textureW_ = w;
        textureH_ = h;
    } else {
        glBindTexture(GL_TEXTURE_2D, texture_);
    }
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, target.x, target.y, target.w, target.h);
    // Relies on the last Offer describing the pixels just copied, so no other offer may come
    // between.
    rect_ = offered_;
    beneath_ = offeredBeneath_;
    target_ = target;
    return texture_;
}

void GlUnderlay::Draw(const DrawableRect& scissor) const {
    if (!Holds()) return;
    glBindTexture(GL_TEXTURE_2D, texture_);
    glEnable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
    glDisable(GL_ALPHA_TEST);
    glColor4ub(255, 255, 255, 255);
    glScissor(scissor.x, scissor.y, scissor.w, scissor.h);
    // In the target's own pixels, whatever the projection: the copy's rows
    // run bottom up, as it was read.
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    GLint viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, viewport);
    // Maps a vertex at x to window pixel x, even where the viewport does not start at 0.
    glOrtho(viewport[0], viewport[0] + viewport[2], viewport[1], viewport[1] + viewport[3], -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    const float x0 = float(target_.x), y0 = float(target_.y);
    const float x1 = x0 + float(target_.w), y1 = y0 + float(target_.h);
    // Leaves out the padding: 300 pixels in a texture 400 wide give u = 0.75.
    const float u = float(target_.w) / float(textureW_), v = float(target_.h) / float(textureH_);
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0); glVertex2f(x0, y0);
    glTexCoord2f(u, 0); glVertex2f(x1, y0);
    glTexCoord2f(u, v); glVertex2f(x1, y1);
    glTexCoord2f(0, v); glVertex2f(x0, y1);
    glEnd();
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
}

void GlUnderlay::Forget() {
    if (texture_ != 0) glDeleteTextures(1, &texture_);
    Lost();
}

// Zeroed sizes make the next Take set up storage for its new texture name.
void GlUnderlay::Lost() {
    texture_ = 0;
    textureW_ = textureH_ = 0;
    beneath_.clear();
    offeredBeneath_.clear();
    rect_ = offered_ = ScreenRect{};
}

}  // namespace platform
