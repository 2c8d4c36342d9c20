#pragma once
// Emits particles through a callback: once at creation when asked, then a
// given number of times at a fixed interval while its owner manages it.
#include <memory>

class TParticleGenerator;

using TGeneratorHook = int (*)(TParticleGenerator& generator);

class TParticleGenerator {
public:
    int Active = 1;
    float x = 0.0f, y = 0.0f;    // emission point, for the callback
    float dx = 0.0f, dy = 0.0f;  // its velocity per tick
    int Qty = 0;                 // emissions still to come
    float Interval = 0.0f;       // ticks
    float IntervalCounter = 0.0f;
    TGeneratorHook MakeParticleFunction = nullptr;
    int Data1 = 0, Data2 = 0;

    // A quantity of N with makeNow set emits N times in all.
    static std::shared_ptr<TParticleGenerator> Create(float x, float y, int quantity, float intervalMs,
                                                      TGeneratorHook callback, int data1, int data2,
                                                      int makeNow);
    // -1 once no longer active, 1 on the tick it finishes, else 0.
    int Manage();
};
