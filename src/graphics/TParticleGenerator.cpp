/*
 * Counts down an interval and calls the callback each time it runs out, until Qty reaches 0 and
 * the generator turns inactive. The emission point drifts first, so a callback sees this tick's
 * position.
 */
#include "graphics/TParticleGenerator.h"

#include "core/Globals.h"
#include "graphics/TickLength.h"

std::shared_ptr<TParticleGenerator> TParticleGenerator::Create(float px, float py, int quantity,
                                                               float intervalMs, TGeneratorHook callback,
                                                               int data1, int data2, int makeNow) {
    auto generator = std::make_shared<TParticleGenerator>();
    generator->Active = 1;
    generator->x = px;
    generator->y = py;
    // The make-now call is the first emission.
    generator->Qty = quantity - 1;
    generator->Interval = ccTicksFor(intervalMs);
    generator->IntervalCounter = generator->Interval;
    generator->MakeParticleFunction = callback;
    generator->Data1 = data1;
    generator->Data2 = data2;
    if (makeNow != 0 && callback) callback(*generator);
    return generator;
}

int TParticleGenerator::Manage() {
    if (Active == 0) return -1;
    x += dx * Delta;
    y += dy * Delta;
    // An Interval of 0 ends here every tick, which also keeps the loop below from running forever.
    if (IntervalCounter <= 0.0f) return 0;
    IntervalCounter -= Delta;
    // An interval shorter than the tick emits several times in one tick.
    while (IntervalCounter <= 0.0f) {
        // Adding keeps the remainder: with Interval 0.5 and Delta 1 the counter goes 0.5, -0.5, 0,
        // 0.5 and emits twice.
        IntervalCounter += Interval;
        --Qty;
        if (MakeParticleFunction) MakeParticleFunction(*this);
        if (Qty == 0) {
            Active = 0;
            return 1;
        }
    }
    return 0;
}
