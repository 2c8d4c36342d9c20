#pragma once
// The 2D drawing layer onto the 800 x 600 logical screen. Drawing state
// (colour, alpha, blend, scale, rotation, origin, font) stays set until
// changed, and every draw uses it.
#include <memory>
#include <string>
#include <vector>

#include "platform/Image.h"
#include "platform/ImageFont.h"
#include "platform/Pixmap.h"
#include "platform/String.h"

namespace platform {

enum BlendMode : int {
    MASKBLEND = 1,
    SOLIDBLEND = 2,
    ALPHABLEND = 3,
    LIGHTBLEND = 4,   // additive: source times its alpha added to the screen
    SHADEBLEND = 5,   // multiplies the screen by the source
};

struct DrawState {
    int r = 255, g = 255, b = 255;
    float alpha = 1.0f;
    int blend = ALPHABLEND;
    float scaleX = 1.0f, scaleY = 1.0f;
    float rotation = 0.0f;   // degrees, clockwise on screen
    float originX = 0.0f, originY = 0.0f;
    int clsR = 0, clsG = 0, clsB = 0;
    int viewX = 0, viewY = 0, viewW = 800, viewH = 600;
};

class Renderer {
public:
    virtual ~Renderer() = default;

    // State.
    void SetColor(int r, int g, int b) { state_.r = r; state_.g = g; state_.b = b; }
    void GetColor(int& r, int& g, int& b) const { r = state_.r; g = state_.g; b = state_.b; }
    void SetAlpha(float a) { state_.alpha = a; }
    float GetAlpha() const { return state_.alpha; }
    void SetBlend(int mode) { state_.blend = mode; }
    int GetBlend() const { return state_.blend; }
    void SetScale(float sx, float sy) { state_.scaleX = sx; state_.scaleY = sy; }
    void GetScale(float& sx, float& sy) const { sx = state_.scaleX; sy = state_.scaleY; }
    void SetRotation(float degrees) { state_.rotation = degrees; }
    float GetRotation() const { return state_.rotation; }
    void SetOrigin(float x, float y) { state_.originX = x; state_.originY = y; }
    void GetOrigin(float& x, float& y) const { x = state_.originX; y = state_.originY; }
    void SetClsColor(int r, int g, int b) { state_.clsR = r; state_.clsG = g; state_.clsB = b; }
    void SetViewport(int x, int y, int w, int h) { state_.viewX = x; state_.viewY = y; state_.viewW = w; state_.viewH = h; }
    void SetImageFont(std::shared_ptr<ImageFont> font) { font_ = std::move(font); }
    const std::shared_ptr<ImageFont>& GetImageFont() const { return font_; }
    const DrawState& State() const { return state_; }

    // Text in the current image font (nothing when none is set).
    int TextWidth(const String& text) const;
    int TextHeight(const String& text) const;

    // Drawing. Positions are logical pixels; scale and rotation turn around
    // the image's handle (rectangles and ovals around their top-left corner).
    virtual void Cls() = 0;
    virtual void DrawRect(float x, float y, float w, float h) = 0;
    virtual void DrawOval(float x, float y, float w, float h) = 0;
    virtual void DrawLine(float x1, float y1, float x2, float y2, bool lastPixel = true) = 0;
    virtual void Plot(float x, float y) = 0;
    virtual void DrawImage(Image& image, float x, float y, int frame = 0) = 0;
    // Draws the source rectangle (sx, sy, sw, sh) of a frame into (x, y, w, h).
    virtual void DrawSubImageRect(Image& image, float x, float y, float w, float h,
                                  float sx, float sy, float sw, float sh, int frame = 0) = 0;
    // Draws the text's glyphs with the current font from the top-left corner:
    // each glyph image at the pen plus its offset, offset and advance turned
    // by the current scale and rotation.
    virtual void DrawText(const String& text, float x, float y);
    // Uploads a frame now so that the first draw costs nothing.
    virtual void PrepareFrame(Image& image, int frame) { (void)image; (void)frame; }
    // Shows the frame; sync waits for the vertical blank.
    virtual void Flip(bool sync) = 0;
    // The next Flip shows its frame even when it matches the one on screen
    // (a renderer that leaves such frames out draws it anyway).
    virtual void ForceRedraw() {}
    // The pictures that the next frame shown does not draw give back what
    // the driver holds for them (their textures); a picture drawn later
    // makes it again from its pixels or its file. Called when the screen
    // changes, so that the pictures of the screen left do not stay.
    virtual void ReleaseUnusedPictures() { ++releaseRequests_; }
    // How often that was asked (for tests).
    int ReleaseRequests() const { return releaseRequests_; }
    // The logical screen as drawn so far (back buffer), 800 x 600.
    virtual Pixmap GrabScreen(int x, int y, int w, int h) = 0;

protected:
    DrawState state_;
    std::shared_ptr<ImageFont> font_;
    int releaseRequests_ = 0;
};

// A renderer that draws nothing and records every call, for headless tests.
// Text is recorded as one Text call (no glyph images). GrabScreen gives an
// opaque black map of the size asked for: nothing is rasterised.
// Fields by kind: Rect, Oval, SubImage destination (x, y, w, h); Line from
// (x, y) to (x2, y2) with lastPixel; Plot at (x, y); Image at (x, y) with
// the picture's size as (w, h); SubImage source (sx, sy, sw, sh); Text at
// (x, y) with its width and height in the current font as (w, h); Flip
// with sync. The image pointer is only good while the picture lives; the
// size stays readable after it is gone.
struct DrawCall {
    enum Kind { Cls, Rect, Oval, Line, Plot, Image, SubImage, Text, Flip } kind = Cls;
    DrawState state;
    float x = 0, y = 0, w = 0, h = 0;
    float x2 = 0, y2 = 0;
    bool lastPixel = true;
    float sx = 0, sy = 0, sw = 0, sh = 0;
    const platform::Image* image = nullptr;
    int frame = 0;
    String text;
    bool sync = false;
};

class RecordingRenderer : public Renderer {
public:
    void Cls() override;
    void DrawRect(float x, float y, float w, float h) override;
    void DrawOval(float x, float y, float w, float h) override;
    void DrawLine(float x1, float y1, float x2, float y2, bool lastPixel) override;
    void Plot(float x, float y) override;
    void DrawImage(Image& image, float x, float y, int frame) override;
    void DrawSubImageRect(Image& image, float x, float y, float w, float h,
                          float sx, float sy, float sw, float sh, int frame) override;
    void DrawText(const String& text, float x, float y) override;
    void Flip(bool sync) override;
    Pixmap GrabScreen(int x, int y, int w, int h) override;

    const std::vector<DrawCall>& Calls() const { return calls_; }
    // Calls since the last Flip (the frame being drawn).
    std::vector<DrawCall> CurrentFrame() const;
    // The calls of the last complete frame (before the last Flip).
    const std::vector<DrawCall>& LastFrame() const { return lastFrame_; }
    int Flips() const { return flips_; }
    // Drops every recorded call; the flip count stays.
    void Clear() { calls_.clear(); lastFrame_.clear(); frameStart_ = 0; }

private:
    void Record(DrawCall call);
    std::vector<DrawCall> calls_;
    std::vector<DrawCall> lastFrame_;
    std::size_t frameStart_ = 0;
    int flips_ = 0;
};

}  // namespace platform
