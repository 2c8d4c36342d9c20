#pragma once
// A camera over a world of 1024 x 768 units: the current view (an origin
// and a scale) that maps world positions to drawing positions, and a
// target view that a zoom request computes and SetViewScale makes current.
// It reads no input itself: its owner passes the pointer to Drag and a
// point and an amount to Zoom.
//
// The home view has its origin at the world's centre and scale 1; there a
// world position is its own drawing position.

class TCameraZoom {
public:
    unsigned char Dragging = 0;  // the owner's; no operation here reads it
    int MSX = 0, MSY = 0;        // the pointer at the previous Drag
    int MPosX = 0, MPosY = 0;    // the owner's
    int DoubleClickTime = 0;     // the owner's
    int DoubleClickDelay = 300;  // the owner's
    int GW = 1024, GH = 768;
    float GHW = 512.0f, GHH = 384.0f;
    float Viewscale = 1.0f;
    float WorldViewOriginX = 512.0f, WorldViewOriginY = 384.0f;
    float ZoomTargetX = 512.0f, ZoomTargetY = 384.0f;
    float ZoomTargetScale = 1.0f;
    float ZoomFactor = 1.25f;  // the owner's
    float ZoomMAX = 30.0f;
    float ZoomMin = 0.5f;

    // Both views back home; the pointer and the owner's fields stay.
    int Clear();
    float GetX(float worldX) const;
    float GetY(float worldY) const;
    // The target becomes the current view, and the drawing layer's scale
    // follows, so pictures drawn at GetX, GetY are scaled alike.
    int SetViewScale();
    // Pans both views by the pointer's movement since the previous call;
    // the owner sets MSX, MSY where a drag begins.
    int Drag(int x, int y);
    // The target for the home view scaled by the amount about (x, y): the
    // world point there stays where it is drawn. Zooms do not accumulate;
    // an amount above ZoomMAX gives the home view, one of 0 or less is
    // ignored.
    int Zoom(double x, double y, double amount);
};

// A zoom request as an owner may queue it: where, how much and what kind.
class TZoomDirection {
public:
    float X = 0.0f, Y = 0.0f;
    float ZoomAmount = 0.0f;
    int ZoomType = 0;

    static TZoomDirection Create(float x, float y, float zoomAmount, int zoomType);
};
