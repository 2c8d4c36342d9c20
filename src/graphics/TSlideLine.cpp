/*
 * Moves a text along one straight path per timer phase. The points of each phase sit in arrays
 * under the phase's index, and CalcDistance keeps the current phase's differences in DX and DY,
 * from which GetX and GetY work out the position. Code that writes the current phase's points
 * directly must call CalcDistance afterwards.
 */
#include "graphics/TSlideLine.h"

#include <algorithm>

#include "core/DrawingLayer.h"
#include "graphics/TColor.h"

TSlideLine::TSlideLine() : Color(TColor::Create(0, 0, 0, 1.0f)) {}

int TSlideLine::PhaseIndex() const { return std::clamp(CurrentPhase, 0, MAX_PHASES - 1); }

int TSlideLine::LastPhaseIndex() const { return std::clamp(TotalPhases - 1, 0, MAX_PHASES - 1); }

int TSlideLine::InitLine(const String& lineText, int startX, int startY, int endX, int endY, int milliseconds) {
    Init(milliseconds, 0, 0, 0, 0);
    text = lineText;
    StartX[0] = static_cast<float>(startX);
    StartY[0] = static_cast<float>(startY);
    EndX[0] = static_cast<float>(endX);
    EndY[0] = static_cast<float>(endY);
    return CalcDistance();
}

int TSlideLine::AddPhaseSpecial(int startX, int startY, int endX, int endY, int milliseconds) {
    if (TotalPhases < 0 || TotalPhases >= MAX_PHASES) return -1;
    // The points go in under the old TotalPhases, before AddPhase hands the new phase to the
    // timer.
    StartX[TotalPhases] = static_cast<float>(startX);
    StartY[TotalPhases] = static_cast<float>(startY);
    EndX[TotalPhases] = static_cast<float>(endX);
    EndY[TotalPhases] = static_cast<float>(endY);
    return AddPhase(milliseconds);
}

int TSlideLine::CalcDistance() {
    const int phase = PhaseIndex();
    DX = EndX[phase] - StartX[phase];
    DY = EndY[phase] - StartY[phase];
    return 0;
}

float TSlideLine::GetX() const {
    if (Active == 0) return EndX[LastPhaseIndex()];
    // Written for a ratio that falls from 1 to 0: from 100 to 300, DX is 200 and a ratio of 0.25
    // gives 250.
    return StartX[PhaseIndex()] + (1.0f - GetRatio()) * DX;
}

float TSlideLine::GetY() const {
    if (Active == 0) return EndY[LastPhaseIndex()];
    return StartY[PhaseIndex()] + (1.0f - GetRatio()) * DY;
}

int TSlideLine::Manage() {
    if (TAnimation::Manage() == 1) CalcDistance();
    return 0;
}

int TSlideLine::Draw() {
    if (Color) Color->Apply();
    ccRenderer().DrawText(text, GetX(), GetY());
    TColor::Restore();
    return 0;
}

int TSlideLine::AttachObject(std::shared_ptr<void> object) {
    AttachedObject = std::move(object);
    return 0;
}
