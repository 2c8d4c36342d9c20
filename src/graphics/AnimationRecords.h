#pragma once
// The states of an animation timer and of a sine counter as records on a
// binary stream (little-endian, like every stream of ours).
//
// Animation: int32 presence (0 none, and the record ends), then int32
// Active, float32 Counter, int32 CurrentPhase, Cycle, Finished,
// LeaveActive, Reverse, TotalPhases n, and n float32 phase lengths in ticks.
// Sine counter: int32 presence (exactly 1 for a counter), then Counter,
// EndPoint, ratio, Speed and StartPoint as int32, truncated toward zero.
// A stream that ends inside a record raises the stream layer's read error.
#include <memory>

namespace platform {
class Stream;
}
class TAnimation;
class TSineCounter;

// A null stream writes nothing. Returns 0.
int vqSaveTAnimation(platform::Stream* stream, const TAnimation* animation);
// Null for a null stream or an absent animation. Fields not in the record
// keep a new timer's defaults. A phase count outside 0 .. MAX_PHASES is
// brought into that range; the lengths past the last phase kept are read
// and dropped, so the stream stays at the record's end.
std::unique_ptr<TAnimation> vqLoadTAnimation(platform::Stream* stream);
int vqSaveTSineCounter(platform::Stream* stream, const TSineCounter* counter);
std::unique_ptr<TSineCounter> vqLoadTSineCounter(platform::Stream* stream);
