#pragma once
// Slide lines started, managed and drawn together in the order they were
// added, all in the list's one colour: changing it recolours every line.
#include <memory>

#include "graphics/TObjectList.h"
#include "graphics/TSlideLine.h"
#include "platform/String.h"

class TColor;

class TSlideLineList : public TObjectList<TSlideLine> {
public:
    TSlideLineList();

    std::shared_ptr<TColor> Color;

    // A new line (not started) appended at the end.
    std::shared_ptr<TSlideLine> Add(const String& text, int startX, int startY, int endX, int endY,
                                    int milliseconds);
    int Start();
    int Manage();
    // Every line, then the drawing colour back to white.
    int Draw();
};
