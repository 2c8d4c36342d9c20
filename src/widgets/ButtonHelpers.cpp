/*
 * Builds menu-style image buttons and tests the pointer against rectangles. The button test turns
 * a button into a rectangle and hands it to vqCheckMouseOverPosition, which reads zmouse;
 * IsMouseInside reads Game->Mouse instead and treats the edges differently.
 */
#include "widgets/ButtonHelpers.h"

#include "audio/Globals.h"
#include "audio/TSoundBank.h"
#include "core/Globals.h"
#include "core/QVMouse.h"
#include "core/TGame.h"
#include "core/TMousePointer.h"
#include "widgets/TButton.h"

std::shared_ptr<TButton> vqMakeButton(const String& image, const String& imageMouseOver, int frameWidth,
                                      int frameHeight, int frames) {
    auto button = std::make_shared<TButton>();
    button->UseMenuPath = 1;
    button->Load(image, imageMouseOver, String(), String(), frameWidth, frameHeight, frames);
    // Half the screen's width, not its height: every such button stands at 400.
    button->CentreX(ScreenWidth / 2);
    // The sound bank must exist before a button is made, as it is used here without a test.
    button->SoundMouseOver = sounds->Find(u"buttonMO");
    button->SoundClick = sounds->Find(u"buttonclick");
    return button;
}

int IsMouseInside(int x1, int y1, int x2, int y2) {
    if (!Game || !Game->Mouse) return 0;
    const int x = Game->Mouse->x;
    const int y = Game->Mouse->y;
    // Edges are outside: with x1 = 10 and x2 = 20, only 11 to 19 count.
    return x1 < x && x < x2 && y1 < y && y < y2 ? 1 : 0;
}

int vqCheckMouseOverPosition(int x1, int y1, int x2, int y2) {
    if (!zmouse) return 0;
    return x1 <= zmouse->x && zmouse->x <= x2 && y1 <= zmouse->y && zmouse->y <= y2 ? 1 : 0;
}

int vqCheckMouseOverButton(const TButton* button) {
    if (!button) return 0;
    const int x = static_cast<int>(button->x);
    const int y = static_cast<int>(button->y);
    // Position and size are added before truncating: a button at x 10.6 with w 100 is hit from 10
    // to 110, both included.
    return vqCheckMouseOverPosition(x, y, static_cast<int>(button->x + static_cast<float>(button->w)),
                                    static_cast<int>(button->y + static_cast<float>(button->h)));
}
