#pragma once
// A pair of integers: the answers of the native pointer-position and
// window-origin queries.

class TPoint {
public:
    int X = 0;
    int Y = 0;

    int Set(int x, int y) {
        X = x;
        Y = y;
        return 0;
    }
};
