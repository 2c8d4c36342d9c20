/*
 * Moves a point along a cubic Bezier curve from a to d, with b and c as the handles that bend it.
 * Init sets the curve and puts t, the place along it, at 0; each Logic call steps t, works out the
 * point and, if asked, fits the next step to a steady pixel speed. GetPoint also keeps t in range,
 * so it is more than a plain query. DrawCurve and TestCurve show the curve and let the pointer
 * shape it.
 */
#include "graphics/TBezier.h"

#include <cmath>

#include "core/DrawingLayer.h"
#include "core/Globals.h"
#include "core/TGame.h"
#include "core/TMousePointer.h"
#include "platform/Stream.h"

// The values carry no names in the stream, so Load must read the same fields in the same order,
// floats before ints.
int TBezier::Save(platform::Stream& stream) const {
    for (float value : {ax, ay, bx, by, cx, cy, dx, dy, t, x, y, baseSpeed, currSpeed}) stream.WriteFloat(value);
    for (int value : {speedCorr, goBackward, reset}) stream.WriteInt(value);
    return 0;
}

int TBezier::Load(platform::Stream& stream) {
    for (float* value : {&ax, &ay, &bx, &by, &cx, &cy, &dx, &dy, &t, &x, &y, &baseSpeed, &currSpeed})
        *value = stream.ReadFloat();
    for (int* value : {&speedCorr, &goBackward, &reset}) *value = stream.ReadInt();
    return 0;
}

int TBezier::Init(int pax, int pay, int pbx, int pby, int pcx, int pcy, int pdx, int pdy, float speed,
                  int correctSpeed, int backward, int wrap) {
    ax = static_cast<float>(pax);
    ay = static_cast<float>(pay);
    bx = static_cast<float>(pbx);
    by = static_cast<float>(pby);
    cx = static_cast<float>(pcx);
    cy = static_cast<float>(pcy);
    dx = static_cast<float>(pdx);
    dy = static_cast<float>(pdy);
    baseSpeed = speed;
    speedCorr = correctSpeed;
    goBackward = backward;
    reset = wrap;
    // With correction the first MovePoint works out the step.
    if (speedCorr == 0) currSpeed = baseSpeed;
    x = ax;
    y = ay;
    t = 0.0f;
    return 0;
}

// With a and b at 0 and c and d at 100, the middle is 0.375 * 100 + 0.125 * 100 = 50.
int TBezier::GetPoint(float at, float& outX, float& outY) {
    const float u = 1.0f - at;
    outX = ax * u * u * u + 3.0f * bx * u * u * at + 3.0f * cx * u * at * at + dx * at * at * at;
    outY = ay * u * u * u + 3.0f * by * u * u * at + 3.0f * cy * u * at * at + dy * at * at * at;
    // Corrects the member t but not the point just worked out, which still lies slightly beyond
    // the end. The corrected t takes effect with the next call.
    if (at > 1.0f) {
        t = reset != 0 ? 0.0f : 1.0f;
    } else if (at < 0.0f) {
        t = reset != 0 ? 1.0f : 0.0f;
    }
    return 0;
}

int TBezier::MovePoint(float& outX, float& outY) {
    if (goBackward != 0) {
        t -= currSpeed * Delta;
    } else {
        t += currSpeed * Delta;
    }
    // GetPoint may wrap or limit t, so the old value is kept for the slope to belong to the point
    // just returned.
    const float t1 = t;
    const float u = 1.0f - t1;
    GetPoint(t, x, y);
    if (speedCorr != 0) {
        const float slopeX =
            -3.0f * ax * u * u + 3.0f * bx * u * (u - 2.0f * t1) + 3.0f * cx * t1 * (2.0f * u - t1) + 3.0f * dx * t1 * t1;
        const float slopeY =
            -3.0f * ay * u * u + 3.0f * by * u * (u - 2.0f * t1) + 3.0f * cy * t1 * (2.0f * u - t1) + 3.0f * dy * t1 * t1;
        // This is how many pixels the point moves per unit of t. Evenly spaced points 0, 100, 200,
        // 300 on one axis give 300, so a baseSpeed of 3 makes the next step 0.01. Without
        // correction baseSpeed is itself the step in t.
        const float length = std::sqrt(slopeX * slopeX + slopeY * slopeY);
        // Where the curve stands still (all its points on one spot, or at an
        // end whose handle lies on it) there is no pixel speed to keep, and
        // the step is 0 rather than unbounded.
        const float step = length > 0.0f ? baseSpeed / length : 0.0f;
        currSpeed = std::isfinite(step) ? step : 0.0f;
    }
    outX = x;
    outY = y;
    return 0;
}

int TBezier::Logic(float& outX, float& outY) { return MovePoint(outX, outY); }

int TBezier::DrawCurve() {
    auto& gfx = ccRenderer();
    gfx.DrawLine(ax, ay, bx, by, true);
    gfx.DrawLine(cx, cy, dx, dy, true);
    float px = ax, py = ay;
    // The loop stays within 0..1, so GetPoint leaves t alone and drawing does not disturb a point
    // on its way.
    for (float at = 0.0f; at <= 1.0f; at += 0.01f) {
        float qx = 0.0f, qy = 0.0f;
        GetPoint(at, qx, qy);
        gfx.DrawRect(qx - 1.0f, qy - 1.0f, 3.0f, 3.0f);
        gfx.DrawLine(px, py, qx, qy, true);
        px = qx;
        py = qy;
    }
    return 0;
}

// A forward curve that wraps goes back to 0 on passing 1, so it reads as finished only if t lands
// exactly on 1.
int TBezier::IsFinished() const { return t >= 1.0f ? 1 : 0; }

int TBezier::TestCurve(int pax, int pay, int pdx, int pdy) {
    ax = static_cast<float>(pax);
    ay = static_cast<float>(pay);
    dx = static_cast<float>(pdx);
    dy = static_cast<float>(pdy);
    if (Game && Game->Mouse) {
        const TMousePointer& mouse = *Game->Mouse;
        // The pointer's place becomes handle b while b1 is above 0 and handle c while b2 is.
        // Otherwise the handles keep their last places, and the curve is drawn either way.
        if (mouse.b1 > 0) {
            bx = static_cast<float>(mouse.x);
            by = static_cast<float>(mouse.y);
        }
        if (mouse.b2 > 0) {
            cx = static_cast<float>(mouse.x);
            cy = static_cast<float>(mouse.y);
        }
    }
    return DrawCurve();
}

// After a MovePoint that overran the end, this uses the corrected t, so it can differ from the
// point MovePoint returned.
int TBezier::GetCurrentPoint(float& outX, float& outY) { return GetPoint(t, outX, outY); }
