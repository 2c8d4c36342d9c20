/*
 * Keeps a view onto a world as an origin and a scale, each with a target. Zoom sets only the
 * targets, and SetViewScale makes them current and passes the scale to the renderer. Drag moves
 * origin and target together, so a later SetViewScale does not undo it.
 */
#include "widgets/TCameraZoom.h"

#include "core/DrawingLayer.h"

namespace {

// The origin may travel anywhere over the world, not beyond it.
void ClampOrigin(float& origin, float& target, int size) {
    // The target is set along with the origin, so both agree at the edge.
    if (origin < 0.0f) {
        origin = target = 0.0f;
    } else if (origin > static_cast<float>(size)) {
        origin = target = static_cast<float>(size);
    }
}

float Clamped(float value, int size) {
    if (value > static_cast<float>(size)) return static_cast<float>(size);
    return value < 0.0f ? 0.0f : value;
}

}  // namespace

int TCameraZoom::Clear() {
    // Home again; what belongs to the pointer and to the owner stays.
    const TCameraZoom kept = *this;
    *this = TCameraZoom();
    // The assignment above resets every field, so one that should survive Clear has to be copied
    // back here.
    Dragging = kept.Dragging;
    MSX = kept.MSX;
    MSY = kept.MSY;
    MPosX = kept.MPosX;
    MPosY = kept.MPosY;
    DoubleClickTime = kept.DoubleClickTime;
    DoubleClickDelay = kept.DoubleClickDelay;
    return 0;
}

// With GHW 400, origin 450 and scale 2, world x 100 lands at (100 + 400 - 450) * 2 = 100.
float TCameraZoom::GetX(float worldX) const { return (worldX + GHW - WorldViewOriginX) * Viewscale; }

float TCameraZoom::GetY(float worldY) const { return (worldY + GHH - WorldViewOriginY) * Viewscale; }

int TCameraZoom::SetViewScale() {
    WorldViewOriginX = ZoomTargetX;
    WorldViewOriginY = ZoomTargetY;
    Viewscale = ZoomTargetScale;
    ccRenderer().SetScale(Viewscale, Viewscale);
    return 0;
}

int TCameraZoom::Drag(int x, int y) {
    // Pointer pixels become world units: 20 pixels at scale 2 move the origin by 10.
    const float dx = static_cast<float>(x - MSX) / Viewscale;
    const float dy = static_cast<float>(y - MSY) / Viewscale;
    WorldViewOriginX -= dx;
    ZoomTargetX -= dx;
    WorldViewOriginY -= dy;
    ZoomTargetY -= dy;
    MSX = x;
    MSY = y;
    ClampOrigin(WorldViewOriginX, ZoomTargetX, GW);
    ClampOrigin(WorldViewOriginY, ZoomTargetY, GH);
    return 0;
}

int TCameraZoom::Zoom(double x, double y, double amount) {
    // No scale comes of nothing or less: a request like that changes
    // nothing rather than leave a view that cannot be drawn.
    if (!(amount > 0.0)) return 0;
    ZoomTargetScale = 1.0f;
    if (!(1.0f < ZoomMAX) || 1.0f < ZoomMin) return 0;
    // Beyond the limit the view goes back to scale 1; k is then 0 and the target is the centre.
    if (amount > static_cast<double>(ZoomMAX)) amount = 1.0;
    ZoomTargetScale = static_cast<float>(amount);
    const double k = 1.0 - 1.0 / amount;
    // Keeps the chosen point in place: GHW 400, x 300 and amount 2 give 400 + 300 * 0.5 = 550, and
    // GetX(300) is again 300.
    ZoomTargetX = Clamped(static_cast<float>(static_cast<double>(GHW) + x * k), GW);
    ZoomTargetY = Clamped(static_cast<float>(static_cast<double>(GHH) + y * k), GH);
    return 0;
}

TZoomDirection TZoomDirection::Create(float x, float y, float zoomAmount, int zoomType) {
    TZoomDirection direction;
    direction.X = x;
    direction.Y = y;
    direction.ZoomAmount = zoomAmount;
    direction.ZoomType = zoomType;
    return direction;
}
