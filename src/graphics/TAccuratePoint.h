#pragma once
// A point in single precision.

class TAccuratePoint {
public:
    float X = 0.0f;
    float Y = 0.0f;

    int Set(float x, float y) {
        X = x;
        Y = y;
        return 0;
    }
};
