/*
 * Builds slide lines and passes Start, Manage and Draw on to each of them. Lines added after Start
 * stand still until they are started themselves.
 */
#include "graphics/TSlideLineList.h"

#include "core/DrawingLayer.h"
#include "graphics/TColor.h"

TSlideLineList::TSlideLineList() : Color(TColor::Create(0, 0, 0, 1.0f)) {}

std::shared_ptr<TSlideLine> TSlideLineList::Add(const String& text, int startX, int startY, int endX, int endY,
                                                int milliseconds) {
    auto line = std::make_shared<TSlideLine>();
    line->InitLine(text, startX, startY, endX, endY, milliseconds);
    // The pointer is shared, so altering the colour object reaches all these lines, while giving
    // the list another object affects only lines added later.
    line->Color = Color;
    AddLast(line);
    return line;
}

int TSlideLineList::Start() {
    ForEach([](const Item& line) { line->Start(); });
    return 0;
}

int TSlideLineList::Manage() {
    ForEach([](const Item& line) { line->Manage(); });
    return 0;
}

int TSlideLineList::Draw() {
    ForEach([](const Item& line) { line->Draw(); });
    ccRenderer().SetColor(255, 255, 255);
    return 0;
}
