/*
 * Runs timers made of phases measured in logic ticks. Init or Create sets one up, AddPhase and
 * InsertPhase extend it, and Start makes it active; from then on Manage moves Counter by Delta and
 * passes to EndAnim when a phase runs out. EndAnim alone decides between the next phase, another
 * loop, a turn back and the finish. The ratio and frame getters only read Counter against the
 * current phase's length, so they can be called at any time.
 */
#include "graphics/TAnimation.h"

#include <cmath>
#include <numbers>

#include "core/Globals.h"
#include "core/TGame.h"
#include "graphics/DrawHelpers.h"

namespace {

// Timers made before the application object exists (screens build theirs
// in their constructors) run at normal speed: 5 ms a tick.
float TicksFor(int milliseconds) {
    if (Game) return Game->CalcAnimLength(milliseconds);
    // 500 ms gives 100 ticks.
    return static_cast<float>(milliseconds) / 5.0f;
}

// Owners may write the phase fields directly; an index past the table reads
// as a phase of no length instead of reading outside it.
float PhaseLength(const TAnimation& timer, int phase) {
    if (phase < 0 || phase >= TAnimation::MAX_PHASES) return 0.0f;
    return timer.Length[phase];
}

float SineOfQuarter(float ratio) {
    // Maps 0..1 onto the first quarter of a sine, quick at first and slow near 1: 0.5 gives about
    // 0.71.
    return static_cast<float>(std::sin(static_cast<double>(ratio) * std::numbers::pi / 2.0));
}

}  // namespace

std::unique_ptr<TAnimation> TAnimation::Create(int milliseconds, int leaveActive, int reverse,
                                               int cycle, int pingPong) {
    auto timer = std::make_unique<TAnimation>();
    timer->Init(milliseconds, leaveActive, reverse, cycle, pingPong);
    return timer;
}

int TAnimation::AddPhase(int milliseconds) {
    // Init and Clear leave TotalPhases at 1, so the first added phase gets index 1 and phase 0
    // keeps the length given to Init.
    if (TotalPhases < 0 || TotalPhases >= MAX_PHASES) return -1;
    Length[TotalPhases] = TicksFor(milliseconds);
    ++TotalPhases;
    return 0;
}

// The Length table is not wiped: phase 0 still has its old length afterwards.
int TAnimation::Clear() {
    Active = 0;
    LoopTotal = 0;
    Counter = 0.0f;
    CurrentPhase = 0;
    Finished = 0;
    TotalPhases = 1;
    Cycle = 0;
    Direction = 1;
    LeaveActive = 0;
    PingPong = 0;
    Reverse = 0;
    OriginalReverse = 0;
    LoopCount = 0;
    return 0;
}

int TAnimation::EndAnim() {
    // The index may step one past either end here; every path below that follows such a step sets
    // it back into the table.
    CurrentPhase += Direction == 1 ? 1 : -1;
    const bool runOver = (Direction == 1 && CurrentPhase >= TotalPhases) ||
                         (Direction == 0 && CurrentPhase <= -1);
    if (runOver) {
        ++LoopCount;
        // LoopTotal 0 means no limit. In ping-pong each swing counts as a loop, so there and back
        // is 2.
        const bool goesOn = Cycle != 0 && !(LoopTotal > 0 && LoopCount == LoopTotal);
        if (!goesOn) {
            Finished = 1;
            if (LeaveActive != 0) {
                // The timer stays active, resting at the end of its last phase. Without cycling,
                // later Manage calls come back here and set the same values again, so the ratio
                // holds still.
                CurrentPhase = TotalPhases - 1;
                Counter = Reverse == 0 ? 0.0f : PhaseLength(*this, CurrentPhase);
                return 1;
            }
            Counter = 0.0f;
            CurrentPhase = 0;
            Active = 0;
            return 1;
        }
        if (PingPong != 0) {
            // Turn round, carrying the overshoot into the return swing so
            // the ratio moves on without a jump.
            if (Direction == 1) {
                // With a length of 100, a countdown that ended at -0.5 goes on upwards from 0.5.
                // On the way back, an end at 100.5 becomes 100 - 0.5 = 99.5.
                Counter = -Counter;
                Reverse = 1;
                Direction = 0;
                CurrentPhase = TotalPhases - 1;
            } else {
                Counter = Length[0] - (Counter - Length[0]);
                Reverse = 0;
                Direction = 1;
                CurrentPhase = 0;
            }
            return 0;
        }
        CurrentPhase = 0;
    }
    // An ordinary phase change starts the new phase afresh and drops the overshoot, unlike the
    // ping-pong turn.
    Counter = Reverse == 0 ? PhaseLength(*this, CurrentPhase) : 0.0f;
    return 0;
}

int TAnimation::GetAnimFrame(int frames) const {
    return ccCalcAnimFrame(Counter, static_cast<int>(PhaseLength(*this, CurrentPhase)), frames, Reverse);
}

int TAnimation::GetAnimFrameProper(int frames) const {
    const int frame = GetAnimFrame(frames);
    if (Reverse == 0) return frame;
    // Mirrors the frame number of a timer that counts up: of 8 frames, 2 becomes 5. The floor of 0
    // covers a frame count of 0.
    const int backwards = frames - 1 - frame;
    return backwards < 0 ? 0 : backwards;
}

float TAnimation::GetRatio() const {
    const float length = PhaseLength(*this, CurrentPhase);
    if (length == 0.0f) return 0.0f;
    return Counter / length;
}

float TAnimation::GetRatioSine() const {
    return SineOfQuarter(GetRatio());
}

float TAnimation::GetRatioSine180() const {
    return ccRatioToSine180(GetRatio());
}

float TAnimation::GetRatioInv() const {
    // Runs from 0 to 1 on a timer counting down. A phase of no length gives 1, as its ratio is 0.
    return 1.0f - GetRatio();
}

float TAnimation::GetRatioInvSine() const {
    return SineOfQuarter(1.0f - GetRatio());
}

float TAnimation::GetRatioInvSine180() const {
    return ccRatioToSine180(1.0f - GetRatio());
}

// Active, Counter and LoopTotal are left alone. On a timer already used, Reset rather than Start
// ensures that no old Counter carries over.
int TAnimation::Init(int milliseconds, int leaveActive, int reverse, int cycle, int pingPong) {
    Length[0] = TicksFor(milliseconds);
    CurrentPhase = 0;
    Finished = 0;
    TotalPhases = 1;
    Direction = 1;
    LoopCount = 0;
    Cycle = cycle;
    LeaveActive = leaveActive;
    PingPong = pingPong;
    Reverse = reverse;
    OriginalReverse = Reverse;
    return 0;
}

int TAnimation::InsertPhase(int milliseconds, int index) {
    if (TotalPhases < 0 || TotalPhases >= MAX_PHASES) return -1;
    if (index < 0 || index > TotalPhases) return -1;
    // Moves from the top down, so that no length is overwritten before it is copied: 10, 20, 30
    // with 15 put in at 1 becomes 10, 15, 20, 30. CurrentPhase is not shifted, so on a running
    // timer it may then name another phase.
    for (int i = TotalPhases; i > index; --i) Length[i] = Length[i - 1];
    Length[index] = TicksFor(milliseconds);
    ++TotalPhases;
    return 0;
}

int TAnimation::Manage() {
    if (Active == 0) return 0;
    if (Reverse == 0) {
        Counter -= Delta;
        // A countdown ends on reaching 0, but counting up ends only beyond the length. With length
        // 3 and Delta 1 that is the third tick against the fourth.
        if (!(Counter > 0.0f)) {
            EndAnim();
            return 1;
        }
    } else {
        Counter += Delta;
        if (Counter > PhaseLength(*this, CurrentPhase)) {
            EndAnim();
            return 1;
        }
    }
    return 0;
}

int TAnimation::Reset() {
    // Start refills a countdown only when Counter is not above 0; clearing it first forces a full
    // run where Start alone would resume the remainder.
    Counter = 0.0f;
    return Start();
}

int TAnimation::Start() {
    // Ping-pong turns flip Reverse, so a restart has to bring back the direction set by Init.
    if (PingPong != 0) Reverse = OriginalReverse;
    if (Reverse == 0) {
        if (Counter <= 0.0f) Counter = PhaseLength(*this, CurrentPhase);
    } else {
        Counter = 0.0f;
    }
    Active = 1;
    CurrentPhase = 0;
    Finished = 0;
    Direction = 1;
    LoopCount = 0;
    return 0;
}

int TAnimation::Stop() {
    // Goes to the last phase in the current direction, so that EndAnim sees the run as over. A
    // cycling timer with loops left therefore goes on into its next loop.
    CurrentPhase = Direction == 1 ? TotalPhases - 1 : 0;
    EndAnim();
    return 0;
}
