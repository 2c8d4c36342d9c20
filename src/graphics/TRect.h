#pragma once
// An integer rectangle: left, top, right and bottom.

class TRect {
public:
    int L = 0;
    int T = 0;
    int R = 0;
    int B = 0;
};
