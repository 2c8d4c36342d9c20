#pragma once
// The drawing layer over OpenGL's fixed-function pipeline: an orthographic
// projection onto the 800 x 600 logical screen, placed in the letterbox of
// the window's drawable. One renderer lives as long as its display, so the
// drawing state (colour, blend, font, clear colour) survives reopening;
// between Detach and Attach it draws nothing. Where the letterbox is not of
// the logical size (full screen, a window given another size), the frame is
// drawn at the logical size on a canvas and presented scaled (GlCanvas), so
// that all that follows holds at any size.
//
// Drawing calls are kept as a list and carried out at the flip (or when the
// screen is read back). A frame whose list matches the frame on screen is
// not drawn or shown again: an idle screen costs a software renderer
// nothing. Where the driver lets the frame on screen be kept (in the back
// buffer or offscreen), a frame that differs in a few places is drawn again
// only there, so that a sparkle or a pulsing title costs what it covers; a
// part that changes frame after frame over layers that stay the same is
// drawn over a copy of those layers (GlUnderlay). Opaque drawing goes
// without blending, and pictures drawn one texel to a pixel sample the
// nearest texel, which gives the same pixels.
#include "platform/DrawList.h"
#include "platform/FrameDamage.h"
#include "platform/GlCanvas.h"
#include "platform/GlFrameStore.h"
#include "platform/GlPrograms.h"
#include "platform/GlUnderlay.h"
#include "platform/Letterbox.h"
#include "platform/Renderer.h"

struct SDL_Window;

namespace platform {

class GlRenderer : public Renderer {
public:
    GlRenderer() = default;
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // The window's OpenGL context must be current. Textures made before
    // the last Detach are re-made on their next draw.
    void Attach(SDL_Window* window);
    void Detach();
    bool Attached() const { return window_ != nullptr; }
    const Letterbox& Viewport() const { return box_; }

    void Cls() override;
    void DrawRect(float x, float y, float w, float h) override;
    void DrawOval(float x, float y, float w, float h) override;
    void DrawLine(float x1, float y1, float x2, float y2, bool lastPixel = true) override;
    void Plot(float x, float y) override;
    void DrawImage(Image& image, float x, float y, int frame = 0) override;
    void DrawSubImageRect(Image& image, float x, float y, float w, float h,
                          float sx, float sy, float sw, float sh, int frame = 0) override;
    void PrepareFrame(Image& image, int frame) override;
    void Flip(bool sync) override;
    void ForceRedraw() override { forceRedraw_ = true; }
    void ReleaseUnusedPictures() override;
    // The window's drawable changed (a new size or place, uncovered or
    // shown again): the window system may hand over new buffers, which it
    // does at a swap, and what they hold until then is undefined. So the
    // next frame is drawn whole and swapped, also where frames are shown by
    // copy, and the one after it is drawn whole again into the buffers the
    // window now has, before frames are drawn again only where they changed.
    void DrawableChanged();
    Pixmap GrabScreen(int x, int y, int w, int h) override;
    // Frames shown and frames left out as unchanged since the display opened;
    // of those shown, the ones drawn again only where they changed, and the
    // logical pixels the last shown frame drew again (all of them when whole).
    int FramesShown() const { return framesShown_; }
    int FramesSkipped() const { return framesSkipped_; }
    int FramesDrawnInPart() const { return framesInPart_; }
    long LastFramePixelsDrawn() const { return lastPixelsDrawn_; }
    // Damaged rectangles drawn from a copy of what lay beneath what changed
    // in them (GlUnderlay), since the display opened.
    int UnderlaysDrawn() const { return underlaysDrawn_; }
    // Textures let go after the last screen change.
    int TexturesReleased() const { return texturesReleased_; }
    // Whether plain copies of pictures go through the shader program.
    bool DrawsWithPrograms() const { return programs_.Available(); }
    // For tests: whether contexts attached from now on may use it (the
    // usual) or draw everything on the fixed pipeline.
    static void AllowPrograms(bool allowed);
    // Whether the frame is drawn on the canvas and presented scaled.
    bool DrawsOnCanvas() const { return scaled_; }
    // For tests: whether drawables of another size than the picture's,
    // from the next change of size on, are drawn through the canvas (the
    // usual) or scaled straight into the drawable, as a driver without
    // framebuffer objects draws them.
    static void AllowCanvas(bool allowed);

private:
    struct Point { float x, y; };
    // A picture drawn with this state changes no pixel (scaled to nothing,
    // or blended in at no alpha or as light of no colour): it is left out
    // of the frame, so that the driver makes neither its texture nor the
    // code to draw it until it shows. It keeps a texture it has.
    static bool Invisible(const DrawState& s);
    DrawCommand& Record(DrawCommand::Kind kind);
    DrawCommand* RecordPicture(DrawCommand::Kind kind, Image& image, int frame);
    // Carries out the commands not yet carried out.
    void Execute();
    // Carries out the whole frame again within each damaged rectangle only.
    void ExecuteWithin(const FrameDamage& damage);
    // The last command of the frame that covers the rectangle (Covers), or
    // the first command.
    std::size_t LastCover(const ScreenRect& r) const;
    // Whether the frame's command differs from the frame on screen; where
    // the lists differ in length, every command from the first that is not
    // alike (damage.head) on counts.
    bool Changed(std::size_t i, const FrameDamage& damage) const;
    // Whether the frame draws the underlay's commands first within its
    // rectangle, and where the commands after them begin.
    bool FollowsUnderlay(std::size_t& after) const;
    void NoteUnderlayDrawn();
    // Puts the canvas into the frame the window shows: the damaged parts,
    // or all of it.
    void Present(bool inPart);
    // Puts the frame on the window by copies from the back buffer: the
    // damaged parts, or all of it.
    void ShowByCopy(bool inPart);
    void ExecuteOne(const DrawCommand& c, Image* image);
    void DrawAtOnce(Image& image);
    bool UpdateViewport();
    // Before the first command of a frame drawn whole after a change of
    // the drawable: all of it black, so that the bars are black too, and
    // the scissor sent again. Mesa's software renderer keeps the scissor
    // clipped to the old buffers' size until it is set to another value.
    void ClearDrawable();
    // exact: a picture drawn one texel a pixel. byBlendColour: the draw's
    // colour and alpha go into the blend colour (ByBlendColour), the light's
    // premultiplied texels bound already.
    void ApplyState(const DrawState& state, bool textured, bool opaqueSource, bool exact = false,
                    int byBlendColour = 0);
    // How a picture one texel a pixel is drawn through the copy program and
    // the blend colour: as light from its premultiplied texels, an opaque
    // one tinted or faded, or 0 for not at all.
    int ByBlendColour(const DrawState& s, const Image& image, bool opaque) const;
    // Logical pixels to those of what is drawn into (the drawable or the
    // canvas), in OpenGL's rows (bottom up), clipped to the logical screen.
    DrawableRect ToTarget(const ScreenRect& logical) const;
    void ApplyScissor(const DrawState& state);
    bool Exact(const DrawCommand& c) const;
    // Whether the command sets every pixel of the rectangle whatever lies
    // beneath it: a clear, or an exact opaque picture fully visible. What
    // comes before it in the frame is hidden there.
    bool Covers(const DrawCommand& c, const ScreenRect& r) const;
    // Corner (lx, ly) of a shape whose own origin is drawn at (x, y), after
    // the state's scale and rotation and the drawing origin.
    static Point Transform(const DrawState& s, float x, float y, float lx, float ly) {
        const ScreenPoint p = TransformPoint(s, x, y, lx, ly);
        return {p.x, p.y};
    }
    static void TexturedQuad(const DrawState& s, float x, float y, float left, float top, float right,
                             float bottom, float u0, float v0, float u1, float v1);

    SDL_Window* window_ = nullptr;
    Letterbox box_;
    int drawableW_ = kLogicalWidth;
    int drawableH_ = kLogicalHeight;
    // What is drawn into, and where the logical screen lies in it: the
    // drawable and its letterbox, or the whole canvas.
    GlCanvas canvas_;
    bool scaled_ = false;
    Letterbox drawBox_;
    int targetW_ = kLogicalWidth;
    int targetH_ = kLogicalHeight;
    // What was last handed to OpenGL, so that unchanged state is not re-sent.
    int appliedBlend_ = -1;
    float appliedBlendColour_[4] = {-1, -1, -1, -1};
    int appliedTextured_ = -1;
    int appliedScissor_[4] = {-1, -1, -1, -1};
    unsigned boundTexture_ = 0;
    int swapInterval_ = -1;
    // The frame being drawn, how much of it has been carried out, and the
    // frame on screen.
    DrawList frame_;
    std::size_t executed_ = 0;
    DrawList shown_;
    bool forceRedraw_ = true;
    // Frames still to be drawn whole after a change of the drawable, and
    // whether the next one shown is swapped whatever the frame store does.
    int wholeFrames_ = 0;
    bool swapNext_ = false;
    int framesShown_ = 0;
    int framesSkipped_ = 0;
    int framesInPart_ = 0;
    long lastPixelsDrawn_ = 0;
    // The next frame shown lets go of the textures it does not draw.
    bool releaseUnused_ = false;
    int texturesReleased_ = 0;
    // How the frame on screen is kept, what the next frame changes, and
    // the rectangle drawing is held to while only that is drawn again.
    GlFrameStore store_;
    GlPrograms programs_;
    FrameDamage damage_;
    bool clipping_ = false;
    ScreenRect clip_;
    // The copy of what lies beneath a part that keeps changing. A rectangle
    // smaller than this is drawn again as cheaply as copied; and a smaller
    // rectangle than the copy's takes its place only after this many frames
    // drawn in part went without it.
    static constexpr long kUnderlayArea = 128L * 128;
    static constexpr int kUnderlayPatience = 30;
    GlUnderlay underlay_;
    std::vector<const DrawCommand*> beneathScratch_;
    int framesUnderlayUnused_ = 0;
    int underlaysDrawn_ = 0;
};

}  // namespace platform
