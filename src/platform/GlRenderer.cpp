#include "platform/GlRenderer.h"

#include <SDL.h>
#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "platform/GlCalls.h"
#include "platform/GlTexture.h"
#include "platform/Image.h"

namespace platform {

namespace {

int ClampByte(int v) { return std::clamp(v, 0, 255); }

bool Whole(float v) { return v == std::floor(v); }

bool programsAllowed = true;
bool canvasAllowed = true;

// Light of a colour of its own, and an opaque picture tinted or faded,
// from a picture at least this large go through the blend colour (see
// ApplyState); smaller ones, glyphs among them, cost more in changes of
// state than it saves.
constexpr long kByBlendColourTexels = 64 * 64;
// Not among the renderer's blend modes: the blend states that draw so.
constexpr int kLightByBlendColour = -2;
constexpr int kFadeByBlendColour = -3;

PFNGLBLENDCOLORPROC blendColour = nullptr;

}  // namespace

GlRenderer::~GlRenderer() { Detach(); }

void GlRenderer::Attach(SDL_Window* window) {
    window_ = window;
    GlContextStarted();
    appliedBlend_ = -1;
    appliedTextured_ = -1;
    std::fill(std::begin(appliedScissor_), std::end(appliedScissor_), -1);
    boundTexture_ = 0;
    swapInterval_ = -1;
    drawableW_ = drawableH_ = -1;   // a new context has no viewport yet
    scaled_ = false;
    frame_.Clear();
    shown_.Clear();
    executed_ = 0;
    forceRedraw_ = true;
    wholeFrames_ = 0;
    swapNext_ = false;
    framesShown_ = framesSkipped_ = framesInPart_ = 0;
    lastPixelsDrawn_ = 0;
    clipping_ = false;
    underlay_.Lost();
    framesUnderlayUnused_ = underlaysDrawn_ = 0;

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_LIGHTING);
    glEnable(GL_SCISSOR_TEST);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // y grows downward, as on the logical screen.
    glOrtho(0, kLogicalWidth, kLogicalHeight, 0, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    if (programsAllowed) programs_.Make();
    // OpenGL 1.4 and later have a blend colour; as only the major version
    // is read, it is looked for from 2 on.
    blendColour = nullptr;
    if (GlMajorVersion() >= 2) LoadGlCall(blendColour, "glBlendColor");
    std::fill(std::begin(appliedBlendColour_), std::end(appliedBlendColour_), -1.0f);
    UpdateViewport();
}

void GlRenderer::AllowPrograms(bool allowed) { programsAllowed = allowed; }

void GlRenderer::AllowCanvas(bool allowed) { canvasAllowed = allowed; }

void GlRenderer::Detach() {
    if (!window_) return;
    canvas_.Release();
    scaled_ = false;
    store_.End();
    programs_.Release();
    underlay_.Forget();
    window_ = nullptr;
    // The context goes first, so that pictures released with the lists
    // leave their textures to it.
    GlContextEnded();
    frame_.Clear();
    shown_.Clear();
    executed_ = 0;
}

bool GlRenderer::UpdateViewport() {
    if (!window_) return false;
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    if (w <= 0 || h <= 0) { w = kLogicalWidth; h = kLogicalHeight; }
    if (w == drawableW_ && h == drawableH_) return false;
    drawableW_ = w;
    drawableH_ = h;
    box_ = FitLogicalScreen(w, h);
    // The copy of what lay beneath was taken from the old target.
    underlay_.Forget();
    store_.Start(w, h);
    // A picture shown at another size than its own is drawn at its own on
    // the canvas and scaled as a whole; at its own size, or where there is
    // no canvas, it is drawn straight into the drawable.
    const bool scaledUp = box_.w != kLogicalWidth || box_.h != kLogicalHeight;
    scaled_ = scaledUp && canvasAllowed && canvas_.Make();
    // An offscreen store takes the presented canvas upside down, as the
    // window's own buffer would hold it, so that it shows the same pixels.
    store_.KeepUpsideDown(scaled_);
    if (scaled_) {
        canvas_.Bind();
        drawBox_ = Letterbox{};
        targetW_ = kLogicalWidth;
        targetH_ = kLogicalHeight;
    } else {
        canvas_.Release();
        store_.BindWindowFrame();
        drawBox_ = box_;
        targetW_ = w;
        targetH_ = h;
        glViewport(box_.x, drawableH_ - (box_.y + box_.h), box_.w, box_.h);
    }
    // Thin shapes keep their logical thickness when the screen is scaled up.
    const float thickness = std::max(1.0f, std::round(static_cast<float>(drawBox_.w) / kLogicalWidth));
    glLineWidth(thickness);
    glPointSize(thickness);
    std::fill(std::begin(appliedScissor_), std::end(appliedScissor_), -1);
    return true;
}

void GlRenderer::DrawableChanged() {
    wholeFrames_ = 2;
    swapNext_ = true;
}

void GlRenderer::ClearDrawable() {
    glScissor(0, 0, targetW_, targetH_);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    std::fill(std::begin(appliedScissor_), std::end(appliedScissor_), -1);
}

DrawableRect GlRenderer::ToTarget(const ScreenRect& logical) const {
    const int lx0 = std::clamp(logical.x0, 0, kLogicalWidth);
    const int ly0 = std::clamp(logical.y0, 0, kLogicalHeight);
    const int lx1 = std::clamp(logical.x1, lx0, kLogicalWidth);
    const int ly1 = std::clamp(logical.y1, ly0, kLogicalHeight);
    const Letterbox& b = drawBox_;
    const int x0 = b.x + lx0 * b.w / kLogicalWidth;
    const int x1 = b.x + lx1 * b.w / kLogicalWidth;
    const int top = b.y + ly0 * b.h / kLogicalHeight;
    const int bottom = b.y + ly1 * b.h / kLogicalHeight;
    return {x0, targetH_ - bottom, x1 - x0, bottom - top};
}

void GlRenderer::ApplyScissor(const DrawState& state) {
    // The logical viewport (within the damaged rectangle being drawn
    // again), in the target's pixels.
    ScreenRect view{state.viewX, state.viewY, state.viewX + state.viewW, state.viewY + state.viewH};
    if (clipping_) view = Intersection(view, clip_);
    const DrawableRect r = ToTarget(view);
    const int rect[4] = {r.x, r.y, r.w, r.h};
    if (std::equal(std::begin(rect), std::end(rect), std::begin(appliedScissor_))) return;
    std::copy(std::begin(rect), std::end(rect), std::begin(appliedScissor_));
    glScissor(rect[0], rect[1], rect[2], rect[3]);
}

int GlRenderer::ByBlendColour(const DrawState& s, const Image& image, bool opaque) const {
    if (!blendColour || !programs_.Available()) return 0;
    // Untinted and fully visible, the copy program draws it as it is.
    if ((ClampByte(s.r) & ClampByte(s.g) & ClampByte(s.b) & AlphaByte(s.alpha)) == 255) return 0;
    if (long(image.Width()) * image.Height() < kByBlendColourTexels) return 0;
    if (s.blend == LIGHTBLEND) return kLightByBlendColour;
    // An opaque picture's alpha is the draw's alone, which the blend colour
    // can hold (the maker's splash fading in and out).
    if (s.blend == ALPHABLEND && opaque) return kFadeByBlendColour;
    return 0;
}

void GlRenderer::ApplyState(const DrawState& state, bool textured, bool opaqueSource, bool exact,
                            int byBlendColour) {
    ApplyScissor(state);
    if (appliedTextured_ != int(textured)) {
        if (textured) glEnable(GL_TEXTURE_2D); else glDisable(GL_TEXTURE_2D);
        appliedTextured_ = textured;
    }
    // Drawing that covers what lies beneath whatever the mode would do the
    // same without blending, which spares a software renderer reading the
    // screen back for every pixel.
    int blend = state.blend;
    if (opaqueSource && AlphaByte(state.alpha) == 255 && blend != LIGHTBLEND && blend != SHADEBLEND) blend = SOLIDBLEND;
    if (byBlendColour != 0) blend = byBlendColour;
    if (appliedBlend_ != blend) {
        appliedBlend_ = blend;
        glDisable(GL_ALPHA_TEST);
        switch (blend) {
        case kLightByBlendColour:
            glEnable(GL_BLEND);
            glBlendFunc(GL_CONSTANT_COLOR, GL_ONE);
            break;
        case kFadeByBlendColour:
            glEnable(GL_BLEND);
            glBlendFunc(GL_CONSTANT_COLOR, GL_ONE_MINUS_CONSTANT_ALPHA);
            break;
        case SOLIDBLEND:
            glDisable(GL_BLEND);
            break;
        case MASKBLEND:
            glDisable(GL_BLEND);
            glEnable(GL_ALPHA_TEST);
            glAlphaFunc(GL_GEQUAL, 0.5f);
            break;
        case LIGHTBLEND:
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE);
            break;
        case SHADEBLEND:
            glEnable(GL_BLEND);
            glBlendFunc(GL_DST_COLOR, GL_ZERO);
            break;
        default:   // alpha, and anything unknown
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            break;
        }
    }
    const GLubyte r = GLubyte(ClampByte(state.r)), g = GLubyte(ClampByte(state.g)), b = GLubyte(ClampByte(state.b));
    const GLubyte a = AlphaByte(state.alpha);
    if (byBlendColour != 0) {
        // Light adds the texel's colour times the draw's colour, times the
        // texel's alpha and the draw's; an opaque picture's colour times the
        // draw's, times the draw's alpha, goes over what lies beneath it
        // times one less that alpha. From premultiplied texels (an opaque
        // picture's are its own) through the copy program, the draw's part
        // is the blend colour: a software renderer then keeps to its fast
        // row path, and as the blending is the same code on either of its
        // paths, the pixels do not depend on what else is drawn nearby (a
        // frame drawn again in part relies on that). A colour stage on the
        // row path would round otherwise than on the general path, by a
        // step now and then.
        const float alpha = float(a) / 255.0f;
        const float colour[4] = {float(r) / 255.0f * alpha, float(g) / 255.0f * alpha, float(b) / 255.0f * alpha,
                                 byBlendColour == kFadeByBlendColour ? alpha : 1.0f};
        if (!std::equal(std::begin(colour), std::end(colour), std::begin(appliedBlendColour_))) {
            std::copy(std::begin(colour), std::end(colour), std::begin(appliedBlendColour_));
            blendColour(colour[0], colour[1], colour[2], colour[3]);
        }
        glColor4ub(255, 255, 255, 255);
        programs_.Use(GlPrograms::Copy);
        return;
    }
    glColor4ub(r, g, b, a);
    // A picture one texel a pixel, neither tinted nor faded, is a plain
    // copy; everything else is drawn on the fixed pipeline.
    const bool plainCopy = textured && exact && (r & g & b & a) == 255;
    programs_.Use(plainCopy ? GlPrograms::Copy : GlPrograms::Fixed);
}

void GlRenderer::TexturedQuad(const DrawState& s, float x, float y, float left, float top, float right,
                              float bottom, float u0, float v0, float u1, float v1) {
    const Point p0 = Transform(s, x, y, left, top);
    const Point p1 = Transform(s, x, y, right, top);
    const Point p2 = Transform(s, x, y, right, bottom);
    const Point p3 = Transform(s, x, y, left, bottom);
    glBegin(GL_QUADS);
    glTexCoord2f(u0, v0); glVertex2f(p0.x, p0.y);
    glTexCoord2f(u1, v0); glVertex2f(p1.x, p1.y);
    glTexCoord2f(u1, v1); glVertex2f(p2.x, p2.y);
    glTexCoord2f(u0, v1); glVertex2f(p3.x, p3.y);
    glEnd();
}

// --- Recording -----------------------------------------------------------

DrawCommand& GlRenderer::Record(DrawCommand::Kind kind) {
    DrawCommand& c = frame_.Add();
    c.kind = kind;
    c.state = state_;
    return c;
}

DrawCommand* GlRenderer::RecordPicture(DrawCommand::Kind kind, Image& image, int frame) {
    if (!window_ || frame < 0 || frame >= image.Frames()) return nullptr;
    DrawCommand& c = Record(kind);
    c.frame = frame;
    c.imageId = image.Id();
    c.generation = image.Generation(frame);
    c.handleX = image.HandleX();
    c.handleY = image.HandleY();
    c.image = image.weak_from_this().lock();
    return &c;
}

void GlRenderer::Cls() {
    if (!window_) return;
    DrawCommand& c = Record(DrawCommand::Clear);
    c.bounds = CommandBounds(c, 0, 0);
}

void GlRenderer::DrawRect(float x, float y, float w, float h) {
    if (!window_) return;
    DrawCommand& c = Record(DrawCommand::Rect);
    c.v[0] = x; c.v[1] = y; c.v[2] = w; c.v[3] = h;
    c.bounds = CommandBounds(c, 0, 0);
}

void GlRenderer::DrawOval(float x, float y, float w, float h) {
    if (!window_) return;
    DrawCommand& c = Record(DrawCommand::Oval);
    c.v[0] = x; c.v[1] = y; c.v[2] = w; c.v[3] = h;
    c.bounds = CommandBounds(c, 0, 0);
}

void GlRenderer::DrawLine(float x1, float y1, float x2, float y2, bool lastPixel) {
    if (!window_) return;
    DrawCommand& c = Record(DrawCommand::Line);
    c.v[0] = x1; c.v[1] = y1; c.v[2] = x2; c.v[3] = y2;
    c.lastPixel = lastPixel;
    c.bounds = CommandBounds(c, 0, 0);
}

void GlRenderer::Plot(float x, float y) {
    if (!window_) return;
    DrawCommand& c = Record(DrawCommand::Point);
    c.v[0] = x; c.v[1] = y;
    c.bounds = CommandBounds(c, 0, 0);
}

bool GlRenderer::Invisible(const DrawState& s) {
    if (s.scaleX == 0.0f || s.scaleY == 0.0f) return true;
    if (s.blend != ALPHABLEND && s.blend != LIGHTBLEND) return false;
    if (AlphaByte(s.alpha) == 0) return true;
    return s.blend == LIGHTBLEND && ClampByte(s.r) == 0 && ClampByte(s.g) == 0 && ClampByte(s.b) == 0;
}

void GlRenderer::DrawImage(Image& image, float x, float y, int frame) {
    if (Invisible(state_)) {
        if (window_) GlTouchFrame(image, frame);
        return;
    }
    DrawCommand* c = RecordPicture(DrawCommand::Picture, image, frame);
    if (!c) return;
    c->v[0] = x; c->v[1] = y;
    c->bounds = CommandBounds(*c, static_cast<float>(image.Width()), static_cast<float>(image.Height()));
    if (!c->image) DrawAtOnce(image);
}

void GlRenderer::DrawSubImageRect(Image& image, float x, float y, float w, float h,
                                  float sx, float sy, float sw, float sh, int frame) {
    if (sw == 0.0f || sh == 0.0f) return;
    if (Invisible(state_)) {
        if (window_) GlTouchFrame(image, frame);
        return;
    }
    DrawCommand* c = RecordPicture(DrawCommand::SubPicture, image, frame);
    if (!c) return;
    const float v[8] = {x, y, w, h, sx, sy, sw, sh};
    std::copy(std::begin(v), std::end(v), c->v);
    c->bounds = CommandBounds(*c, static_cast<float>(image.Width()), static_cast<float>(image.Height()));
    if (!c->image) DrawAtOnce(image);
}

void GlRenderer::DrawAtOnce(Image& image) {
    // A picture nobody holds in a shared pointer may be gone by the flip,
    // so the frame so far is drawn now, this picture with it.
    Execute();
    ExecuteOne(frame_[frame_.Size() - 1], &image);
}

void GlRenderer::PrepareFrame(Image& image, int frame) {
    if (window_) GlBindFrame(image, frame, boundTexture_);
}

// --- Carrying out --------------------------------------------------------

bool GlRenderer::Exact(const DrawCommand& c) const {
    const DrawState& s = c.state;
    if (drawBox_.w != kLogicalWidth || drawBox_.h != kLogicalHeight || s.scaleX != 1.0f || s.scaleY != 1.0f ||
        s.rotation != 0.0f)
        return false;
    if (!Whole(c.v[0] + s.originX - c.handleX) || !Whole(c.v[1] + s.originY - c.handleY)) return false;
    if (c.kind == DrawCommand::SubPicture)
        return c.v[2] == c.v[6] && c.v[3] == c.v[7] && Whole(c.v[4]) && Whole(c.v[5]);
    return true;
}

bool GlRenderer::Covers(const DrawCommand& c, const ScreenRect& r) const {
    const DrawState& s = c.state;
    const ScreenRect view = ViewportRect(s);
    if (c.kind == DrawCommand::Clear) return view.Contains(r);
    if (c.kind != DrawCommand::Picture && c.kind != DrawCommand::SubPicture) return false;
    // Drawn without blending (ApplyState), or faded by the blend colour at
    // full alpha, which leaves nothing of what lies beneath either.
    if (!c.image || AlphaByte(s.alpha) != 255 || (s.blend != ALPHABLEND && s.blend != SOLIDBLEND) || !Exact(c))
        return false;
    const GlTexture* texture = GlFrameTexture(*c.image, c.frame);
    if (!texture || !texture->opaque || texture->generation != c.generation) return false;
    float w = float(c.image->Width()), h = float(c.image->Height());
    if (c.kind == DrawCommand::SubPicture) {
        w = c.v[2];
        h = c.v[3];
        if (!Whole(w) || !Whole(h)) return false;
    }
    const int x0 = int(c.v[0] + s.originX - c.handleX), y0 = int(c.v[1] + s.originY - c.handleY);
    return Intersection(view, {x0, y0, x0 + int(w), y0 + int(h)}).Contains(r);
}

void GlRenderer::Execute() {
    // Earlier commands of the frame were carried out already (the screen
    // was read back meanwhile, or a picture had to be drawn at once).
    if (executed_ == 0 && wholeFrames_ > 0) ClearDrawable();
    for (; executed_ < frame_.Size(); ++executed_) {
        // A picture without its holder was drawn at once (DrawAtOnce).
        const DrawCommand& c = frame_[executed_];
        ExecuteOne(c, c.image.get());
    }
}

std::size_t GlRenderer::LastCover(const ScreenRect& r) const {
    for (std::size_t k = frame_.Size(); k-- > 0;)
        if (Covers(frame_[k], r)) return k;
    return 0;
}

bool GlRenderer::Changed(std::size_t i, const FrameDamage& damage) const {
    if (frame_.Size() != shown_.Size()) return i >= damage.head;
    return !SameCommand(shown_[i], frame_[i]);
}

bool GlRenderer::FollowsUnderlay(std::size_t& after) const {
    // Beneath the copy's rectangle, this frame must draw what the copy was
    // taken from before anything else: from the last command that hides
    // all beneath it there, the commands that reach it, one for one.
    const ScreenRect& r = underlay_.Rect();
    const std::vector<DrawCommand>& beneath = underlay_.Beneath();
    std::size_t matched = 0;
    std::size_t k = LastCover(r);
    for (; k < frame_.Size() && matched < beneath.size(); ++k) {
        if (!frame_[k].bounds.Overlaps(r)) continue;
        if (!SameCommand(frame_[k], beneath[matched])) return false;
        ++matched;
    }
    after = k;
    return matched == beneath.size();
}

void GlRenderer::ExecuteWithin(const FrameDamage& damage) {
    // Outside the rectangles both frames are made of the same commands in
    // the same order, so the pixels kept there are this frame's already;
    // within them, the whole frame is drawn again in order.
    clipping_ = true;
    lastPixelsDrawn_ = 0;
    // The largest rectangle may be offered for a copy of what lies beneath
    // what changed in it (GlUnderlay); a smaller one does not take the
    // place of a copy in use.
    int offered = -1;
    for (int i = 0; i < damage.count; ++i) {
        const long area = damage.rects[i].Area();
        if (area >= kUnderlayArea && (offered < 0 || area > damage.rects[offered].Area())) offered = i;
    }
    if (offered >= 0 && underlay_.Holds() && framesUnderlayUnused_ < kUnderlayPatience &&
        damage.rects[offered].Area() < underlay_.Rect().Area())
        offered = -1;
    bool underlayDrawn = false;
    for (int i = 0; i < damage.count; ++i) {
        clip_ = damage.rects[i];
        lastPixelsDrawn_ += clip_.Area();
        std::size_t k = 0;
        if (underlay_.Holds() && underlay_.Rect().Contains(clip_) && FollowsUnderlay(k)) {
            // From the copy of what lies beneath, after the commands it
            // holds.
            programs_.Use(GlPrograms::Copy);
            underlay_.Draw(ToTarget(clip_));
            NoteUnderlayDrawn();
            underlayDrawn = true;
            if (i == offered) offered = -1;
        } else {
            // From the last command that hides all beneath it there: a clear
            // held to a rectangle costs a software renderer a program of its
            // own, and pictures hidden beneath the background cost their
            // pixels.
            k = LastCover(clip_);
        }
        // The commands that reach the rectangle, up to the first that
        // changed there.
        std::size_t take = frame_.Size();
        if (i == offered) {
            beneathScratch_.clear();
            for (std::size_t j = k; j < frame_.Size(); ++j) {
                if (!frame_[j].bounds.Overlaps(clip_)) continue;
                if (Changed(j, damage)) { take = j; break; }
                beneathScratch_.push_back(&frame_[j]);
            }
            // One command alone would be a copy of itself.
            if (beneathScratch_.size() < 2 || take == frame_.Size() ||
                !underlay_.Offer(clip_, beneathScratch_.data(), beneathScratch_.size()))
                take = frame_.Size();
        }
        for (; k < frame_.Size(); ++k) {
            if (k == take) {
                boundTexture_ = underlay_.Take(ToTarget(clip_));
                framesUnderlayUnused_ = 0;
            }
            const DrawCommand& c = frame_[k];
            if (c.bounds.Overlaps(clip_)) ExecuteOne(c, c.image.get());
        }
    }
    if (!underlayDrawn && framesUnderlayUnused_ < kUnderlayPatience) ++framesUnderlayUnused_;
    clipping_ = false;
    // What is not drawn again stays on screen, its pictures in use.
    for (std::size_t k = 0; k < frame_.Size(); ++k) {
        const DrawCommand& c = frame_[k];
        if (c.image) GlTouchFrame(*c.image, c.frame);
    }
    std::fill(std::begin(appliedScissor_), std::end(appliedScissor_), -1);
    executed_ = frame_.Size();
}

void GlRenderer::NoteUnderlayDrawn() {
    ++underlaysDrawn_;
    framesUnderlayUnused_ = 0;
    // What the copy left set.
    appliedBlend_ = SOLIDBLEND;
    appliedTextured_ = 1;
    boundTexture_ = underlay_.Texture();
    std::fill(std::begin(appliedScissor_), std::end(appliedScissor_), -1);
}

void GlRenderer::ExecuteOne(const DrawCommand& c, Image* image) {
    const DrawState& s = c.state;
    const float* v = c.v;
    switch (c.kind) {
    case DrawCommand::Clear: {
        if (clipping_) {
            // Held to a rectangle, a clear costs a software renderer a
            // program of its own; a rectangle of the clear colour drawn
            // without blending, over the viewport, gives the same pixels.
            DrawCommand fill;
            fill.kind = DrawCommand::Rect;
            fill.state.r = s.clsR;
            fill.state.g = s.clsG;
            fill.state.b = s.clsB;
            fill.state.blend = SOLIDBLEND;
            fill.state.viewX = s.viewX;
            fill.state.viewY = s.viewY;
            fill.state.viewW = s.viewW;
            fill.state.viewH = s.viewH;
            const float rect[4] = {float(s.viewX), float(s.viewY), float(s.viewW), float(s.viewH)};
            std::copy(std::begin(rect), std::end(rect), fill.v);
            ExecuteOne(fill, nullptr);
            break;
        }
        const float r = ClampByte(s.clsR) / 255.0f, g = ClampByte(s.clsG) / 255.0f, b = ClampByte(s.clsB) / 255.0f;
        if (!clipping_ && (drawBox_.w != targetW_ || drawBox_.h != targetH_)) {
            // The bars stay black whatever the clear colour.
            glScissor(0, 0, targetW_, targetH_);
            glClearColor(0, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT);
            std::fill(std::begin(appliedScissor_), std::end(appliedScissor_), -1);
        }
        glClearColor(r, g, b, 1.0f);
        ApplyScissor(s);
        glClear(GL_COLOR_BUFFER_BIT);
        break;
    }
    case DrawCommand::Rect: {
        ApplyState(s, false, true);
        const Point p[4] = {Transform(s, v[0], v[1], 0, 0), Transform(s, v[0], v[1], v[2], 0),
                            Transform(s, v[0], v[1], v[2], v[3]), Transform(s, v[0], v[1], 0, v[3])};
        glBegin(GL_QUADS);
        for (const Point& q : p) glVertex2f(q.x, q.y);
        glEnd();
        break;
    }
    case DrawCommand::Oval: {
        ApplyState(s, false, true);
        const float rx = v[2] / 2.0f;
        const float ry = v[3] / 2.0f;
        const float extent = std::max(std::fabs(v[2] * s.scaleX), std::fabs(v[3] * s.scaleY));
        const int segments = std::clamp(static_cast<int>(extent), 16, 128);
        glBegin(GL_TRIANGLE_FAN);
        const Point centre = Transform(s, v[0], v[1], rx, ry);
        glVertex2f(centre.x, centre.y);
        for (int i = 0; i <= segments; ++i) {
            const float a = 2.0f * 3.14159265358979f * static_cast<float>(i) / static_cast<float>(segments);
            const Point q = Transform(s, v[0], v[1], rx + rx * std::cos(a), ry + ry * std::sin(a));
            glVertex2f(q.x, q.y);
        }
        glEnd();
        break;
    }
    case DrawCommand::Line: {
        ApplyState(s, false, true);
        // Through pixel centres; the rasteriser leaves the end pixel out,
        // and a point puts it back when asked for.
        const Point a = Transform(s, v[0], v[1], 0.5f, 0.5f);
        const Point b = Transform(s, v[0], v[1], v[2] - v[0] + 0.5f, v[3] - v[1] + 0.5f);
        glBegin(GL_LINES);
        glVertex2f(a.x, a.y);
        glVertex2f(b.x, b.y);
        glEnd();
        if (c.lastPixel) {
            glBegin(GL_POINTS);
            glVertex2f(b.x, b.y);
            glEnd();
        }
        break;
    }
    case DrawCommand::Point:
        ApplyState(s, false, true);
        glBegin(GL_POINTS);
        glVertex2f(v[0] + s.originX + 0.5f, v[1] + s.originY + 0.5f);
        glEnd();
        break;
    case DrawCommand::Picture:
    case DrawCommand::SubPicture: {
        GlTexture* texture = image ? GlBindFrame(*image, c.frame, boundTexture_) : nullptr;
        if (!texture) break;
        const bool exact = Exact(c);
        GlSetExactFilter(*texture, exact, image->Flags());
        int byBlendColour = exact ? ByBlendColour(s, *image, texture->opaque) : 0;
        if (byBlendColour == kLightByBlendColour && !GlBindPremultiplied(*texture, boundTexture_)) byBlendColour = 0;
        ApplyState(s, true, texture->opaque, exact, byBlendColour);
        const float iw = static_cast<float>(image->Width());
        const float ih = static_cast<float>(image->Height());
        if (c.kind == DrawCommand::Picture) {
            TexturedQuad(s, v[0], v[1], -c.handleX, -c.handleY, iw - c.handleX, ih - c.handleY, 0, 0,
                         texture->right, texture->bottom);
        } else {
            // The handle is in the image's pixels and stretches with the draw.
            const float hx = c.handleX * v[2] / v[6];
            const float hy = c.handleY * v[3] / v[7];
            const float u = texture->right, t = texture->bottom;
            TexturedQuad(s, v[0], v[1], -hx, -hy, v[2] - hx, v[3] - hy, v[4] / iw * u, v[5] / ih * t,
                         (v[4] + v[6]) / iw * u, (v[5] + v[7]) / ih * t);
        }
        break;
    }
    }
}

// --- Showing -------------------------------------------------------------

void GlRenderer::Flip(bool sync) {
    if (!window_) return;
    if (UpdateViewport()) DrawableChanged();
    // Only a frame recorded whole can be compared with the one on screen.
    bool same = false;
    bool inPart = false;
    if (!forceRedraw_ && wholeFrames_ == 0 && executed_ == 0) {
        if (store_.Active()) {
            FindDamage(shown_, frame_, damage_);
            same = !damage_.whole && damage_.count == 0;
            inPart = !damage_.whole && !same;
        } else {
            same = frame_.SameAs(shown_);
        }
    }
    if (same) {
        // The screen already shows this frame.
        frame_.Clear();
        ++framesSkipped_;
        return;
    }
    if (inPart) {
        ExecuteWithin(damage_);
        ++framesInPart_;
    } else {
        Execute();
        lastPixelsDrawn_ = long(kLogicalWidth) * kLogicalHeight;
    }
    if (scaled_) Present(inPart);
    if (store_.ShowsByCopy() && !swapNext_) {
        ShowByCopy(inPart);
    } else {
        store_.CopyToWindow();
        std::fill(std::begin(appliedScissor_), std::end(appliedScissor_), -1);
        const int interval = sync ? 1 : 0;
        if (interval != swapInterval_) {
            SDL_GL_SetSwapInterval(interval);   // refused by some drivers; then it just does not wait
            swapInterval_ = interval;
        }
        SDL_GL_SwapWindow(window_);
        swapNext_ = false;
    }
    if (scaled_) canvas_.Bind();
    ++framesShown_;
    const int released = GlFrameShown(releaseUnused_, boundTexture_);
    if (releaseUnused_) texturesReleased_ = released;
    releaseUnused_ = false;
    shown_.Swap(frame_);
    frame_.Clear();
    executed_ = 0;
    forceRedraw_ = false;
    if (wholeFrames_ > 0) --wholeFrames_;
    // A drawable that changed size meanwhile shows the next frame scaled
    // wrongly until it is drawn again.
    if (UpdateViewport()) DrawableChanged();
}

void GlRenderer::ReleaseUnusedPictures() {
    Renderer::ReleaseUnusedPictures();
    // What lay beneath on the screen left behind goes with its pictures.
    if (window_) underlay_.Forget();
    // A frame left out as unchanged draws nothing, so the next frame that
    // is drawn (whole or in part) tells what is still in use.
    releaseUnused_ = true;
}

void GlRenderer::Present(bool inPart) {
    // Into the frame the window shows, from the canvas: the damaged parts
    // as far as the filter carries them, or all of it with the bars.
    store_.BindWindowFrame();
    // Texels handed on as the filter gives them: the shader program, where
    // there is one, spares a software renderer the fixed pipeline's
    // colour stage, which made presenting cost more than the drawing it
    // saved.
    programs_.Use(GlPrograms::Copy);
    DrawableRect parts[FrameDamage::kMaxRects];
    const int count = inPart ? damage_.count : 0;
    for (int i = 0; i < count; ++i) parts[i] = GlCanvas::Reach(box_, drawableH_, damage_.rects[i]);
    canvas_.Present(box_, drawableW_, drawableH_, !inPart, parts, count, store_.UpsideDown());
    // What the presentation left set.
    appliedBlend_ = SOLIDBLEND;
    appliedTextured_ = 1;
    boundTexture_ = canvas_.Texture();
    std::fill(std::begin(appliedScissor_), std::end(appliedScissor_), -1);
}

void GlRenderer::ShowByCopy(bool inPart) {
    DrawableRect parts[FrameDamage::kMaxRects];
    int count = 0;
    if (!inPart) {
        parts[count++] = {0, 0, drawableW_, drawableH_};
    } else {
        // The very pixels the damaged rectangles were drawn again in, or
        // presented again in from the canvas.
        for (int i = 0; i < damage_.count; ++i)
            parts[count++] = scaled_ ? GlCanvas::Reach(box_, drawableH_, damage_.rects[i]) : ToTarget(damage_.rects[i]);
    }
    store_.ShowParts(parts, count);
}

Pixmap GlRenderer::GrabScreen(int x, int y, int w, int h) {
    Pixmap out(w, h);
    if (!window_ || out.Empty()) return out;
    // A read-back may be the first to learn of a new size (before the
    // window's event about it is taken, or with none): the frames after it
    // are drawn whole all the same, or an unchanged one would be left out
    // and the window go on showing the picture at its old scale.
    if (UpdateViewport()) DrawableChanged();
    Execute();
    const int lx0 = std::max(x, 0);
    const int ly0 = std::max(y, 0);
    const int lx1 = std::min(x + w, kLogicalWidth);
    const int ly1 = std::min(y + h, kLogicalHeight);
    if (lx1 <= lx0 || ly1 <= ly0) return out;

    // Each logical pixel takes the target's pixel under its centre (on the
    // canvas, its own).
    const Letterbox& b = drawBox_;
    auto columnOf = [&](int lx) { return b.x + static_cast<int>((lx + 0.5) * b.w / kLogicalWidth); };
    auto rowOf = [&](int ly) { return b.y + static_cast<int>((ly + 0.5) * b.h / kLogicalHeight); };
    const int dx0 = columnOf(lx0);
    const int dx1 = columnOf(lx1 - 1) + 1;
    const int top = rowOf(ly0);
    const int bottom = rowOf(ly1 - 1) + 1;
    const int readW = dx1 - dx0;
    const int readH = bottom - top;
    std::vector<uint32_t> buffer(static_cast<std::size_t>(readW) * readH);
    if (!store_.Active() && !scaled_) glReadBuffer(GL_BACK);
    glReadPixels(dx0, targetH_ - bottom, readW, readH, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, buffer.data());
    for (int ly = ly0; ly < ly1; ++ly) {
        // OpenGL's rows run bottom-up.
        const int row = bottom - 1 - rowOf(ly);
        for (int lx = lx0; lx < lx1; ++lx) {
            const uint32_t p = buffer[static_cast<std::size_t>(row) * readW + (columnOf(lx) - dx0)];
            out.WritePixel(lx - x, ly - y, p | 0xFF000000u);
        }
    }
    return out;
}

}  // namespace platform
