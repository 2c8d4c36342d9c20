#pragma once
// A record of one integer, for whatever a collision test wants to hand on.
class TCollideObject {
public:
    int Value = 0;
};
