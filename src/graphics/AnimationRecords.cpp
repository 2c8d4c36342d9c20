/*
 * Writes animation timers and sine counters to a stream as flat records and rebuilds them from it.
 * Each record opens with a presence flag, 0 standing for a null object, so that a loader can
 * return null after reading that one integer. The fields carry no names or sizes, so each save and
 * load pair must keep the same order and types.
 */
#include "graphics/AnimationRecords.h"

#include <algorithm>

#include "graphics/TAnimation.h"
#include "graphics/TSineCounter.h"
#include "platform/Stream.h"

int vqSaveTAnimation(platform::Stream* stream, const TAnimation* animation) {
    if (!stream) return 0;
    if (!animation) {
        stream->WriteInt(0);
        return 0;
    }
    // A timer whose owner wrote a phase count past the table still writes
    // a record that reads back: only the lengths it holds are counted.
    const int phases = std::clamp(animation->TotalPhases, 0, TAnimation::MAX_PHASES);
    stream->WriteInt(1);
    stream->WriteInt(animation->Active);
    stream->WriteFloat(animation->Counter);
    stream->WriteInt(animation->CurrentPhase);
    stream->WriteInt(animation->Cycle);
    stream->WriteInt(animation->Finished);
    stream->WriteInt(animation->LeaveActive);
    stream->WriteInt(animation->Reverse);
    // The count written must equal the number of floats that follow, because the loader reads
    // exactly that many.
    stream->WriteInt(phases);
    for (int i = 0; i < phases; ++i) stream->WriteFloat(animation->Length[static_cast<std::size_t>(i)]);
    return 0;
}

std::unique_ptr<TAnimation> vqLoadTAnimation(platform::Stream* stream) {
    if (!stream) return nullptr;
    if (stream->ReadInt() == 0) return nullptr;
    auto animation = std::make_unique<TAnimation>();
    animation->Active = stream->ReadInt();
    animation->Counter = stream->ReadFloat();
    animation->CurrentPhase = stream->ReadInt();
    animation->Cycle = stream->ReadInt();
    animation->Finished = stream->ReadInt();
    animation->LeaveActive = stream->ReadInt();
    animation->Reverse = stream->ReadInt();
    const int stored = stream->ReadInt();
    // Lengths past the table are still read, then dropped, so that the stream ends up behind the
    // whole record: with MAX_PHASES + 2 stored, the last two floats are consumed but not kept.
    for (int i = 0; i < stored; ++i) {
        const float length = stream->ReadFloat();
        if (i < TAnimation::MAX_PHASES) animation->Length[static_cast<std::size_t>(i)] = length;
    }
    // A negative count reads no lengths and becomes 0.
    animation->TotalPhases = std::clamp(stored, 0, TAnimation::MAX_PHASES);
    return animation;
}

int vqSaveTSineCounter(platform::Stream* stream, const TSineCounter* counter) {
    if (!stream) return 0;
    if (!counter) {
        stream->WriteInt(0);
        return 0;
    }
    stream->WriteInt(1);
    // The fields travel as whole numbers, cut toward zero: a Counter of 12.9 comes back as 12.
    stream->WriteInt(static_cast<int>(counter->Counter));
    stream->WriteInt(static_cast<int>(counter->EndPoint));
    stream->WriteInt(static_cast<int>(counter->ratio));
    stream->WriteInt(static_cast<int>(counter->Speed));
    stream->WriteInt(static_cast<int>(counter->StartPoint));
    return 0;
}

std::unique_ptr<TSineCounter> vqLoadTSineCounter(platform::Stream* stream) {
    if (!stream) return nullptr;
    // Only a flag of 1 counts as present here, while vqLoadTAnimation takes any nonzero flag.
    if (stream->ReadInt() != 1) return nullptr;
    auto counter = std::make_unique<TSineCounter>();
    counter->Counter = static_cast<float>(stream->ReadInt());
    counter->EndPoint = static_cast<float>(stream->ReadInt());
    counter->ratio = static_cast<float>(stream->ReadInt());
    counter->Speed = static_cast<float>(stream->ReadInt());
    counter->StartPoint = static_cast<float>(stream->ReadInt());
    return counter;
}
