/*
 * Counts the steps of a load and draws the bar picture cut off at the matching width. Init comes
 * first, because it takes the bar's size from the picture; SetSteps and Centre both work from that
 * width. Each Progress then moves Position on, and Draw shows the state without changing it.
 */
#include "widgets/TLoadingBar.h"

#include "core/DrawingLayer.h"
#include "core/Globals.h"
#include "graphics/DrawHelpers.h"
#include "platform/Image.h"

int TLoadingBar::Init(std::shared_ptr<platform::Image> bar, std::shared_ptr<platform::Image> empty,
                      std::shared_ptr<platform::Image> final) {
    Image = std::move(bar);
    EmptyImage = std::move(empty);
    FinalImage = std::move(final);
    for (const auto* picture : {&Image, &EmptyImage, &FinalImage}) {
        // x and y mean the top left corner, so the handle is moved there on the picture object
        // itself.
        if (*picture) (*picture)->SetHandle(0.0f, 0.0f);
    }
    x = y = 0;
    w = Image ? Image->Width() : 0;
    h = Image ? Image->Height() : 0;
    Position = Steps = StepSize = 0.0f;
    CurrentStep = 0;
    Finished = 0;
    return 0;
}

int TLoadingBar::Centre(int py) {
    x = (ScreenWidth - w) / 2;
    y = py;
    return 0;
}

int TLoadingBar::SetSteps(int steps) {
    Steps = static_cast<float>(steps);
    // A bar 200 wide with 8 steps gains 25 pixels per step. steps has to be above 0 for a slice to
    // have a width.
    StepSize = static_cast<float>(w) / Steps;
    return 0;
}

int TLoadingBar::SetBackgroundColour(int r, int g, int b) {
    BgR = r;
    BgG = g;
    BgB = b;
    return 0;
}

int TLoadingBar::SetBorderColour(int r, int g, int b) {
    BorderR = r;
    BorderG = g;
    BorderB = b;
    return 0;
}

int TLoadingBar::Progress() {
    ++CurrentStep;
    // Multiplying the count, rather than adding StepSize each time, keeps rounding errors from
    // piling up.
    Position = static_cast<float>(CurrentStep) * StepSize;
    if (static_cast<float>(CurrentStep) == Steps) Finished = 1;
    return 0;
}

int TLoadingBar::Draw() {
    // Nothing to reveal before a bar picture is given.
    if (!Image) return 0;
    auto& gfx = ccRenderer();
    const float left = static_cast<float>(x), top = static_cast<float>(y);
    // Without a final picture a finished bar goes on to the drawing by Mode below, at full width.
    if (Finished == 1 && FinalImage) {
        gfx.SetBlend(platform::ALPHABLEND);
        if (DrawEmptyUnderFinal != 0 && EmptyImage) gfx.DrawImage(*EmptyImage, left, top, 0);
        gfx.DrawImage(*FinalImage, left, top, 0);
        return 1;
    }
    switch (Mode) {
        case 0:
            gfx.SetBlend(platform::SOLIDBLEND);
            gfx.SetColor(BgR, BgG, BgB);
            gfx.DrawRect(left, top, static_cast<float>(w), static_cast<float>(h));
            gfx.SetColor(BorderR, BorderG, BorderB);
            ccDrawRectOutline(x, y, w, h);
            // White again, so that the border colour does not carry over to the bar picture.
            gfx.SetColor(255, 255, 255);
            break;
        case 1:
            gfx.SetBlend(platform::ALPHABLEND);
            if (EmptyImage) gfx.DrawImage(*EmptyImage, left, top, 0);
            break;
        case 2: gfx.SetBlend(platform::ALPHABLEND); break;
        default: break;
    }
    // Counting past the last step reveals no more than the whole picture.
    const float shown = Position < static_cast<float>(w) ? Position : static_cast<float>(w);
    if (shown > 0.0f) ccDrawImageArea(*Image, left, top, 0.0f, 0.0f, shown, static_cast<float>(h), 0);
    gfx.SetBlend(platform::SOLIDBLEND);
    return 1;
}
