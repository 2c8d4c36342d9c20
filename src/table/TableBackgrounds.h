#pragma once
// The four felt pictures the table lies on, "gamescreen1" to "gamescreen4"
// of the general image bank, and the setting that fixes one of them or
// lets them cycle.
#include <memory>

class TGameImage;

constexpr int numBackgrounds = 4;

// The setting "Background" as the table uses it: 0 cycles, 1 to 4 fixes
// that picture. Any other value (a hand-edited file) is put back to 0.
int vqBackgroundSetting();
// The picture of the number 1 to 4.
std::shared_ptr<TGameImage> vqTableBackground(int number);
