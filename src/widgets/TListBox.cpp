/*
 * Runs and draws a list of text lines with at most one selected. Each tick Manage takes TopIndex
 * from the scroll bar, if there is one, then turns presses and arrow keys into SetIndex calls,
 * which update Value and scroll the view. Each frame Draw paints the lines from TopIndex up to
 * GetTempLimit. Manage, Draw, DrawHighlight and GetIndexY each work out line positions from
 * LineHeight times Scale, so a change to one must be made in the others.
 */
#include "widgets/TListBox.h"

#include <cmath>

#include "audio/AudioHelpers.h"
#include "audio/TChannelArray.h"
#include "audio/TGameSound.h"
#include "core/DrawingLayer.h"
#include "core/Globals.h"
#include "core/TGame.h"
#include "core/TMousePointer.h"
#include "graphics/DrawHelpers.h"
#include "graphics/Globals.h"
#include "graphics/TBitmapFont.h"
#include "graphics/TBox.h"
#include "graphics/TColor.h"
#include "graphics/TFont.h"
#include "graphics/TGameImage.h"
#include "graphics/TShadow.h"
#include "graphics/TextDrawing.h"
#include "platform/Audio.h"
#include "widgets/TKeyRepeat.h"
#include "widgets/TMenu.h"
#include "widgets/TScrollBar.h"

namespace {

constexpr int kUpArrow = 38;
constexpr int kDownArrow = 40;

}  // namespace

// Defined here, where TKeyRepeat is a complete type, as the unique_ptr members need it for their
// destruction.
TListBox::TListBox() = default;
TListBox::~TListBox() = default;

std::unique_ptr<TListBox> TListBox::Create(int unused, int gap, int centred, int drawBox, int doubleClickMs) {
    auto list = std::make_unique<TListBox>();
    list->Init(unused, gap, centred, drawBox);
    list->Font = TFont::Create(nullptr, TColor::Create(255, 255, 255, 1.0f), nullptr, 0, nullptr, nullptr, String());
    list->Box = TBox::Create(0.0f, 0.0f, 0.0f, 0.0f, TColor::Create(0, 0, 0, 1.0f));
    list->HighlightCol = TColor::Create(0, 0, 150, 1.0f);
    // Manage counts the double-click time down in ticks, so the milliseconds are converted once
    // here.
    list->DoubleClickTime = Game->CalcAnimLength(doubleClickMs);
    list->UpKeyRepeat = TKeyRepeat::Create(400, 100);
    list->DownKeyRepeat = TKeyRepeat::Create(400, 100);
    // The list needs a channel of its own only when the game has no shared channels; PlayClick
    // makes the same choice.
    if (!Game->Channels) list->ClickChannel = vqFreshChannel();
    return list;
}

int TListBox::Init(int unused, int gap, int centred, int drawBox) {
    (void)unused;
    Gap = gap;
    Centred = centred;
    DrawBox = drawBox;
    return 0;
}

int TListBox::SetupFont(std::shared_ptr<platform::ImageFont> imageFont, std::shared_ptr<TColor> color,
                        std::shared_ptr<TShadow> shadow, std::shared_ptr<TBitmapFont> bitmapFont,
                        std::shared_ptr<TColor> inverseColor) {
    // Draw overwrites the bitmap font's ScaleFactor and afterwards puts this value back, so a
    // scale set on the font after this call is lost at the next Draw.
    if (bitmapFont) OldScale = bitmapFont->ScaleFactor;
    Font->Init(std::move(imageFont), std::move(color), std::move(shadow), 0, std::move(bitmapFont),
               std::move(inverseColor), String());
    return CalcLineHeight();
}

int TListBox::SetupBox(std::shared_ptr<TColor> color) {
    Box->Color = std::move(color);
    return 0;
}

// Sets the box only. After a change of height CalcLineHeight has to run again to snap it and to
// renew DisplayLines.
int TListBox::SetCoords(float px, float py, float pw, float ph) {
    Box->X = px;
    Box->Y = py;
    Box->W = pw;
    Box->H = ph;
    return 0;
}

int TListBox::CalcLineHeight() {
    LineHeight = ccRound(Font->H) + 2 * Gap;
    // Guards the divisions below; the box and DisplayLines then stay as they were.
    if (LineHeight <= 0) return 0;
    // A font height of 20 with a Gap of 5 gives lines of 30, so a box 100 high shrinks to 90 and
    // DisplayLines becomes 3.
    if (RoundHeight != 0) Box->H = std::floor(Box->H / static_cast<float>(LineHeight)) * static_cast<float>(LineHeight);
    DisplayLines = static_cast<int>(Box->H / static_cast<float>(LineHeight));
    return 0;
}

int TListBox::SetClickSound(std::shared_ptr<TGameSound> sound) {
    ClickSound = std::move(sound);
    // The scroll bar's arrows get the list's sound too, but only if the bar is attached before
    // this call.
    if (ScrollBar && ScrollBar->Menu) {
        for (const String* name : {&ScrollBar->UpName, &ScrollBar->DownName}) {
            if (auto arrow = ScrollBar->Menu->FindButton(*name)) arrow->SoundClick2 = ClickSound;
        }
    }
    return 0;
}

// --- Selection ---

int TListBox::SetIndex(int index) {
    Index = index;
    // Clearing the selection leaves the view where it is.
    if (Index == -1) {
        Value.clear();
        return 0;
    }
    Value = Index >= 0 && Index < static_cast<int>(Strings.size()) ? Strings[static_cast<std::size_t>(Index)] : String();
    if (Index < TopIndex) TopIndex = Index;
    if (Limit > 0 && TopIndex < Index - (Limit - 1)) TopIndex = Index - (Limit - 1);
    if (ScrollBar) {
        // The bar has to follow, since Manage copies its Value into TopIndex on the next tick and
        // would otherwise undo the scrolling.
        ScrollBar->SliderSetPosition(TopIndex);
        ScrollBar->ValueCalc();
        ScrollBar->DisableButtons();
    }
    return 0;
}

int TListBox::ClearIndex() {
    Index = -1;
    Clicked = -1;
    Value.clear();
    return 0;
}

int TListBox::SetTopIndex(int top) {
    const int count = static_cast<int>(Strings.size());
    TopIndex = top < 0 ? 0 : top;
    // The view stops at the last full page: 10 lines with Limit 4 allow a top of 6 at most. A list
    // shorter than Limit gives a negative number here, which the next line raises to 0.
    if (TopIndex > count - Limit) TopIndex = count - Limit;
    if (TopIndex < 0) TopIndex = 0;
    return 0;
}

int TListBox::GetTempLimit() const {
    const int count = static_cast<int>(Strings.size());
    const int end = TopIndex + Limit;
    // With 10 lines, TopIndex 8 and Limit 5 the end is 10, not 13, so loops up to it stay inside
    // Strings.
    return Limit == 0 || end > count ? count : end;
}

int TListBox::GetIndexY() const {
    if (Index == -1) return 0;
    // A selected line that is scrolled out of view gives a position outside the box.
    return static_cast<int>(Box->Y + static_cast<float>((Index - TopIndex) * LineHeight) * Scale);
}

int TListBox::GetDoubleClicked() {
    const int line = DoubleClicked;
    DoubleClicked = -1;
    return line;
}

// --- Per tick ---

int TListBox::Manage() {
    if (ScrollBar) {
        ScrollBar->Manage();
        TopIndex = ScrollBar->Value;
    }
    // Every press of the tick is taken here, on a line or not.
    if (Game->Mouse->GetMh(1) != 0) {
        const float mx = static_cast<float>(Game->Mouse->x), my = static_cast<float>(Game->Mouse->y);
        const float pitch = static_cast<float>(LineHeight) * Scale;
        const int end = GetTempLimit();
        for (int line = TopIndex; line < end; ++line) {
            const float top = Box->Y + static_cast<float>(line - TopIndex) * pitch;
            const bool inside = mx >= Box->X && mx < Box->X + Box->W * Scale && my > top && my < top + pitch;
            if (!inside) continue;
            // Index still holds the line of the earlier press here, so this test must come before
            // SetIndex.
            if (DoubleClickCounter > 0.0f && line == Index) {
                DoubleClicked = line;
            } else {
                PlayClick();
            }
            SetIndex(line);
            // After a double click the counter is zeroed, so a third press does not count as
            // another. As long as DoubleClicked stays set, no press starts the count again;
            // GetDoubleClicked clears it.
            DoubleClickCounter = DoubleClicked == -1 ? DoubleClickTime : 0.0f;
            break;
        }
    }
    if (ArrowKeysMoveHighlight != 0) {
        // Both repeaters run every tick, so their timing holds whether or
        // not the selection can move.
        if (UpKeyRepeat->GetKey(kUpArrow) != 0 && Index > 0) {
            PlayClick();
            SetIndex(Index - 1);
        }
        if (DownKeyRepeat->GetKey(kDownArrow) != 0 && Index < static_cast<int>(Strings.size()) - 1) {
            PlayClick();
            SetIndex(Index + 1);
        }
    }
    if (DoubleClickCounter > 0.0f) DoubleClickCounter -= Delta;
    return 0;
}

int TListBox::PlayClick() {
    if (!ClickSound) return 0;
    if (Game->Channels) {
        Game->Channels->PlayGameSound(ClickSound, nullptr, 1.0f, 0.0f);
    } else {
        ClickSound->PlayInChannel(ClickChannel, 0.0f);
    }
    return 0;
}

// --- Per frame ---

int TListBox::DrawHighlight() {
    if (Index == -1 || Index < TopIndex || Index >= GetTempLimit()) return 0;
    HighlightCol->Apply();
    const float pitch = static_cast<float>(LineHeight) * Scale;
    // The highlight borders are not scaled: a pitch of 30 with borders of 2 and 3 gives a bar 25
    // high, starting 2 below the line's top.
    ccRenderer().DrawRect(Box->X,
                          Box->Y + static_cast<float>(Index - TopIndex) * pitch + static_cast<float>(HighlightTopBorder),
                          Box->W * Scale, pitch - static_cast<float>(HighlightTopBorder + HighlightBottomBorder));
    TColor::Restore();
    return 0;
}

int TListBox::Draw() {
    auto& gfx = ccRenderer();
    if (Background && Background->image)
        gfx.DrawImage(*Background->image, Box->X + static_cast<float>(BackgroundOffsetX),
                      Box->Y + static_cast<float>(BackgroundOffsetY), 0);
    if (DrawBox != 0) Box->Draw();
    const int alignment = Centred != 0 ? 1 : 0;
    const float tx = Centred != 0 ? Box->X + (Box->W / 2.0f) * Scale : Box->X + static_cast<float>(TextBorder) * Scale;
    float ty = Box->Y + static_cast<float>(Gap + LineYOffset) * Scale;
    if (HighlightUnder != 0) DrawHighlight();
    Font->Apply();
    const auto& bitmap = Font->BitmapFont;
    if (bitmap) {
        // A bitmap font carries its own scale, while an image font takes the renderer's. FontScale
        // counts only for the former.
        bitmap->ScaleFactor = Scale * FontScale;
    } else {
        gfx.SetScale(Scale, Scale);
    }
    // Rounding is used only at Scale 1. At other scales the pitch may be fractional, such as 16.5,
    // and rounding would space the lines unevenly.
    const int rx = Scale == 1.0f ? RoundTextX : 0;
    const int ry = Scale == 1.0f ? RoundTextY : 0;
    const int end = GetTempLimit();
    for (int line = TopIndex; line < end; ++line) {
        const String& text = Strings[static_cast<std::size_t>(line)];
        const bool selected = line == Index;
        bool locked = false;
        if (selected) {
            if (Font->InverseColor) Font->InverseColor->Apply();
        } else if (!LockedArray.empty() && line < static_cast<int>(LockedArray.size()) &&
                   LockedArray[static_cast<std::size_t>(line)] != 0) {
            if (LockedColor) LockedColor->Apply();
            locked = true;
        }
        // The inverse colour lends no alpha: a selected line takes that of Font->Color.
        const float alpha = locked && LockedColor ? LockedColor->Alpha : Font->Color ? Font->Color->Alpha : 1.0f;
        const bool shadow = Font->Shadow && !(NoShadowOnHighlighted == 1 && selected);
        if (shadow) {
            Font->Shadow->ApplyToText();
            ccTextAlpha = alpha;
            if (bitmap) {
                bitmap->DrawAlignedWithShadow(text, tx, ty, alignment, rx, ry);
            } else {
                ccDrawTextAligned(text, tx, ty, 1, alignment, 1);
            }
        } else {
            gfx.SetAlpha(alpha);
            if (bitmap) {
                bitmap->DrawAligned(text, tx, ty, alignment, rx, ry, 0);
            } else {
                ccDrawTextAligned(text, tx, ty, 0, alignment, 1);
            }
        }
        ty += static_cast<float>(LineHeight) * Scale;
        // The font colour is applied once before the loop, so a line drawn in another colour must
        // put it back for the next.
        if ((selected || locked) && Font->Color) Font->Color->Apply();
    }
    if (bitmap) {
        bitmap->ScaleFactor = OldScale;
    } else {
        gfx.SetScale(1.0f, 1.0f);
    }
    if (Font->Color) TColor::Restore();
    if (HighlightUnder == 0) DrawHighlight();
    if (ScrollBar) ScrollBar->Draw();
    return 0;
}

int TListBox::Kill() {
    if (Box) Box->Kill();
    if (Font) Font->Kill();
    Strings.clear();
    HighlightCol.reset();
    // Without a game or its shared channels the click sound plays in the list's own channel, which
    // is stopped before it is released.
    if (!Game || !Game->Channels) {
        if (ClickChannel) ClickChannel->Stop();
    }
    ClickChannel.reset();
    return 0;
}
