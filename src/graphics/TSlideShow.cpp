/*
 * Steps through the slides by index. Manage runs the current slide and, when that reports its end,
 * moves the index on and links the next slide to it; Draw asks only the current slide, which draws
 * its predecessor itself when it needs to. Finished, once set by Manage, makes both idle.
 */
#include "graphics/TSlideShow.h"

#include "core/DrawingLayer.h"
#include "core/Globals.h"
#include "graphics/DrawHelpers.h"
#include "graphics/TGameImage.h"

std::shared_ptr<TSlideShow> TSlideShow::Create() { return std::make_shared<TSlideShow>(); }

std::shared_ptr<TSlide> TSlideShow::AddSlide(const String& file, int flags, int centred,
                                             std::shared_ptr<TTransitionEffect> inEffect,
                                             std::shared_ptr<TTransitionEffect> holdEffect,
                                             std::shared_ptr<TTransitionEffect> outEffect,
                                             const String& slideName) {
    auto slide = TSlide::Create(file, flags, centred, std::move(inEffect), std::move(holdEffect),
                                std::move(outEffect), slideName);
    AddLast(slide);
    return slide;
}

int TSlideShow::Kill() {
    // Callers may still hold slides they got from AddSlide, so each one lets go of its picture
    // before the list is emptied.
    ForEach([](const Item& slide) { slide->Kill(); });
    Clear();
    return 0;
}

std::shared_ptr<TSlide> TSlideShow::GetCurrentSlide() const {
    const auto slides = Items();
    if (CurrentSlide < 0 || CurrentSlide >= static_cast<int>(slides.size())) return nullptr;
    return slides[static_cast<std::size_t>(CurrentSlide)];
}

int TSlideShow::PreCache() {
    ForEach([](const Item& slide) {
        if (slide->Image) slide->Image->Precache();
    });
    return 0;
}

int TSlideShow::Manage() {
    if (Finished != 0) return showRunning;
    const auto slides = Items();
    const int count = static_cast<int>(slides.size());
    // A show without slides (or pointed past them) has nothing left to show.
    const auto current = GetCurrentSlide();
    if (current && current->Manage() == 0) return showRunning;
    ++CurrentSlide;
    // With three slides, the end of slide 2 makes the index 3; the show finishes and the index
    // goes back to 2. An empty show ends on its first tick.
    if (!current || CurrentSlide >= count) {
        Finished = 1;
        CurrentSlide = count > 0 ? count - 1 : 0;
        return showEnded;
    }
    // Set only at a handover, so the first slide has nothing beneath it and cannot cross-fade.
    slides[static_cast<std::size_t>(CurrentSlide)]->LastSlide = current;
    return showNextSlide;
}

int TSlideShow::Draw() {
    if (Finished != 0) return 0;
    auto& gfx = ccRenderer();
    if (const auto slide = GetCurrentSlide()) slide->Draw();
    gfx.SetBlend(blendSolid);
    if (LetterBoxHeight > 0) {
        // Drawn after the slide to cover its edges: a screen height of 600 and a letter box of 400
        // give bars of 100, the lower one starting at 500.
        const int bar = (ScreenHeight - LetterBoxHeight) / 2;
        gfx.SetColor(0, 0, 0);
        gfx.DrawRect(0.0f, 0.0f, static_cast<float>(ScreenWidth), static_cast<float>(bar));
        gfx.DrawRect(0.0f, static_cast<float>(ScreenHeight - bar), static_cast<float>(ScreenWidth),
                     static_cast<float>(bar));
        gfx.SetColor(255, 255, 255);
    }
    return 1;
}
