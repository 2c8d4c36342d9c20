/*
 * Loads an image button and polls it once per tick. Load fetches pictures and sounds and ends in
 * Init, which takes the size and clears the click state. Manage tests the pointer, the repeater
 * and the OK keys and sends each press through Click, which alone decides whether it counts.
 * MouseClickCounter links the parts: Click starts it, Manage runs it down, and while it is above
 * zero it holds back hover, glow and, unless ClickWhenDown is set, further clicks.
 */
#include "widgets/TButton.h"

#include "audio/AudioHelpers.h"
#include "audio/TChannelArray.h"
#include "audio/TGameSound.h"
#include "core/DrawingLayer.h"
#include "core/Globals.h"
#include "core/Input.h"
#include "core/TGame.h"
#include "core/TMousePointer.h"
#include "core/TMouseRepeat.h"
#include "graphics/DrawHelpers.h"
#include "graphics/TGameImage.h"
#include "platform/Audio.h"
#include "widgets/TLabel.h"

const String TButton::Ext = u".png";
const String TButton::SoundExt = u".wav";

namespace {

// Default image flags of the drawing layer.
constexpr int kDefaultFlags = -1;

// The handle is moved to the top-left corner, which matches the hover area in Manage, measured
// from x and y to the right and down.
std::shared_ptr<TGameImage> LoadPicture(const String& path, int cellWidth, int cellHeight, int frames) {
    auto picture = frames > 1 ? TGameImage::CreateAuto(path, cellWidth, cellHeight, 0, frames, kDefaultFlags, 0)
                              : TGameImage::Create(path, kDefaultFlags, 0);
    picture->MidHandle(0);
    return picture;
}

// An empty name gives null, which Load takes as a sign to keep the present sound.
std::shared_ptr<TGameSound> LoadSound(const String& name) {
    return name.empty() ? nullptr : TGameSound::Create(Game->SoundPath + name + TButton::SoundExt, 0);
}

// Prefers the game's channel pool; without one the sound plays in the button's own channel, passed
// by reference.
void PlayThrough(const std::shared_ptr<TGameSound>& sound, std::shared_ptr<platform::Channel>& own) {
    if (!sound) return;
    if (Game->Channels) {
        Game->Channels->PlayGameSound(sound, nullptr, 1.0f, 0.0f);
    } else {
        sound->PlayInChannel(own, 0.0f);
    }
}

}  // namespace

TButton::TButton() = default;
TButton::~TButton() = default;

std::shared_ptr<TButton> TButton::CreateSpecial(const String& image, const String& imageMouseOver,
                                                const String& soundMouseOver, const String& soundClick) {
    auto button = std::make_shared<TButton>();
    button->Load(image, imageMouseOver, soundMouseOver, soundClick, 0, 0, 1);
    return button;
}

// --- Loading ---

String TButton::GetPath() const { return UseMenuPath != 0 ? Game->MenuPath : Game->ImagePath; }

int TButton::Load(const String& picture, const String& pictureMouseOver, const String& soundMouseOver,
                  const String& soundClick, int cellWidth, int cellHeight, int frames) {
    SetName(picture);
    if (!Game->Channels) {
        ChannelMouseOver = vqFreshChannel();
        ChannelClick = vqFreshChannel();
    }
    LoadImages(picture, pictureMouseOver, cellWidth, cellHeight, frames);
    if (auto sound = LoadSound(soundMouseOver)) SoundMouseOver = sound;
    if (auto sound = LoadSound(soundClick)) SoundClick = sound;
    return Init();
}

int TButton::LoadImages(const String& picture, const String& pictureMouseOver, int cellWidth, int cellHeight,
                        int frames) {
    // UseMenuPath has to be set before loading, as the folder is read here.
    const String folder = GetPath();
    image = LoadPicture(folder + picture + Ext, cellWidth, cellHeight, frames);
    if (!pictureMouseOver.empty()) ImageMouseOver = LoadPicture(folder + pictureMouseOver + Ext, cellWidth, cellHeight, frames);
    return 0;
}

int TButton::LoadDisabled(const String& picture) {
    ImageDisabled = LoadPicture(GetPath() + picture + Ext, 0, 0, 1);
    return 0;
}

int TButton::LoadMouseClick(const String& picture, int milliseconds) {
    ImageMouseClick = LoadPicture(GetPath() + picture + Ext, 0, 0, 1);
    // Held in ticks, like the counter that Click sets from it.
    MouseClickDuration = Game->CalcAnimLength(milliseconds);
    return 0;
}

int TButton::Init() {
    TSprite::Init();
    GetSize();
    return ClearClick();
}

// Also brings up a button held by StayDown, whose counter Manage does not run down.
int TButton::ClearClick() {
    Clicked = 0;
    MouseClickCounter = 0.0f;
    MouseOver = 0;
    Glow = 0.0f;
    return 0;
}

int TButton::Precache() {
    for (const auto* picture : {&image, &ImageMouseOver, &ImageDisabled, &ImageMouseClick}) {
        if (*picture) (*picture)->Precache();
    }
    return 0;
}

int TButton::Kill() {
    // The test for a null Game lets Kill run without a game object; the button's own channels are
    // stopped then too.
    if (!Game || !Game->Channels) {
        for (auto* channel : {&ChannelMouseOver, &ChannelClick}) {
            if (*channel) (*channel)->Stop();
        }
    }
    ChannelMouseOver.reset();
    ChannelClick.reset();
    Caption.reset();
    MouseRepeat.reset();
    return 0;
}

// --- Per tick ---

int TButton::Manage() {
    // With ClickDisabled at its default of 1, a button with Disabled 1 still takes hover and
    // clicks; Disabled 2 blocks both.
    const bool enabled = Active != 0 && (Disabled == 0 || (Disabled == 1 && ClickDisabled == 1));
    bool shrink = !enabled;
    if (!enabled) {
        MouseOver = 0;
        Clicked = 0;
        if (FixedGlowOnMO == 1) ManageGlow();
    } else {
        ManageAnim();
        if (GlowMode > 0) ManageGlow();
        // The hover area is the normal picture's size at the offset place:
        // hover growth only draws larger.
        const float left = x + offx, top = y + offy;
        const float mx = static_cast<float>(Game->Mouse->x), my = static_cast<float>(Game->Mouse->y);
        // Left and top edges belong to the area, right and bottom do not: 100 pixels from 50 cover
        // 50 up to, but not including, 150.
        bool over = left <= mx && mx < left + static_cast<float>(w) && top <= my && my < top + static_cast<float>(h);
        if (over && MouseOverUserFunction && MouseOverUserFunction() != 0) over = false;
        if (!over) {
            MouseOver = 0;
            Clicked = 0;
            shrink = true;
        } else {
            // The hover sound plays only on entry, when MouseOver goes from 0 to 1, and not while
            // the pressed picture is showing.
            if (MouseClickCounter == 0.0f) {
                if (MouseOver == 0 && NoSound == 0) PlayMouseOver();
                MouseOver = 1;
            }
            FixedGlowOnMOActivate();
            const int repeat = MouseRepeat ? MouseRepeat->GetButton() : 0;
            // Reading the tick's presses takes them, so no widget managed
            // after this one sees the same click.
            const int hit = repeat == 0 ? Game->Mouse->GetMh(1) : 0;
            if (repeat != 0 || hit != 0) {
                // A repeater result of 2 asks for the second click sound; other nonzero results
                // use the first.
                Click(repeat == 2 ? 1 : 0);
            } else {
                Clicked = 0;
            }
            if (ScaleOnMOMax > 1.0f) {
                // With a limit of 1.1, speed 0.03 and Delta 1 the scale goes 1.03, 1.06, 1.09 and
                // then stops at 1.1.
                ScaleOnMO += ScaleOnMOUpSpeed * Delta;
                if (ScaleOnMO > ScaleOnMOMax) ScaleOnMO = ScaleOnMOMax;
            }
        }
        // Has to follow the pointer test, which sets Clicked to 0 when the pointer is elsewhere
        // and would wipe out a click from the keyboard.
        if (OKButton != 0) {
            bool pressed = KeyHit(13) != 0;
            // Space's hit is taken even where it does not count.
            if (!pressed) pressed = KeyHit(32) != 0 && OKButtonUseSpace != 0;
            if (pressed) SimulateClick();
        }
    }
    if (shrink) ManageScaleOnMO();
    if (MouseClickCounter > 0.0f && StayDown == 0) {
        MouseClickCounter -= Delta;
        // Must end at exactly zero, because Click and the hover code compare the counter with
        // 0.0f.
        if (MouseClickCounter < 0.0f) MouseClickCounter = 0.0f;
    }
    return 0;
}

// NoSound is 0 afterwards, whatever it was before the call.
int TButton::ManageNoSound() {
    NoSound = 1;
    Manage();
    NoSound = 0;
    return 0;
}

int TButton::ManageScaleOnMO() {
    if (ScaleOnMO > 1.0f) {
        ScaleOnMO -= ScaleOnMODownSpeed * Delta;
        if (ScaleOnMO < 1.0f) ScaleOnMO = 1.0f;
    }
    return 0;
}

int TButton::Click(int useSecondSound) {
    if (!(MouseClickCounter == 0.0f || (ClickWhenDown == 1 && MouseClickCounter > 0.0f))) return 0;
    // The sound is left out while Clicked is still set from an earlier tick, so an unbroken run of
    // clicks sounds once.
    if (Clicked == 0 && NoSound == 0) {
        if (useSecondSound != 0 && SoundClick2) {
            PlayClick2();
        } else {
            PlayClick();
        }
    }
    Clicked = 1;
    // Without a pressed picture the counter stays at zero, and the next press is accepted straight
    // away.
    if (ImageMouseClick) MouseClickCounter = MouseClickDuration;
    return 1;
}

int TButton::SimulateClick() {
    // Comes before Click, which may start the counter and so keep the glow from being set.
    FixedGlowOnMOActivate();
    if (Click(0) != 0) MouseOver = 1;
    return 0;
}

int TButton::FixedGlowOnMOActivate() {
    if (FixedGlowOnMO == 1 && MouseClickCounter == 0.0f) SetGlow(2, GlowMax, GlowSpeed, 0.0f, GlowMax);
    return 0;
}

// --- Set-up ---

int TButton::SetFixedGlowOnMO(float glowMax, float glowSpeed, int keepMouseOverPicture) {
    FixedGlowOnMO = 1;
    FixedGlowOnMOUseMO = keepMouseOverPicture;
    GlowMax = glowMax;
    GlowSpeed = glowSpeed;
    return 0;
}

// A nonzero onMouseOver lets Draw keep the glow on the hover picture as well.
int TButton::SetAutoGlow(float low, float high, float glowSpeed, int onMouseOver) {
    SetGlow(3, high, glowSpeed, low, high);
    AutoGlowOnMO = onMouseOver;
    return 0;
}

int TButton::SetupCaption(const String& text, std::shared_ptr<platform::ImageFont> imageFont,
                          std::shared_ptr<TColor> color, std::shared_ptr<TShadow> shadow,
                          std::shared_ptr<TBitmapFont> bitmapFont, std::shared_ptr<TColor> inverseColor) {
    // The caption gets absolute coordinates from the button's present place and size, so load the
    // pictures first.
    Caption = TLabel::CreateSpecial(text, x + w2, y + h2, 1, 0, 0);
    Caption->CentreVertically = 1;
    Caption->Init(std::move(imageFont), std::move(color), std::move(shadow), 0, std::move(bitmapFont),
                  std::move(inverseColor), String());
    return 0;
}

int TButton::SetupCaptionDown(std::shared_ptr<TColor> color, float scale, float offsetX, float offsetY) {
    CaptionDownColor = std::move(color);
    CaptionDownScale = scale;
    CaptionDownOffsetX = offsetX;
    CaptionDownOffsetY = offsetY;
    return 0;
}

int TButton::SetupMouseRepeat(int initialDelay, int repeatDelay) {
    MouseRepeat = TMouseRepeat::Create(initialDelay, repeatDelay);
    return 0;
}

// A limit of 1 or less means no growth.
int TButton::SetupScaleOnMO(float growthLimit, float upSpeed, float downSpeed) {
    ScaleOnMOMax = growthLimit;
    ScaleOnMOUpSpeed = upSpeed;
    ScaleOnMODownSpeed = downSpeed;
    return 0;
}

// --- Placing ---

int TButton::CentreX(int py) { return MoveTo(static_cast<float>((ScreenWidth - w) / 2), static_cast<float>(py)); }

// Goes through MoveBy so that the caption travels along; writing x and y directly would leave it
// behind.
int TButton::MoveTo(float px, float py) { return MoveBy(px - x, py - y); }

int TButton::MoveBy(float dx, float dy) {
    x += dx;
    y += dy;
    if (Caption) {
        Caption->X += dx;
        Caption->Y += dy;
    }
    return 0;
}

// --- Sounds ---

int TButton::PlayClick() {
    PlayThrough(SoundClick, ChannelClick);
    return 0;
}

// Shares the click channel with PlayClick when there is no pool.
int TButton::PlayClick2() {
    PlayThrough(SoundClick2, ChannelClick);
    return 0;
}

int TButton::PlayMouseOver() {
    PlayThrough(SoundMouseOver, ChannelMouseOver);
    return 0;
}
