#pragma once
// Full-screen slides shown one after the other, each through its own
// effects, optionally between two black letter-box bars. Each new slide
// knows the one before it, so that a cross-fade can draw it beneath.
#include <memory>

#include "graphics/TObjectList.h"
#include "graphics/TSlide.h"
#include "platform/String.h"

class TSlideShow : public TObjectList<TSlide> {
public:
    int CurrentSlide = 0;
    int LetterBoxHeight = 0;   // height of the picture between the bars; 0 = no bars
    int Finished = 0;

    static constexpr int showRunning = 0;
    static constexpr int showEnded = 1;
    static constexpr int showNextSlide = 2;

    static std::shared_ptr<TSlideShow> Create();
    // TSlide::Create with these arguments; the slide is appended.
    std::shared_ptr<TSlide> AddSlide(const String& file, int flags, int centred,
                                     std::shared_ptr<TTransitionEffect> inEffect,
                                     std::shared_ptr<TTransitionEffect> holdEffect,
                                     std::shared_ptr<TTransitionEffect> outEffect, const String& slideName);
    int Kill();
    // None once the index has left the list.
    std::shared_ptr<TSlide> GetCurrentSlide() const;
    int PreCache();
    // Once per tick: showNextSlide on the tick a slide hands over, showEnded
    // once when the last one ends (the last slide stays current), else
    // showRunning.
    int Manage();
    // Once per frame: 1 drawn, 0 once the show has ended.
    int Draw();
};
