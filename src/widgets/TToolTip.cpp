/*
 * Drives a tip from one flag per tick. Collide counts hover time, places the picture and moves
 * FadeLevel up or down; Visible stays 1 through the fade-out, so Draw goes on until the level
 * reaches 0. SetText wraps the text once, and Draw uses the stored lines.
 */
#include "widgets/TToolTip.h"

#include "audio/TChannelArray.h"
#include "core/DrawingLayer.h"
#include "core/Globals.h"
#include "core/TGame.h"
#include "core/TMousePointer.h"
#include "graphics/Globals.h"
#include "graphics/TBitmapFont.h"
#include "graphics/TColor.h"
#include "graphics/TFont.h"
#include "graphics/TGameImage.h"
#include "graphics/TextDrawing.h"
#include "resources/StringHelpers.h"

int TToolTip::Collide(int over) {
    bool showing = false;
    if (over != 0) {
        CollideCounter += Delta;
        // Kept from before the update: the sound plays only as the tip turns visible, so a tip
        // hovered again while fading out stays silent.
        const int wasVisible = Visible;
        if (CollideCounter > static_cast<float>(CollideCounterMax)) {
            Visible = 1;
            // Held at the limit, so the next tick's Delta lifts it over again. With a limit of 50
            // and a Delta of 1 the tip first shows on tick 51.
            CollideCounter = static_cast<float>(CollideCounterMax);
            showing = true;
            if (wasVisible == 0 && ToolTipSound && Game->Channels)
                Game->Channels->PlayGameSound(ToolTipSound, nullptr, 1.0f, 0.0f);
        }
        if (DrawUnderMouseCursor != 0 && image && (SetCoordsOnceOnly == 0 || wasVisible == 0)) {
            const int mx = Game->Mouse->x, my = Game->Mouse->y, ph = Game->Mouse->h;
            // Goes above the pointer when the tip would reach the bottom edge: at a ScreenHeight
            // of 600, 560 + 20 + 5 + 40 = 625, so y becomes 560 - 5 - 40 = 515.
            const bool above = AlwaysShowAboveMouse != 0 || my + ph + GapFromMouse + image->h >= ScreenHeight;
            y = static_cast<float>(above ? my - GapFromMouse - image->h : my + ph + GapFromMouse);
            x = static_cast<float>(mx + image->w >= ScreenWidth ? ScreenWidth - image->w : mx + XOffset);
        }
    } else {
        CollideCounter = 0.0f;
    }
    if (showing) {
        if (Fade != 0) {
            FadeLevel += FadeInSpeed * Delta;
            if (FadeLevel > 1.0f) FadeLevel = 1.0f;
        }
    } else if (Fade != 0) {
        // A tip on its way out keeps being drawn until it has faded away.
        FadeLevel -= FadeOutSpeed * Delta;
        if (FadeLevel <= 0.0f) {
            FadeLevel = 0.0f;
            Visible = 0;
        }
    } else {
        Visible = 0;
    }
    return 0;
}

int TToolTip::Kill() {
    ToolTipSound.reset();
    return 0;
}

int TToolTip::Draw() {
    if (Visible == 0 || !image || !Font) return 0;
    auto& gfx = ccRenderer();
    if (Fade != 0) {
        gfx.SetAlpha(FadeLevel);
        if (Font->Color) Font->Color->Alpha = FadeLevel;
    }
    if (image->image) gfx.DrawImage(*image->image, x, y, 0);
    Font->Apply();
    if (const auto& bitmap = Font->BitmapFont) {
        // The font object can have other holders, so its scale is changed for this drawing only
        // and then put back.
        const double oldScale = bitmap->ScaleFactor;
        bitmap->ScaleFactor = FontScale;
        bitmap->DrawStringArray(TextWrapped, static_cast<double>(x + static_cast<float>(image->w / 2)),
                                static_cast<double>(y + static_cast<float>(image->h / 2 + TextYOffset)), 1, 0, 1, 0,
                                Font->Shadow ? 1 : 0, 0, 1);
        bitmap->ScaleFactor = oldScale;
    }
    TColor::Restore();
    if (Fade != 0) {
        gfx.SetAlpha(1.0f);
        ccTextAlpha = 1.0f;
    }
    return 1;
}

int TToolTip::SetCollideCounterMax(int milliseconds) {
    CollideCounterMax = static_cast<int>(Game->CalcAnimLength(milliseconds));
    return 0;
}

// Wraps with the TextDrawWidth and Font of this moment, so both are set first; a later change to
// them needs another SetText.
int TToolTip::SetText(const String& text) {
    // A new text would show up in a tip that is still fading.
    if (Fade != 0 && FadeLevel > 0.0f) return 0;
    Text = text;
    TextWrapped = ccWordWrapArray(ccSplitStringIntoLines(Text), TextDrawWidth, Font ? Font->BitmapFont : nullptr, 1.0f);
    return 1;
}
