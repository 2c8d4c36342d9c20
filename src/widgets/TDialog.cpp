/*
 * Lays out, runs and draws a panel with its labels, menu and pictures, and carries it through its
 * opening and closing. Layout goes from CalcAll through size, position and labels, and has to be
 * done before CalcOffset, which measures a slide from x, y, w and h. Each tick ManageTransitions
 * advances the animations and refreshes OffsetX and OffsetY; Draw adds these to the resting
 * coordinates, which a slide leaves unchanged. While an out transition runs, Close holds its
 * result back, and Finalise publishes it in CloseResult at the end, where subclasses look for it.
 */
#include "widgets/TDialog.h"

#include <cmath>

#include "audio/TChannelArray.h"
#include "audio/TGameChannel.h"
#include "audio/TGameSound.h"
#include "core/DrawingLayer.h"
#include "core/Globals.h"
#include "core/Input.h"
#include "core/TGame.h"
#include "graphics/DrawHelpers.h"
#include "graphics/Globals.h"
#include "graphics/TAnimation.h"
#include "graphics/TColor.h"
#include "graphics/TGameImage.h"
#include "graphics/TShadow.h"
#include "graphics/TSprite.h"
#include "platform/Audio.h"
#include "platform/Image.h"
#include "platform/Random.h"
#include "widgets/TLabel.h"
#include "widgets/TMenu.h"

namespace {

// A null sound or a game without a channel pool means silence, so callers need not test either.
void PlayOnPool(const std::shared_ptr<TGameSound>& sound) {
    if (sound && Game->Channels) Game->Channels->PlayGameSound(sound, nullptr, 1.0f, 0.0f);
}

// The labels are drawn on whole pixels except along the axis a slide moves.
void SetRounding(TLabel& label, int slide, int transitioning) {
    if (slide <= 0) {
        label.RoundCoords = 1;
        label.RoundXCoord = 0;
        label.RoundYCoord = 0;
        return;
    }
    label.RoundCoords = 0;
    // Slides 1 and 3 move vertically, 2 and 4 horizontally. On the moving axis rounding waits
    // until the transition is over, so the label glides by fractions of a pixel: slide 1 gives X 1
    // and Y 0 while moving, then 1 and 1 at rest.
    const int still = transitioning == 0 ? 1 : 0;
    if (slide == 1 || slide == 3) {
        label.RoundXCoord = 1;
        label.RoundYCoord = still;
    } else if (slide == 2 || slide == 4) {
        label.RoundXCoord = still;
        label.RoundYCoord = 1;
    } else {
        label.RoundXCoord = 0;
        label.RoundYCoord = 0;
    }
}

void DrawPicture(const std::shared_ptr<TGameImage>& picture, int px, int py, float scale, float angle,
                 const std::shared_ptr<TShadow>& shadow, float alpha, float offsetX, float offsetY) {
    if (!picture || !picture->image) return;
    auto& gfx = ccRenderer();
    gfx.SetScale(scale, scale);
    gfx.SetRotation(angle);
    if (shadow) {
        // The shadow object is used again next frame, so its alpha is scaled for this draw only:
        // 0.4 at a dialog alpha of 0.5 draws at 0.2, then 0.4 goes back. Without that it would
        // shrink with every frame of a fade.
        const float keptAlpha = shadow->Alpha;
        shadow->Alpha *= alpha;
        shadow->Apply();
        gfx.DrawImage(*picture->image, static_cast<float>(px) + shadow->X + offsetX,
                      static_cast<float>(py) + shadow->Y + offsetY, 0);
        TShadow::Restore();
        shadow->Alpha = keptAlpha;
    }
    gfx.SetAlpha(alpha);
    gfx.DrawImage(*picture->image, static_cast<float>(px) + offsetX, static_cast<float>(py) + offsetY, 0);
    gfx.SetScale(1.0f, 1.0f);
    gfx.SetRotation(0.0f);
}

}  // namespace

TDialog::TDialog() = default;
TDialog::~TDialog() = default;

int TDialog::Init(const String& caption, std::shared_ptr<platform::Image> background, int width, int height, int px,
                  int py) {
    Caption = TLabel::CreateSpecial(caption, 0.0f, 0.0f, 1, 0, 0);
    Background = std::move(background);
    DialogColor = TColor::Create(150, 150, 150, 1.0f);
    w = width;
    FixedWidth = width != 0 ? 1 : 0;
    h = height;
    x = px;
    y = py;
    return 0;
}

int TDialog::Start() {
    CalcAll();
    MenuPosition();
    // Starting an open dialog again must not save the 1 that its first
    // start wrote, or closing it would leave Escape ignored for good.
    if (Active == 0) OldIgnoreEscapeKey = Game->IgnoreEscapeKey;
    Game->IgnoreEscapeKey = 1;
    Active = 1;
    if (Slide == 5) Slide = platform::Rand(1, 4);
    return CalcOffset();
}

int TDialog::SetupCaption(std::shared_ptr<platform::ImageFont> imageFont, std::shared_ptr<TColor> color,
                          std::shared_ptr<TShadow> shadow, std::shared_ptr<TBitmapFont> bitmapFont) {
    Caption->Init(std::move(imageFont), std::move(color), std::move(shadow), 0, std::move(bitmapFont), nullptr,
                  String());
    CalcAll();
    return MenuPosition();
}

int TDialog::SetupTextHeader(const String& text, std::shared_ptr<platform::ImageFont> imageFont,
                             std::shared_ptr<TColor> color, std::shared_ptr<TShadow> shadow,
                             std::shared_ptr<TBitmapFont> bitmapFont, int px, int py, int centreVertically) {
    TextHeader = TLabel::CreateSpecial(text, static_cast<float>(px), static_cast<float>(py), 1, 0, centreVertically);
    TextHeader->Init(std::move(imageFont), std::move(color), std::move(shadow), 0, std::move(bitmapFont), nullptr,
                     String());
    return 0;
}

int TDialog::SetSlide(int side, int sine) {
    Slide = side;
    SlideSine = sine;
    if (Slide == 5) Slide = platform::Rand(1, 4);
    if (Slide > 0) {
        Caption->RoundCoords = 0;
        if (TextHeader) TextHeader->RoundCoords = 0;
    }
    return 0;
}

// The in transition begins here, not in Start; the out transition is only prepared and waits for
// Close. A duration of 0 or less creates no animation.
int TDialog::SetTransitions(int inMs, int outMs, float dim, int fade, int side, int sine) {
    SetSlide(side, sine);
    if (inMs > 0) {
        TransitionIn = TAnimation::Create(inMs, 0, 0, 0, 0);
        TransitionIn->Start();
        Transitioning = 1;
        // The offset is set at once, so a frame drawn before the next tick shows the panel at the
        // start of its slide instead of in place.
        CalcOffset();
        PlayOnPool(SlideInSound);
    }
    if (outMs > 0) TransitionOut = TAnimation::Create(outMs, 0, 0, 0, 0);
    DimBackground = dim;
    FadeDialog = fade;
    return 0;
}

// --- Layout ---

int TDialog::CalcAll() {
    CalcSize();
    return SetLabelsXY();
}

int TDialog::CalcSize() {
    Caption->CalcWidth();
    Caption->CalcHeight();
    if (Background) {
        // With the handle at the top left corner, x and y are the picture's corner, as the layout
        // assumes. The picture's size also replaces a width and height given to Init.
        Background->SetHandle(0.0f, 0.0f);
        w = Background->Width();
        h = Background->Height();
    } else if (FixedWidth == 0) {
        w = static_cast<int>(Caption->W + static_cast<float>(2 * Border));
    }
    // An explicit WordWrapWidth limits the caption by itself; with 0 the limit is the panel's
    // inside. For w 300 and Border 20 a caption wider than 260 wraps at 260. Wrapping changes the
    // line count, so the height is measured again for the layout that follows.
    if (FixedWidth == 1) {
        bool wrap = false;
        if (WordWrapWidth > 0 && Caption->W > static_cast<float>(WordWrapWidth)) {
            Caption->WordWrap = WordWrapWidth;
            wrap = true;
        } else if (WordWrapWidth == 0 && Caption->W + static_cast<float>(2 * Border) > static_cast<float>(w)) {
            Caption->WordWrap = w - 2 * Border;
            wrap = true;
        }
        if (wrap) {
            Caption->PreCalcWordWrap();
            Caption->CalcHeight();
        }
    }
    return CalcXY();
}

int TDialog::CalcXY() {
    // Centre is 1 by default, so the position given to Init counts only after the owner clears it.
    // On a screen 1024 wide a panel of 300 gets x 362.
    if (Centre == 1) {
        x = (ScreenWidth - w) / 2;
        y = (ScreenHeight - h) / 2;
    }
    return 0;
}

int TDialog::CalcOffset() {
    OffsetX = OffsetY = 0.0f;
    if (Transitioning <= 0 || Slide <= 0) return 0;
    // r is the share of the way out: 0 in place, 1 just past the screen edge plus SlideExtra. For
    // slide 1 with y 200, h 150 and no extra, r 1 gives -350, which puts the panel's bottom at 0;
    // r 0.5 gives -175.
    float r = 0.0f;
    if (Transitioning == 1 && TransitionIn) {
        r = SlideSine == 1 ? 1.0f - TransitionIn->GetRatioInvSine() : TransitionIn->GetRatio();
    } else if (Transitioning == 2 && TransitionOut) {
        r = SlideSine == 1 ? 1.0f - TransitionOut->GetRatioSine() : TransitionOut->GetRatioInv();
    }
    switch (Slide) {
        case 1: OffsetY = r * -static_cast<float>(y + h + SlideExtra); break;
        case 2: OffsetX = r * static_cast<float>(ScreenWidth - x + SlideExtra); break;
        case 3: OffsetY = r * static_cast<float>(ScreenHeight - y + SlideExtra); break;
        case 4: OffsetX = r * -static_cast<float>(x + w + SlideExtra); break;
        default: break;
    }
    return 0;
}

int TDialog::CaptionGetCentredX() { return x + w / 2; }

int TDialog::HeaderLoad(const String& image, float px, float py) {
    Header = TSprite::Create(TGameImage::Create(Game->ImagePath + image + Ext, -1, 1), px, py);
    return 0;
}

int TDialog::SetLabelsXY() {
    // Both values 0 mean automatic placing, so a fixed place of exactly 0, 0 can't be asked for,
    // though 0, 1 can. Fixed values are screen coordinates, not relative to the panel;
    // CaptionOffsetX and CaptionOffsetY are added either way.
    if (CaptionOX == 0 && CaptionOY == 0) {
        Caption->X = static_cast<float>(CaptionGetCentredX());
        if (Caption->WordWrap > 0 || CaptionCentreVert == 1) {
            Caption->Y = static_cast<float>(y + h / 2) - Caption->H / 2.0f * Caption->Scale;
        } else {
            Caption->Y = static_cast<float>(y + Border);
        }
    } else {
        Caption->X = static_cast<float>(CaptionOX);
        Caption->Y = static_cast<float>(CaptionOY);
    }
    Caption->X += static_cast<float>(CaptionOffsetX);
    Caption->Y += static_cast<float>(CaptionOffsetY);
    return 0;
}

int TDialog::MenuPosition() {
    // Nothing is placed here: the menu is only managed once at the current offset. TDialogOK and
    // TDialogTextInput override this to run the layout and PlaceMenu.
    if (Menu) Menu->ManageNoSound(OffsetX, OffsetY);
    return 0;
}

int TDialog::MenuGetCentredX() { return x + (w - Menu->CalcWidth()) / 2; }

int TDialog::PlaceMenu() {
    if (!Menu) return 0;
    if (MenuOX == 0 && MenuOY == 0) {
        Menu->SetX(static_cast<float>(MenuGetCentredX()));
        Menu->SetY(static_cast<float>(y + h - Menu->CalcHeight() - Border));
    } else {
        Menu->SetX(static_cast<float>(MenuOX));
        Menu->SetY(static_cast<float>(MenuOY));
    }
    return Menu->ManageNoSound(OffsetX, OffsetY);
}

int TDialog::CaptionOverMenuHeight(int gap) {
    const float menuHeight = Menu ? static_cast<float>(Menu->CalcHeight()) : 0.0f;
    return static_cast<int>(Caption->CalcHeight() + static_cast<float>(gap + 2 * Border) + menuHeight);
}

// --- Per tick ---

int TDialog::Manage() { return ManageCore(); }

int TDialog::ManageCore() {
    if (Active == 0) return 0;
    if (ManageTransitions() == 1) return 1;
    if (Disabled == 1 || Transitioning == 2) {
        if (Menu) Menu->ManageFixedGlowOnly();
    } else if (Transitioning == 0 && Menu) {
        Menu->Manage(0.0f, 0.0f);
    }
    return 1;
}

int TDialog::ManageTransitions() {
    if (TransitionIn && TransitionIn->Manage() == 1) {
        Transitioning = 0;
        // Draw writes the widgets' alphas only while Alpha differs from 1, so the value of the
        // last faded frame would stay without this.
        if (FadeDialog == 1) SetAlphas(1.0f);
        if (ActivateSound && Game->Channels)
            FadeChannel = Game->Channels->PlayGameSound(ActivateSound, nullptr, 1.0f, 0.0f);
        ccFlushAll();
    }
    if (TransitionOut) {
        if (TransitionOut->Manage() == 1) {
            if (FadeDialog == 1) SetAlphas(0.0f);
            Transitioning = 0;
            ccFlushAll();
            // Finalise has to run before the 1 is returned, since subclasses read CloseResult on
            // this same tick.
            Finalise();
            if (FadeChannel) {
                FadeChannel->OriginalVolume = 0.0f;
                if (FadeChannel->Channel) FadeChannel->Channel->SetVolume(0.0f);
            }
            return 1;
        }
        if (Transitioning == 2 && FadeChannel) {
            // OriginalVolume holds the fade without the SoundVolume setting, which is multiplied
            // in for the channel: at SoundVolume 80 and a ratio of 0.5 the channel gets 0.4.
            FadeChannel->OriginalVolume = TransitionOut->GetRatio();
            if (FadeChannel->Channel)
                FadeChannel->Channel->SetVolume(static_cast<float>(Game->SoundVolume) / 100.0f *
                                                FadeChannel->OriginalVolume);
        }
    }
    SetRounding(*Caption, Slide, Transitioning);
    if (TextHeader) SetRounding(*TextHeader, Slide, Transitioning);
    return CalcOffset();
}

int TDialog::Close(int result) {
    // The result waits in CloseResultTemp because a CloseResult other than 0 makes subclasses
    // report it at once, before the panel has left.
    CloseResultTemp = result;
    if (!TransitionOut) {
        Finalise();
        return result;
    }
    TransitionOut->Start();
    Transitioning = 2;
    PlayOnPool(SlideOutSound);
    return 0;
}

int TDialog::Finalise() {
    // From the next tick on, Active 0 makes Manage return 0, which is why a result is reported on
    // one tick only.
    Active = 0;
    if (ReenableEscapeKey == 1) Game->IgnoreEscapeKey = OldIgnoreEscapeKey;
    CloseResult = CloseResultTemp;
    return 0;
}

// --- Per frame ---

int TDialog::Draw() {
    if (Active == 0) return 0;
    auto& gfx = ccRenderer();
    Alpha = 1.0f;
    float dim = DimBackground;
    if (Transitioning == 1 && TransitionIn) {
        if (FadeDialog == 1) Alpha = TransitionIn->GetRatioInv();
        if (DimBackground != 0.0f) dim = TransitionIn->GetRatioInv() * DimBackground;
    } else if (Transitioning == 2 && TransitionOut) {
        if (FadeDialog == 1) Alpha = TransitionOut->GetRatio();
        if (DimBackground != 0.0f) dim = TransitionOut->GetRatio() * DimBackground;
    }
    if (dim > 0.0f) ccDimScreen(dim);
    gfx.SetAlpha(Alpha);
    if (Alpha != 1.0f) SetAlphas(Alpha);

    const float left = static_cast<float>(x) + OffsetX, top = static_cast<float>(y) + OffsetY;
    if (Background) {
        ccDrawImage(*Background, left, top, Shadow);
    } else {
        DialogColor->Apply();
        ccDrawRect(left, top, static_cast<float>(w), static_cast<float>(h), Shadow);
        TColor::Restore();
        gfx.SetAlpha(Alpha);
    }
    DoDrawHighlight(Alpha);

    if (Header) {
        if (Slide != 0) {
            Header->UseOffset = 1;
            Header->offx = OffsetX;
            Header->offy = OffsetY;
        } else {
            Header->UseOffset = 0;
        }
        Header->Draw();
    }
    if (TextHeader) TextHeader->Draw(OffsetX, OffsetY, 1);
    Caption->Draw(OffsetX, OffsetY, 1);
    ccTextAlpha = 1.0f;
    if (Menu && MenuShow == 1) Menu->Draw(OffsetX, OffsetY);
    DrawPicture(Picture, PictureX, PictureY, PictureScale, PictureAngle, PictureShadow, Alpha, OffsetX, OffsetY);
    DrawPicture(Picture2, Picture2X, Picture2Y, Picture2Scale, Picture2Angle, Picture2Shadow, Alpha, OffsetX,
                OffsetY);
    gfx.SetAlpha(1.0f);
    return 1;
}

// These values stay in the widgets until the next call. The panel and the pictures are not among
// them; Draw gives those Alpha directly.
int TDialog::SetAlphas(float alpha) {
    if (Header) Header->Alpha = alpha;
    if (Menu) Menu->SetAlpha(alpha);
    Caption->Alpha = alpha;
    if (TextHeader) TextHeader->Alpha = alpha;
    return 0;
}

int TDialog::SetWordWrap(int width) {
    // Takes effect at the next CalcSize. FixedWidth 1 also stops that method from deriving w from
    // the caption, so w must come from Init or Background.
    FixedWidth = 1;
    WordWrapWidth = width;
    return 0;
}

int TDialog::DoDrawHighlight(float alpha) {
    if (DrawHighlight != 1) return 0;
    auto& gfx = ccRenderer();
    gfx.SetColor(255, 255, 255);
    gfx.SetAlpha(0.5f * alpha);
    const float left = static_cast<float>(x) + OffsetX, top = static_cast<float>(y) + OffsetY;
    gfx.DrawLine(left, top, left + static_cast<float>(w - 1), top, false);
    gfx.DrawLine(left, top, left, top + static_cast<float>(h - 1), false);
    gfx.SetAlpha(alpha);
    return 0;
}

int TDialog::Kill() {
    if (Caption) Caption->Kill();
    // Active is not cleared, and Draw needs DialogColor once Background is gone, so a killed
    // dialog must not be drawn while still Active.
    Background.reset();
    Shadow.reset();
    DialogColor.reset();
    if (Menu) {
        Menu->Kill();
        Menu.reset();
    }
    Picture.reset();
    Picture2.reset();
    ActivateSound.reset();
    SlideInSound.reset();
    SlideOutSound.reset();
    return 0;
}
