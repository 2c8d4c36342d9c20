// The button menu's layout: bounds, moving, centring, rows and columns,
// recorded coordinates and scaling.
#include "core/Globals.h"
#include "widgets/TMenu.h"

namespace {

// Far beyond any screen, so the first button always replaces it.
constexpr float kFar = 10000.0f;

// The buttons' extent along one axis: from the smallest start to the
// largest end, each truncated to whole pixels; an empty menu gives -20000.
int Extent(TMenu& menu, bool horizontal) {
    int low = static_cast<int>(kFar), high = -static_cast<int>(kFar);
    menu.ForEach([&](const TMenu::Item& button) {
        const float start = horizontal ? button->x : button->y;
        const float end = start + static_cast<float>(horizontal ? button->w : button->h);
        if (start < static_cast<float>(low)) low = static_cast<int>(start);
        if (end > static_cast<float>(high)) high = static_cast<int>(end);
    });
    return high - low;
}

}  // namespace

int TMenu::StoreOriginalCoords() {
    ForEach([](const Item& button) { button->StoreOriginalCoords(); });
    OX = x;
    OY = y;
    return 0;
}

int TMenu::CalcLeft() {
    x = kFar;
    ForEach([&](const Item& button) {
        if (button->x < x) x = button->x;
    });
    return 0;
}

int TMenu::CalcTop() {
    y = kFar;
    ForEach([&](const Item& button) {
        if (button->y < y) y = button->y;
    });
    return 0;
}

int TMenu::CalcCoords() {
    CalcLeft();
    return CalcTop();
}

int TMenu::CalcWidth() {
    w = Extent(*this, true);
    return w;
}

int TMenu::CalcHeight() {
    h = Extent(*this, false);
    return h;
}

int TMenu::SetX(float newX) {
    CalcLeft();
    const float delta = newX - x;
    x = newX;
    ForEach([&](const Item& button) { button->MoveBy(delta, 0.0f); });
    return 0;
}

int TMenu::SetY(float newY) {
    CalcTop();
    const float delta = newY - y;
    y = newY;
    ForEach([&](const Item& button) { button->MoveBy(0.0f, delta); });
    return 0;
}

int TMenu::SetPairX(const String& first, const String& second, int newX) {
    auto left = FindButton(first);
    auto right = FindButton(second);
    if (!left || !right) return 0;
    const int delta = static_cast<int>(static_cast<float>(newX) - left->x);
    left->x = static_cast<float>(newX);
    right->x += static_cast<float>(delta);
    return 0;
}

int TMenu::ScaleMenu(float scaleX, float scaleY) {
    ForEach([&](const Item& button) {
        button->ScaleX = scaleX;
        button->ScaleY = scaleY;
        button->x = (button->ox - x) * scaleX + x;
        button->y = (button->oy - y) * scaleY + y;
    });
    return 0;
}

int TMenu::CentreHoriz() {
    CalcWidth();
    return SetX(static_cast<float>((ScreenWidth - w) / 2));
}

int TMenu::CentreVert() {
    CalcHeight();
    return SetY(static_cast<float>((ScreenHeight - h) / 2));
}

int TMenu::Centre() {
    CentreHoriz();
    return CentreVert();
}

// Each button starts where the one before it ended, plus the gap, so
// buttons of any size stand edge to edge and never overlap.
int TMenu::MakeRow(int gap) {
    float left = 0.0f;
    ForEach([&](const Item& button) {
        button->MoveBy(left - button->x, -button->y);
        left += static_cast<float>(button->w + gap);
    });
    return Centre();
}

int TMenu::MakeColumn(int gap) {
    float top = 0.0f;
    ForEach([&](const Item& button) {
        button->MoveBy(-button->x, top - button->y);
        top += static_cast<float>(button->h + gap);
    });
    return Centre();
}
