/*
 * Turns a slider's pixel position on its track into a value and back. Manage runs once per tick:
 * an arrow click changes ValuePrecise first and the slider follows, while a drag changes
 * SliderPosition first and ValueCalc derives the value. Both ways end in ValueRound, which
 * refreshes Value from ValuePrecise. Draw changes none of this state.
 */
#include "widgets/TScrollBar.h"

#include <cmath>

#include "core/DrawingLayer.h"
#include "core/Globals.h"
#include "core/TGame.h"
#include "core/TMousePointer.h"
#include "graphics/DrawHelpers.h"
#include "graphics/TGameImage.h"
#include "widgets/TMenu.h"

namespace {

// Halves round up, also below zero: 2.5 gives 3 and -2.5 gives -2.
int RoundSingle(double value) { return static_cast<int>(std::floor(static_cast<float>(value) + 0.5f)); }

}  // namespace

TScrollBar::~TScrollBar() = default;

std::shared_ptr<TScrollBar> TScrollBar::Create(std::shared_ptr<TGameImage> slider, int size, double valueMax,
                                               float px, float py, int vertical) {
    auto bar = std::make_shared<TScrollBar>();
    bar->Slider = std::move(slider);
    bar->Size = size;
    bar->ValueMax = valueMax < 0.0 ? 0.0 : valueMax;
    bar->X = px;
    bar->Y = py;
    bar->Vertical = vertical;
    return bar;
}

namespace {

// How far the slider can travel along the track.
int Travel(const TScrollBar& bar) {
    if (!bar.Slider) return bar.Size;
    // SliderPosition marks the slider's leading edge, so its own length is taken off: a 200 pixel
    // track with a 20 pixel slider leaves 180.
    return bar.Size - (bar.Vertical != 0 ? bar.Slider->h : bar.Slider->w);
}

bool PointerOnSlider(const TScrollBar& bar) {
    if (!bar.Slider) return false;
    const float mx = static_cast<float>(Game->Mouse->x), my = static_cast<float>(Game->Mouse->y);
    const float along = static_cast<float>(bar.SliderPosition);
    const float left = bar.Vertical != 0 ? bar.X : bar.X + along;
    const float top = bar.Vertical != 0 ? bar.Y + along : bar.Y;
    return mx >= left && mx < left + static_cast<float>(bar.Slider->w) && my >= top &&
           my < top + static_cast<float>(bar.Slider->h);
}

}  // namespace

// Lays the arrows out from X, Y, Size and the slider picture, so those must be set first. The
// image names are kept because the other methods find the buttons by them.
int TScrollBar::SetArrows(const String& upImage, const String& downImage, int clickMs) {
    Menu = TMenu::Create(u"buttonMO", u"buttonclick", 0.0f, 0.0f, 0);
    auto up = Menu->AddQuickAuto(upImage, String());
    auto down = Menu->AddQuickAuto(downImage, String());
    UpName = upImage;
    DownName = downImage;
    for (const auto& arrow : {up, down}) {
        arrow->ClickDisabled = 0;
        arrow->MouseClickDuration = Game->CalcAnimLength(clickMs);
    }
    const int sliderW = Slider ? Slider->w : 0, sliderH = Slider ? Slider->h : 0;
    if (Vertical != 0) {
        // Centres each arrow across the slider's width: a slider 20 wide and an arrow 16 wide give
        // an offset of 2.
        up->x = X + static_cast<float>((sliderW - up->w) / 2);
        down->x = X + static_cast<float>((sliderW - down->w) / 2);
        up->y = Y - static_cast<float>(up->h);
        down->y = Y + static_cast<float>(Size);
    } else {
        up->y = Y + static_cast<float>((sliderH - up->h) / 2);
        down->y = Y + static_cast<float>((sliderH - down->h) / 2);
        up->x = X - static_cast<float>(up->w);
        down->x = X + static_cast<float>(Size);
    }
    Menu->CalcCoords();
    Menu->StoreOriginalCoords();
    for (const auto& arrow : {up, down}) {
        arrow->ClickWhenDown = 1;
        arrow->SetupMouseRepeat(400, 100);
    }
    return DisableButtons();
}

int TScrollBar::SetBackground(std::shared_ptr<TGameImage> image, float px, float py) {
    Background = std::move(image);
    BackgroundX = px;
    BackgroundY = py;
    return 0;
}

int TScrollBar::SetCoords(float px, float py) {
    // Taken before X and Y are overwritten; arrows and background shift by this difference and so
    // keep their places relative to the track.
    const float dx = px - X, dy = py - Y;
    X = px;
    Y = py;
    if (Menu) {
        for (const String* name : {&UpName, &DownName}) {
            if (auto arrow = Menu->FindButton(*name)) arrow->MoveBy(dx, dy);
        }
    }
    BackgroundX += dx;
    BackgroundY += dy;
    return 0;
}

// Moves the slider only; Value and ValuePrecise stay as they are. With a travel of 180 and a
// ValueMax of 10, a value of 5 gives 5 * 18 = 90.
int TScrollBar::SliderSetPosition(double value) {
    SliderPosition = ValueMax != 0.0
                         ? RoundSingle(static_cast<float>(value) * static_cast<float>(Travel(*this) / ValueMax))
                         : 0;
    return 0;
}

// Reverses SliderSetPosition from whole pixels: at a travel of 180 and a ValueMax of 10, position
// 95 gives about 5.28, and Value becomes 5.
int TScrollBar::ValueCalc() {
    ValuePrecise = ValueMax != 0.0 ? SliderPosition / (Travel(*this) / ValueMax) : 0.0;
    return ValueRound();
}

int TScrollBar::ValueRound() {
    Value = RoundSingle(ValuePrecise);
    return 0;
}

// An arrow without a disabled picture is left as it is. The comparisons are exact, which suits the
// arrow steps because they clamp to 0.0 and ValueMax themselves.
int TScrollBar::DisableButtons() {
    if (!Menu) return 0;
    if (auto up = Menu->FindButton(UpName); up && up->ImageDisabled) up->Disabled = ValuePrecise == 0.0 ? 1 : 0;
    if (auto down = Menu->FindButton(DownName); down && down->ImageDisabled)
        down->Disabled = ValuePrecise == ValueMax ? 1 : 0;
    return 0;
}

// --- Per tick ---

int TScrollBar::Manage() {
    if (Menu) {
        Menu->Manage(0.0f, 0.0f);
        auto step = [&](double by) {
            ValuePrecise += by;
            if (ValuePrecise < 0.0) ValuePrecise = 0.0;
            if (ValuePrecise > ValueMax) ValuePrecise = ValueMax;
            ValueRound();
            SliderSetPosition(ValuePrecise);
            DisableButtons();
        };
        auto up = Menu->FindButton(UpName);
        auto down = Menu->FindButton(DownName);
        if (up && up->Clicked != 0 && ValuePrecise > 0.0) step(-ValueStep);
        if (down && down->Clicked != 0 && ValuePrecise < ValueMax) step(ValueStep);
    }
    if (SliderGlow > 0.0f) {
        // Fades before the lines below set it to GlowMax again, so the glow holds at full strength
        // during a drag. Afterwards 0.5 at 0.02 takes about 25 ticks at a Delta of 1.
        SliderGlow -= GlowSpeed * Delta;
        if (SliderGlow <= 0.0f) SliderGlow = 0.0f;
    }
    if (FixedGlowOnMO != 0 && PointerOnSlider(*this)) SliderGlow = GlowMax;
    if (SliderSelected != 0) SliderGlow = GlowMax;
    if (Game->Mouse->GetMb() != 0) {
        const float pointer = static_cast<float>(Vertical != 0 ? Game->Mouse->y : Game->Mouse->x);
        const float start = Vertical != 0 ? Y : X;
        if (SliderSelected == 0) {
            if (PointerOnSlider(*this)) {
                SliderSelected = 1;
                // Remembers where the slider was gripped so that it does not jump to the pointer:
                // track start 100, position 40 and pointer 145 give 5, and a pointer at 165 later
                // gives position 60.
                SliderOffset = static_cast<int>(pointer - (start + static_cast<float>(SliderPosition)));
            }
        } else {
            SliderPosition = static_cast<int>(pointer - start - static_cast<float>(SliderOffset));
            if (SliderPosition > Travel(*this)) SliderPosition = Travel(*this);
            // Tested last, so a slider longer than its track, with a negative travel, rests at 0.
            if (SliderPosition < 0) SliderPosition = 0;
            ValueCalc();
            DisableButtons();
        }
    } else {
        SliderSelected = 0;
    }
    return 0;
}

// --- Per frame ---

int TScrollBar::Draw() {
    auto& gfx = ccRenderer();
    if (Background && Background->image) gfx.DrawImage(*Background->image, BackgroundX, BackgroundY, 0);
    if (Menu) Menu->Draw(0.0f, 0.0f);
    if (!Slider || !Slider->image) return 0;
    const float along = static_cast<float>(SliderPosition) * Scale;
    const float px = Vertical != 0 ? X : X + along;
    const float py = Vertical != 0 ? Y + along : Y;
    gfx.SetScale(Scale, Scale);
    gfx.DrawImage(*Slider->image, px, py, 0);
    if (SliderGlow > 0.0f) {
        // Draws the picture a second time over itself with the glow as alpha, then puts alpha and
        // blend back for whatever is drawn next.
        gfx.SetBlend(platform::LIGHTBLEND);
        gfx.SetAlpha(SliderGlow);
        gfx.DrawImage(*Slider->image, px, py, 0);
        gfx.SetAlpha(1.0f);
        gfx.SetBlend(platform::ALPHABLEND);
    }
    gfx.SetScale(1.0f, 1.0f);
    return 0;
}

int TScrollBar::Kill() {
    Background.reset();
    Slider.reset();
    if (Menu) Menu->Kill();
    return 0;
}
