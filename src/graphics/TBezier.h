#pragma once
// A point moved along a cubic Bezier curve (start a, handles b and c, end
// d), forward or backward, by a fixed step of the curve parameter or, with
// speed correction, at a steady number of pixels a tick; at the ends it
// wraps round or stops. Its whole state saves to 64 bytes.
namespace platform {
class Stream;
}

class TBezier {
public:
    float ax = 0.0f, ay = 0.0f;
    float bx = 0.0f, by = 0.0f;
    float cx = 0.0f, cy = 0.0f;
    float dx = 0.0f, dy = 0.0f;
    float t = 0.0f;            // 0 at the start, 1 at the end
    float x = 0.0f, y = 0.0f;  // the point as MovePoint last placed it
    float baseSpeed = 0.0f;    // parameter a tick, or pixels a tick with speedCorr
    float currSpeed = 0.0f;    // parameter step a tick in force
    int speedCorr = 0;
    int goBackward = 0;
    int reset = 1;             // 1 wrap at the ends, 0 stop there

    int Save(platform::Stream& stream) const;
    // Reads what Save wrote; nothing is checked.
    int Load(platform::Stream& stream);
    int Init(int pax, int pay, int pbx, int pby, int pcx, int pcy, int pdx, int pdy, float speed,
             int correctSpeed, int backward, int wrap);
    // The curve at `at` (also outside 0..1); a stored t outside that range
    // wraps or stops as `reset` says.
    int GetPoint(float at, float& outX, float& outY);
    // One tick along the curve; the new position comes out.
    int MovePoint(float& outX, float& outY);
    int Logic(float& outX, float& outY);
    // The two handles and the curve in the current colour and blend.
    int DrawCurve();
    int IsFinished() const;
    // Sets the ends; the held left and right buttons drag the first and the
    // second handle to the pointer. Then draws.
    int TestCurve(int pax, int pay, int pdx, int pdy);
    int GetCurrentPoint(float& outX, float& outY);
};
