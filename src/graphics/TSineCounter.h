#pragma once
// An angle in degrees that Speed advances every tick between StartPoint and
// EndPoint, wrapping round or stopping at a limit, with its sine in ratio.
#include <memory>

class TSineCounter {
public:
    int Active = 1;
    float Counter = 0.0f;
    float Speed = 1.0f;
    float StartPoint = 0.0f;
    float EndPoint = 360.0f;
    float ratio = 0.0f;
    int RunOnce = 0;

    static std::unique_ptr<TSineCounter> Create(float start, float end, float speed, int runOnce);

    int Init(float start, float end, float speed, int runOnce);
    // 0 while inactive, else 1.
    int Manage();
    int SetCounter(float angle);
};
