/*
 * Holds a sprite's place, motion, animation and looks, and draws it. SetImage copies the picture's
 * size into the fields that the bounds tests use. The Setup methods turn milliseconds into ticks
 * and load counters, which the matching Manage methods run by Delta when the owner calls them.
 * Draw goes through DoDraw, which sets scale, rotation, alpha and tint, calls the normal or the
 * rounded pass and then resets the renderer, so the next thing drawn starts from neutral values.
 */
#include "graphics/TSprite.h"

#include <cmath>
#include <numbers>

#include "core/DrawingLayer.h"
#include "core/Globals.h"
#include "core/TGame.h"
#include "graphics/DrawHelpers.h"
#include "graphics/TColor.h"
#include "graphics/TGameImage.h"
#include "graphics/TSineCounter.h"
#include "graphics/TickLength.h"
#include "platform/Random.h"
#include "resources/StringHelpers.h"

namespace {

double Radians(float degrees) { return static_cast<double>(degrees) * std::numbers::pi / 180.0; }

}  // namespace

// Made up front because SetGlow and ManageGlow use the counter without testing it.
TSprite::TSprite() : GlowCounter(std::make_shared<TSineCounter>()) {}

TSprite::~TSprite() = default;

std::shared_ptr<TSprite> TSprite::Create(const std::shared_ptr<TGameImage>& picture, float px, float py) {
    auto sprite = std::make_shared<TSprite>();
    sprite->SetImage(picture);
    sprite->x = px;
    sprite->y = py;
    return sprite;
}

std::shared_ptr<TSprite> TSprite::CreateFromFile(const String& file, float px, float py, int centre,
                                                 int flags) {
    // Game is used here without a test, so it must exist before a sprite is loaded from a file.
    auto sprite = Create(TGameImage::Create(Game->ImagePath + file + u".png", flags, 1), px, py);
    if (centre != 0) {
        sprite->x = static_cast<float>(ScreenWidth / 2);
        sprite->y = static_cast<float>(ScreenHeight / 2);
    }
    return sprite;
}

// --- Frame animation ---

int TSprite::AnimBoundsCheckLower() {
    // Exactly 0 counts as the bound, since FrameToDraw takes a counter of 0 to mean that no
    // animation runs. That is also why 0.01 serves as the lowest resting value below.
    if (AnimCounter > 0.0f) return 0;
    if (PingPong == 1) {
        // Back inside by the overshoot plus one frame, now counting up.
        AnimCounter = FrameLength - AnimCounter;
        if (AnimCounter == 0.0f) AnimCounter = 0.01f;
        // Picks the flag that makes ManageAnim count up: 1 for direction 0, 0 for direction 1.
        AnimReverse = AnimCounterDir == 0 ? 1 : 0;
        return 1;
    }
    if (Loop == 1) {
        if (LoopCount > 0) {
            --LoopCount;
            if (LoopCount == 0) {
                Loop = 0;
                AnimCounter = 0.01f;
                return 1;
            }
        }
        // Adding the length instead of setting it keeps the overshoot: with length 60, -1.5
        // becomes 58.5.
        AnimCounter += static_cast<float>(AnimLength);
        if (AnimStoppedFunction) AnimStoppedFunction(*this);
        return 1;
    }
    AnimCounter = 0.01f;
    if (AnimStoppedFunction) AnimStoppedFunction(*this);
    return 1;
}

int TSprite::AnimBoundsCheckUpper() {
    const float length = static_cast<float>(AnimLength);
    if (AnimCounter < length) return 0;
    if (PingPong == 1) {
        // Mirrors the overshoot and steps one frame back, so the end frame is not shown twice as
        // long: length 60, FrameLength 10 and counter 62 give 48.
        AnimCounter = length - (AnimCounter - length) - FrameLength;
        AnimReverse = AnimCounterDir == 0 ? 0 : 1;
        return 1;
    }
    if (Loop == 1) {
        // With LoopCount 3 the third arrival turns Loop off and parks the counter. The hook is not
        // called on that tick, but on the next, through the branch for no loop.
        if (LoopCount > 0) {
            --LoopCount;
            if (LoopCount == 0) {
                Loop = 0;
                AnimCounter = length;
                return 1;
            }
        }
        AnimCounter -= length;
        if (AnimStoppedFunction) AnimStoppedFunction(*this);
        return 1;
    }
    // The parked counter reaches the bound again on each further ManageAnim, so the hook is called
    // every time and must bear being repeated.
    AnimCounter = length;
    if (AnimStoppedFunction) AnimStoppedFunction(*this);
    return 1;
}

int TSprite::GetAnimFrame() const {
    return ccCalcAnimFrame(AnimCounter, AnimLength, FramesTotal, AnimCounterDir);
}

int TSprite::ManageAnim() {
    if (FramesTotal <= 1) return 0;
    // With both flags 0 or 1, the counter runs down when they are equal and up when they differ.
    const bool down = (AnimCounterDir == 0 && AnimReverse == 0) || (AnimCounterDir == 1 && AnimReverse == 1);
    int bound = 0;
    if (down) {
        AnimCounter -= Delta;
        bound = AnimBoundsCheckLower();
    } else {
        AnimCounter += Delta;
        bound = AnimBoundsCheckUpper();
    }
    frame = GetAnimFrame();
    return bound;
}

int TSprite::RandomiseAnimPos() {
    // Starts at 0.01 because a counter of 0 would show the still ImageFrame.
    AnimCounter = static_cast<float>(platform::Rnd(0.01, static_cast<double>(AnimLength)));
    return 0;
}

int TSprite::SetupAnim(int frames, int milliseconds, int counterDir, int reverse, int randomStart,
                       int pingPong, int loop) {
    frame = 0;
    FramesTotal = frames;
    AnimLength = static_cast<int>(ccTicksFor(static_cast<float>(milliseconds)));
    AnimCounterDir = counterDir;
    AnimReverse = reverse;
    PingPong = pingPong;
    Loop = loop;
    // Ticks per frame, needed for the ping-pong turn: 60 ticks over 6 frames give 10. No frames
    // give 0 instead of a division by zero.
    FrameLength = frames != 0 ? static_cast<float>(AnimLength) / static_cast<float>(frames) : 0.0f;
    if (randomStart != 0) {
        RandomiseAnimPos();
    } else if (counterDir == 0) {
        // Without a random start the counter begins at the end it will run away from: at the
        // length when counting down, at or just above 0 when counting up.
        AnimCounter = reverse == 0 ? static_cast<float>(AnimLength) : 0.01f;
    } else {
        AnimCounter = reverse == 0 ? 0.0f : static_cast<float>(AnimLength);
    }
    return 0;
}

int TSprite::StopAnim() {
    // A counter of 0 makes drawing fall back to ImageFrame, and a total of 1 makes ManageAnim do
    // nothing.
    AnimCounter = 0.0f;
    FramesTotal = 1;
    return 0;
}

// --- Drawing ---

int TSprite::FrameToDraw() const {
    if (AnimCounter <= 0.0f) return ImageFrame;
    return ccCalcAnimFrame(AnimCounter, AnimLength, FramesTotal, AnimCounterDir);
}

const std::shared_ptr<TGameImage>& TSprite::PictureToDraw() const {
    return AlternativeImage ? AlternativeImage : image;
}

void TSprite::DrawPicture(const std::shared_ptr<TGameImage>& picture, int imageFrame, float px, float py) {
    if (picture && picture->image) ccRenderer().DrawImage(*picture->image, px, py, imageFrame);
}

int TSprite::DoDraw() {
    if (visible == 0) return 0;
    auto& gfx = ccRenderer();
    gfx.SetScale(BaseScaleX * ScaleX, BaseScaleY * ScaleY);
    gfx.SetRotation(Rotation);
    // With UseAlpha off, the renderer keeps the alpha its caller has set.
    if (UseAlpha == 1) gfx.SetAlpha(Alpha);
    if (Color) Color->ApplyNoAlpha();
    if (RoundCoords == 1) {
        DrawRounded();
    } else {
        DrawNormal();
    }
    gfx.SetScale(1.0f, 1.0f);
    gfx.SetRotation(0.0f);
    if (UseAlpha == 1) gfx.SetAlpha(1.0f);
    if (Color) gfx.SetColor(255, 255, 255);
    return 0;
}

int TSprite::Draw() {
    DoDraw();
    if (GlowMode > 0) DrawLight(Glow, 1.0f, 1.0f, 1.0f, nullptr);
    return 0;
}

int TSprite::DrawLight(float intensity, float red, float green, float blue,
                       const std::shared_ptr<TGameImage>& other) {
    if (visible == 0) return 0;
    auto& gfx = ccRenderer();
    gfx.SetBlend(blendLight);
    gfx.SetColor(static_cast<int>(255.0f * intensity * red), static_cast<int>(255.0f * intensity * green),
                 static_cast<int>(255.0f * intensity * blue));
    // Passed through the field because DoDraw takes no picture. It is cleared afterwards, or the
    // next normal Draw would show it too.
    AlternativeImage = other;
    DoDraw();
    AlternativeImage = nullptr;
    gfx.SetBlend(blendAlpha);
    gfx.SetColor(255, 255, 255);
    return 1;
}

int TSprite::DrawNormal() {
    const int shown = FrameToDraw();
    const std::shared_ptr<TGameImage>& picture = PictureToDraw();
    // The shadow comes first so that the picture covers it.
    DrawShadow(picture, shown, 0);
    float px = x, py = y;
    if (UseOffset == 1) {
        px += offx;
        py += offy;
    }
    DrawPicture(picture, shown, px, py);
    return 0;
}

int TSprite::DrawRounded() {
    const int shown = FrameToDraw();
    const std::shared_ptr<TGameImage>& picture = PictureToDraw();
    DrawShadow(picture, shown, 0);
    float px = x, py = y;
    if (UseOffset == 1) {
        px += offx;
        py += offy;
    }
    // The offset is added before rounding, so a fractional offset cannot put the picture between
    // pixels again.
    DrawPicture(picture, shown, static_cast<float>(ccRound(px)), static_cast<float>(ccRound(py)));
    return 0;
}

int TSprite::DrawShadow(const std::shared_ptr<TGameImage>& picture, int imageFrame, int scrolled) {
    if (Shadow == 0) return 0;
    auto& gfx = ccRenderer();
    int keptR = 255, keptG = 255, keptB = 255;
    // Without a Color of its own the sprite must get back the colour set before the shadow, such
    // as the tint from DrawLight.
    gfx.GetColor(keptR, keptG, keptB);
    gfx.SetColor(0, 0, 0);
    // The shadow fades with the sprite: ShadowAlpha 0.5 and Alpha 0.5 give 0.25.
    gfx.SetAlpha(ShadowAlpha * Alpha);
    float px = x + ShadowX, py = y + ShadowY;
    if (UseOffset == 1) {
        px += offx;
        py += offy;
    }
    if (scrolled != 0 && Game) {
        px -= Game->ScrollX;
        py -= Game->ScrollY;
    }
    DrawPicture(picture, imageFrame, px, py);
    if (Color) {
        Color->ApplyNoAlpha();
    } else {
        gfx.SetColor(keptR, keptG, keptB);
    }
    gfx.SetAlpha(Alpha);
    return 0;
}

// Here x and y are places in the scrolled world: x = 500 with ScrollX 200 is drawn at 300. Unlike
// DoDraw it does not look at visible, Color or RoundCoords, and its shadow is scrolled as well.
int TSprite::DrawWithOffset() {
    auto& gfx = ccRenderer();
    gfx.SetScale(BaseScaleX * ScaleX, BaseScaleY * ScaleY);
    gfx.SetRotation(Rotation);
    if (UseAlpha == 1) gfx.SetAlpha(Alpha);
    const int shown = FrameToDraw();
    const std::shared_ptr<TGameImage>& picture = PictureToDraw();
    DrawShadow(picture, shown, 1);
    float px = x, py = y;
    if (Game) {
        px -= Game->ScrollX;
        py -= Game->ScrollY;
    }
    if (UseOffset == 1) {
        px += offx;
        py += offy;
    }
    DrawPicture(picture, shown, px, py);
    gfx.SetScale(1.0f, 1.0f);
    gfx.SetRotation(0.0f);
    if (UseAlpha == 1) gfx.SetAlpha(1.0f);
    return 0;
}

// --- Placement and size ---

int TSprite::BoundsCheck() {
    // Keeps a mid-handled picture wholly on the screen: with w2 = 32 and a width of 800, x stays
    // within 32 to 768. Scale is not taken into account.
    const float right = static_cast<float>(ScreenWidth) - w2;
    const float bottom = static_cast<float>(ScreenHeight) - h2;
    if (x < w2) {
        x = w2;
    } else if (x > right) {
        x = right;
    }
    if (y < h2) {
        y = h2;
    } else if (y > bottom) {
        y = bottom;
    }
    return 0;
}

int TSprite::Centre() {
    // The handle belongs to the picture, so other sprites sharing it are shifted too.
    if (image) image->MidHandle(1);
    x = static_cast<float>(ScreenWidth / 2);
    y = static_cast<float>(ScreenHeight / 2);
    return 0;
}

int TSprite::CentreX(int vertical) {
    if (image) image->MidHandle(1);
    x = static_cast<float>(ScreenWidth / 2);
    y = static_cast<float>(vertical);
    return 0;
}

int TSprite::ClearRotation() {
    Rotation = 0.0f;
    return 0;
}

int TSprite::ClearScale() {
    ScaleX = ScaleY = 1.0f;
    return 0;
}

int TSprite::ClearTransformations() {
    ClearScale();
    ClearRotation();
    return 0;
}

int TSprite::GetSize() {
    // Without a picture the former sizes remain.
    if (!image) return 0;
    w = image->w;
    h = image->h;
    w2 = image->w2;
    h2 = image->h2;
    return 0;
}

float TSprite::Height() const { return static_cast<float>(h) * ScaleY; }
float TSprite::Width() const { return static_cast<float>(w) * ScaleX; }

int TSprite::OutOfBounds() const {
    const float right = static_cast<float>(ScreenWidth);
    const float bottom = static_cast<float>(ScreenHeight);
    // The reach depends on the handle. On a screen 800 wide, with w = 32 and w2 = 16, a
    // mid-handled sprite is out below -16 or above 816, another below -32 or above 800.
    if (image && image->midhandled != 0)
        return (x < -w2 || x > right + w2 || y < -h2 || y > bottom + h2) ? 1 : 0;
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    return (x < -fw || x > right || y < -fh || y > bottom) ? 1 : 0;
}

int TSprite::SetImage(const std::shared_ptr<TGameImage>& picture) {
    image = picture;
    GetSize();
    return 0;
}

int TSprite::SetName(const String& text) {
    name = ccUpper(text);
    return 0;
}

int TSprite::SetPosition(float px, float py) {
    x = px;
    y = py;
    return 0;
}

int TSprite::SetScaleXY(float scaleX, float scaleY) {
    ScaleX = scaleX;
    // A scaleY of 0 means the same as scaleX: (2, 0) scales both ways by 2.
    ScaleY = scaleY != 0.0f ? scaleY : scaleX;
    return 0;
}

int TSprite::SetShadow(int on, float offsetX, float offsetY, float alpha) {
    Shadow = on;
    ShadowX = offsetX;
    ShadowY = offsetY;
    ShadowAlpha = alpha;
    return 0;
}

int TSprite::StoreCentreCoords() {
    cx = x;
    cy = y;
    return 0;
}

int TSprite::StoreOriginalCoords() {
    ox = x;
    oy = y;
    return 0;
}

int TSprite::ScaleOriginalCoords() {
    // Needs StoreOriginalCoords first. It starts from the stored point, so repeated calls do not
    // add up: ox = 100 at 1.5 is 150 each time.
    x = ox * BaseScaleX;
    y = oy * BaseScaleY;
    return 0;
}

// --- Life ---

int TSprite::Init() { return 0; }

int TSprite::Kill() {
    if (!AttachedSprite) return 0;
    // Forgotten before it is killed, so sprites attached to each other in a
    // ring end instead of killing each other for ever.
    std::shared_ptr<TSprite> attached = std::move(AttachedSprite);
    AttachedSprite = nullptr;
    // With the flag off the attached sprite is only let go and lives on with its other owners.
    if (KillAttachedSprite == 1) attached->Kill();
    return 0;
}

// --- Motion ---

int TSprite::Move() {
    // The position moves before gravity changes the velocity. From rest, with ygravity 0.5 and
    // Delta 1, y advances by 0, then 0.5, then 1.
    x += dx * Delta;
    y += dy * Delta;
    if (xgravity != 0.0f) dx += xgravity * Delta;
    if (ygravity != 0.0f) dy += ygravity * Delta;
    return 0;
}

int TSprite::MoveOriginalCoords() {
    ox += dx * Delta;
    oy += dy * Delta;
    if (xgravity != 0.0f) dx += xgravity * Delta;
    if (ygravity != 0.0f) dy += ygravity * Delta;
    return 0;
}

int TSprite::MoveAttachedSprite() {
    if (!AttachedSprite) return 0;
    // Uses this sprite's velocity, not the attached one's. Under gravity call it before Move,
    // which changes dx and dy, or the two drift apart.
    AttachedSprite->x += dx * Delta;
    AttachedSprite->y += dy * Delta;
    return 0;
}

int TSprite::MoveDown() {
    y += yspeed * Delta;
    return BoundsCheck();
}

int TSprite::MoveUp() {
    y -= yspeed * Delta;
    return BoundsCheck();
}

int TSprite::MoveLeft() {
    x -= xspeed * Delta;
    return BoundsCheck();
}

int TSprite::MoveRight() {
    x += xspeed * Delta;
    return BoundsCheck();
}

int TSprite::MoveForward() {
    // Rotation 0 points up and 90 right: speed 5 at 90 degrees gives dx = 5 and dy near 0. Both
    // are set afresh on each call, so gravity does not build up here.
    dx = static_cast<float>(speed * std::sin(Radians(Rotation)));
    dy = static_cast<float>(-speed * std::cos(Radians(Rotation)));
    return Move();
}

int TSprite::Stop() {
    dx = dy = 0.0f;
    return 0;
}

// --- Glow, rotation and scale ---

int TSprite::ManageGlow() {
    if (GlowMode == 2) {
        if (Glow > 0.0f) {
            Glow -= GlowSpeed * Delta;
            if (Glow <= 0.0f) Glow = 0.0f;
        }
    } else if (GlowMode == 3) {
        GlowCounter->Manage();
        // Taking the sine without its sign gives two pulses per turn. GlowMin 0.2, range 0.6 and
        // ratio -0.5 give 0.5.
        Glow = GlowMin + GlowRange * std::fabs(GlowCounter->ratio);
    }
    return 0;
}

int TSprite::SetGlow(int mode, float glow, float glowSpeed, float low, float high) {
    GlowMode = mode;
    Glow = glow;
    GlowSpeed = glowSpeed;
    GlowMin = low;
    GlowMax = high;
    GlowRange = high - low;
    // In mode 3 glowSpeed is the counter's step in degrees; in mode 2 it is the brightness lost
    // per unit of Delta.
    if (mode == 3) GlowCounter->Init(0.0f, 360.0f, glowSpeed, 0);
    return 0;
}

int TSprite::ManageRotation() {
    if (RotationLoop == 0) {
        if (RotationCounter > 0.0f) {
            RotationCounter -= Delta;
            Rotation += RotationSpeed * Delta;
        }
        return 0;
    }
    Rotation += RotationSpeed * Delta;
    // One correction of 360 is enough while a step stays below a full turn: 350 plus 15 becomes 5.
    if (Rotation >= 360.0f) {
        Rotation -= 360.0f;
    } else if (Rotation < 0.0f) {
        Rotation += 360.0f;
    }
    return 0;
}

int TSprite::SetupRotation(float rotationSpeed, int milliseconds, int loop, int randomStart) {
    RotationSpeed = rotationSpeed;
    if (loop == 0) {
        RotationLength = static_cast<int>(ccTicksFor(static_cast<float>(milliseconds)));
        RotationCounter = static_cast<float>(RotationLength);
    } else {
        RotationLoop = 1;
        if (randomStart != 0) Rotation = static_cast<float>(platform::Rnd(0.0, 360.0));
    }
    return 0;
}

int TSprite::ManageScale() {
    // Whole steps are taken while ticks remain: a speed of 0.02 over 50 ticks at Delta 1 adds 1 to
    // the scale the sprite had at the start.
    if (ScaleCounter > 0.0f) {
        ScaleCounter -= Delta;
        ScaleX += ScaleXSpeed * Delta;
        ScaleY += ScaleYSpeed * Delta;
    }
    return 0;
}

int TSprite::SetupScale(float xSpeed, float ySpeed, int milliseconds) {
    ScaleXSpeed = xSpeed;
    ScaleYSpeed = ySpeed;
    ScaleLength = static_cast<int>(ccTicksFor(static_cast<float>(milliseconds)));
    ScaleCounter = static_cast<float>(ScaleLength);
    return 0;
}
