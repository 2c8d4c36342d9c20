/*
 * Lays out text glyph by glyph through the virtual DrawImage, and turns the draw calls of headless
 * runs into a list of records. Each recording draw fills in its own arguments and passes the
 * record to one function, which adds the drawing state and appends it. Flip closes a frame: it
 * copies the calls made since the frame's start mark, then moves the mark past its own record.
 */
#include "platform/Renderer.h"

#include <cmath>

namespace platform {

int Renderer::TextWidth(const String& text) const {
    return font_ ? font_->TextWidth(text) : 0;
}

int Renderer::TextHeight(const String& text) const {
    (void)text;   // one line height for every text
    return font_ ? font_->Height() : 0;
}

void Renderer::DrawText(const String& text, float x, float y) {
    if (!font_) return;
    // The font is held here: a draw may not drop it from under the loop.
    std::shared_ptr<ImageFont> font = font_;
    // Screen y grows downward, so a positive angle turns clockwise: at 90 degrees c is about 0 and
    // s is 1, and the text runs down the screen.
    const float radians = state_.rotation * 3.14159265358979f / 180.0f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    float penX = x;
    float penY = y;
    for (char16_t code : text) {
        const Glyph& glyph = font->GetGlyph(code);
        if (glyph.image) {
            // Scaled first, turned after. With scale 2, rotation 90 and an offset of (3, 0), the
            // glyph lands 6 pixels below the pen.
            const float ox = glyph.x * state_.scaleX;
            const float oy = glyph.y * state_.scaleY;
            DrawImage(*glyph.image, penX + ox * c - oy * s, penY + ox * s + oy * c, 0);
        }
        // Glyphs without an image move the pen too, and so leave their gap.
        const float advance = glyph.advance * state_.scaleX;
        penX += advance * c;
        penY += advance * s;
    }
}

void RecordingRenderer::Record(DrawCall call) {
    // The state is copied, so later changes of colour or scale do not alter this record.
    call.state = state_;
    calls_.push_back(std::move(call));
}

void RecordingRenderer::Cls() {
    // A fresh DrawCall already has the kind Cls.
    Record(DrawCall{});
}

void RecordingRenderer::DrawRect(float x, float y, float w, float h) {
    DrawCall call;
    call.kind = DrawCall::Rect;
    call.x = x; call.y = y; call.w = w; call.h = h;
    Record(std::move(call));
}

void RecordingRenderer::DrawOval(float x, float y, float w, float h) {
    DrawCall call;
    call.kind = DrawCall::Oval;
    call.x = x; call.y = y; call.w = w; call.h = h;
    Record(std::move(call));
}

void RecordingRenderer::DrawLine(float x1, float y1, float x2, float y2, bool lastPixel) {
    DrawCall call;
    call.kind = DrawCall::Line;
    call.x = x1; call.y = y1; call.x2 = x2; call.y2 = y2;
    call.lastPixel = lastPixel;
    Record(std::move(call));
}

void RecordingRenderer::Plot(float x, float y) {
    DrawCall call;
    call.kind = DrawCall::Plot;
    call.x = x; call.y = y;
    Record(std::move(call));
}

void RecordingRenderer::DrawImage(Image& image, float x, float y, int frame) {
    DrawCall call;
    call.kind = DrawCall::Image;
    call.x = x; call.y = y;
    call.w = static_cast<float>(image.Width());
    call.h = static_cast<float>(image.Height());
    call.image = &image;
    call.frame = frame;
    Record(std::move(call));
}

void RecordingRenderer::DrawSubImageRect(Image& image, float x, float y, float w, float h,
                                         float sx, float sy, float sw, float sh, int frame) {
    DrawCall call;
    call.kind = DrawCall::SubImage;
    call.x = x; call.y = y; call.w = w; call.h = h;
    call.sx = sx; call.sy = sy; call.sw = sw; call.sh = sh;
    call.image = &image;
    call.frame = frame;
    Record(std::move(call));
}

void RecordingRenderer::DrawText(const String& text, float x, float y) {
    DrawCall call;
    call.kind = DrawCall::Text;
    call.x = x; call.y = y;
    // Without a font both sizes are 0, but the call is still recorded.
    call.w = static_cast<float>(TextWidth(text));
    call.h = static_cast<float>(TextHeight(text));
    call.text = text;
    Record(std::move(call));
}

void RecordingRenderer::Flip(bool sync) {
    // Copied before the Flip is recorded, so the frame holds only its draws. With 5 calls and the
    // mark at 2, it gets calls 2 to 4; the Flip becomes call 5 and the mark moves to 6.
    lastFrame_.assign(calls_.begin() + static_cast<std::ptrdiff_t>(frameStart_), calls_.end());
    DrawCall call;
    call.kind = DrawCall::Flip;
    call.sync = sync;
    Record(std::move(call));
    frameStart_ = calls_.size();
    ++flips_;
}

std::vector<DrawCall> RecordingRenderer::CurrentFrame() const {
    // A copy, which later draws do not change; empty right after a Flip.
    return std::vector<DrawCall>(calls_.begin() + static_cast<std::ptrdiff_t>(frameStart_), calls_.end());
}

Pixmap RecordingRenderer::GrabScreen(int x, int y, int w, int h) {
    (void)x;
    (void)y;
    return Pixmap(w, h, 0xFF000000u);
}

}  // namespace platform
