#pragma once
// A line of text (or whatever its owner hangs on it) that travels in
// straight steps: in each phase of its timer it moves from that phase's
// start point to its end point. Not started or finished, it stands at the
// end point of its last phase.
#include <array>
#include <memory>

#include "graphics/TAnimation.h"
#include "platform/String.h"

class TColor;

class TSlideLine : public TAnimation {
public:
    TSlideLine();

    std::array<float, MAX_PHASES> StartX{}, StartY{};
    std::array<float, MAX_PHASES> EndX{}, EndY{};
    float DX = 0.0f, DY = 0.0f;   // end minus start of the current phase
    String text;
    // A line made by a list shares the list's colour.
    std::shared_ptr<TColor> Color;
    std::shared_ptr<void> AttachedObject;

    // Sets up phase 0 without starting the line.
    int InitLine(const String& lineText, int startX, int startY, int endX, int endY, int milliseconds);
    // Appends a phase; refused (-1) when the timer is full.
    int AddPhaseSpecial(int startX, int startY, int endX, int endY, int milliseconds);
    int CalcDistance();
    float GetX() const;
    float GetY() const;
    // The timer's step, moving on to the next phase's points at a phase end.
    int Manage();
    // The text in the current image font with its top-left corner at the
    // line's position.
    int Draw();
    int AttachObject(std::shared_ptr<void> object);

private:
    int PhaseIndex() const;
    int LastPhaseIndex() const;
};
