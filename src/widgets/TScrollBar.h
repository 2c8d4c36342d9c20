#pragma once
// A polled scroll bar: a slider picture dragged along a straight track,
// two arrow buttons beyond the track's ends that step the value (and keep
// stepping while held), an optional background and a light glow on the
// slider while it is dragged. The value runs from 0 to ValueMax.
#include <memory>

#include "platform/String.h"

class TGameImage;
class TMenu;

class TScrollBar {
public:
    virtual ~TScrollBar();

    std::shared_ptr<TGameImage> Background;
    float BackgroundX = 0.0f, BackgroundY = 0.0f;
    std::shared_ptr<TGameImage> Slider;
    std::shared_ptr<TMenu> Menu;
    int Vertical = 1;
    int Value = 0;
    double ValuePrecise = 0.0;
    double ValueStep = 1.0;
    int Size = 0;  // track length in pixels
    double ValueMax = 0.0;
    int SliderPosition = 0;
    int SliderSelected = 0;
    int SliderOffset = 0;
    float X = 0.0f, Y = 0.0f;
    String UpName, DownName;
    int FixedGlowOnMO = 0;
    float SliderGlow = 0.0f;
    float GlowMax = 0.5f;
    float GlowSpeed = 0.02f;
    float Scale = 1.0f;

    static std::shared_ptr<TScrollBar> Create(std::shared_ptr<TGameImage> slider, int size, double valueMax,
                                              float px, float py, int vertical);
    virtual int DisableButtons();
    virtual int Draw();
    virtual int Kill();
    virtual int Manage();
    // Arrow buttons from the menu folder; held, they repeat after 400 ms
    // and then every 100 ms.
    virtual int SetArrows(const String& upImage, const String& downImage, int clickMs);
    virtual int SetBackground(std::shared_ptr<TGameImage> image, float px, float py);
    virtual int SetCoords(float px, float py);
    virtual int SliderSetPosition(double value);
    virtual int ValueCalc();
    virtual int ValueRound();
};
