// Drawing of the image button: the picture for its state, its shadow and
// glow pass, hover growth about the picture's centre, and the caption.
#include "core/DrawingLayer.h"
#include "core/Globals.h"
#include "graphics/TGameImage.h"
#include "widgets/TButton.h"
#include "widgets/TLabel.h"

namespace {

// The state picked for one frame. It selects the picture and the caption's colours alike, so the
// two cannot disagree.
enum class Look { Pressed, MouseOver, Disabled, Normal };

}  // namespace

// Changes the sprite's place and scale for the length of the call and puts them back at the end.
// Returns 0 when an inactive button is skipped, otherwise 1.
int TButton::Draw() {
    if (Active == 0 && AlwaysDraw == 0) return 0;
    auto& gfx = ccRenderer();
    gfx.SetBlend(platform::ALPHABLEND);
    // Without the restore at the end the offset would add up frame by frame and carry the hover
    // area away.
    const float keptX = x, keptY = y;
    x += offx;
    y += offy;
    if (UseAlpha != 0) gfx.SetAlpha(Alpha);
    if (Caption) {
        // Saved here for DrawCaption too, which restores rounding from this field.
        OldRoundedCoords = Caption->RoundCoords;
        Caption->Alpha = Alpha;
    }

    // A grown picture stays centred on the unscaled one, whichever picture
    // is drawn; the glow pass draws at the same scale.
    const float s = ScaleOnMO;
    const float keptScaleX = ScaleX, keptScaleY = ScaleY;
    if (s > 1.0f) {
        gfx.SetScale(s, s);
        // For w 100 and s 1.1 this is -5: the picture is 110 wide and sticks out 5 on either side.
        x += static_cast<float>(w) * (1.0f - s) / 2.0f;
        y += static_cast<float>(h) * (1.0f - s) / 2.0f;
        ScaleX = ScaleY = s;
    } else {
        gfx.SetScale(ScaleX, ScaleY);
    }

    Look look = Look::Normal;
    // The order sets the priority: pressed beats hover, and hover beats disabled, so a disabled
    // button that still takes clicks can show its hover picture. FixedGlowOnMOUseMO keeps that
    // picture until the glow has faded.
    if (MouseClickCounter > 0.0f) {
        look = Look::Pressed;
    } else if ((MouseOver != 0 && ImageMouseOver) || (FixedGlowOnMOUseMO != 0 && GlowMode > 0 && Glow > 0.0f)) {
        look = Look::MouseOver;
    } else if (Disabled != 0) {
        look = Look::Disabled;
    }
    std::shared_ptr<TGameImage> picture = image;
    int shownFrame = frame;
    bool glow = GlowMode > 0 && Glow > 0.0f;
    switch (look) {
        case Look::Pressed:
            if (ImageMouseClick) picture = ImageMouseClick;
            // LoadMouseClick loads a single frame, so the running animation frame must not be used
            // here.
            shownFrame = 0;
            break;
        case Look::MouseOver:
            if (ImageMouseOver) picture = ImageMouseOver;
            // The hover picture glows only if fixed or automatic hover glow was asked for and
            // UseGlowOnMO allows it.
            glow = glow && (FixedGlowOnMO != 0 || AutoGlowOnMO != 0) && UseGlowOnMO != 0;
            break;
        case Look::Disabled:
            if (ImageDisabled) picture = ImageDisabled;
            shownFrame = 0;
            glow = false;
            break;
        case Look::Normal: break;
    }
    // A state without its own picture shows the normal one.
    if (!picture) picture = image;

    DrawShadow(picture, 0, 0);
    if (picture && picture->image) gfx.DrawImage(*picture->image, x, y, shownFrame);
    if (glow) {
        DrawLight(Glow, 1.0f, 1.0f, 1.0f, picture);
        // Scale and alpha are set again after the light pass, before the caption is drawn.
        gfx.SetScale(s > 1.0f ? s : ScaleX, s > 1.0f ? s : ScaleY);
        if (UseAlpha != 0) gfx.SetAlpha(Alpha);
    }

    if (Caption) {
        switch (look) {
            case Look::Pressed: {
                Caption->ApplyCustomColor(CaptionDownColor);
                const bool scaled = CaptionDownScale != 1.0f || s > 1.0f;
                if (scaled) Caption->RoundCoords = 0;
                float c = CaptionDownScale;
                if (s > 1.0f) {
                    gfx.SetScale(s, s);
                    // A bitmap font grows through the renderer's scale alone; other fonts need the
                    // growth in their own factor: 0.9 at s 1.1 gives 0.99.
                    if (!Caption->BitmapFont) c *= s;
                }
                if (CaptionDownScale != 1.0f) Caption->ApplyScale(c);
                Caption->X += offx;
                Caption->Y += offy;
                // The pressed offset grows with the button: 2 pixels at s 1.5 become 3.
                Caption->Draw(CaptionDownOffsetX * s, CaptionDownOffsetY * s, 0);
                Caption->X -= offx;
                Caption->Y -= offy;
                if (scaled) {
                    Caption->RestoreScale();
                    Caption->RoundCoords = OldRoundedCoords;
                }
                break;
            }
            case Look::MouseOver:
                Caption->ApplyInverse();
                DrawCaption();
                break;
            case Look::Disabled:
                Caption->ApplyCustomColor(CaptionDisabledColor);
                DrawCaption();
                break;
            case Look::Normal:
                Caption->Apply();
                DrawCaption();
                break;
        }
    }

    x = keptX;
    y = keptY;
    // Alpha and scale belong to the shared renderer and would otherwise carry over to whatever is
    // drawn next.
    if (UseAlpha != 0) gfx.SetAlpha(1.0f);
    if (s > 1.0f) {
        ScaleX = keptScaleX;
        ScaleY = keptScaleY;
    }
    gfx.SetScale(1.0f, 1.0f);
    return 1;
}

// Relies on Draw having filled OldRoundedCoords. The caption's own coordinates leave out offx and
// offy, so these are added for the drawing and taken off again.
int TButton::DrawCaption() {
    if (!Caption) return 0;
    const float s = ScaleOnMO;
    if (s > 1.0f) {
        ccRenderer().SetScale(s, s);
        Caption->RoundCoords = 0;
    }
    Caption->X += offx;
    Caption->Y += offy;
    Caption->Draw(0.0f, 0.0f, 0);
    Caption->X -= offx;
    Caption->Y -= offy;
    if (s > 1.0f) Caption->RoundCoords = OldRoundedCoords;
    return 0;
}
