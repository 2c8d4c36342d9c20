#pragma once
// What the menu screens do alike as they load, start and leave.
#include <memory>

#include "platform/String.h"

class TScreen;
class TMenu;

// A 500 ms fade-out to the screen that leaves the music alone; a fade
// already under way keeps the destination it was started for.
void vqFadeOutTo(const std::shared_ptr<TScreen>& screen);
// The menu screens' start after the base start: the 500 ms fade-in, the
// pointer on and the tick clock reset.
void vqFadeIn();
// The pointer sparkles of the menu screens.
void vqPointerSparkles();
// A menu with the screens' sounds at (0, 0) with the given gap.
std::shared_ptr<TMenu> vqScreenMenu(int gap);
// The background of the general image bank with its handle at its centre.
void vqCentredBackground(TScreen& screen, const String& name);
// Draws the screen's background centred, offset by (x, y), with the solid
// blend, then switches to the alpha blend.
void vqDrawCentredBackground(const TScreen& screen, float x, float y);
// The information panel and its text under a hovered choice.
void vqDrawInformation(const String& key, float textY);

// The variant and opponents screens: the "playscreen" background, the
// pulsing heading, two choices stacked from y 215 that grow under the
// pointer and "back" at y 520; the pointer sparkles, the music left alone
// by Escape, and the random generator seeded afresh.
void vqLoadChoiceScreen(TScreen& screen, const String& heading, const String& first, const String& second,
                        std::shared_ptr<TMenu>& mainMenu, std::shared_ptr<TMenu>& gameMenu);
// What the pointer over a choice explains: the text key and its top.
struct TChoiceNote {
    const char16_t* choice;
    const char16_t* key;
    float textY;
};
// Their frame: background, heading, the note of the hovered choice, then
// "back" and the choices.
void vqDrawChoiceScreen(const TScreen& screen, float x, float y, TMenu& mainMenu, TMenu& gameMenu,
                        const TChoiceNote& first, const TChoiceNote& second);
