#include "table/TableBackgrounds.h"

#include "graphics/Globals.h"
#include "graphics/TImageBank.h"
#include "resources/ConfigIni.h"
#include "resources/StringHelpers.h"

int vqBackgroundSetting() {
    // What is not a picture number cycles, as the default does.
    if (CurrentBackground < 0 || CurrentBackground > numBackgrounds) CurrentBackground = 0;
    return CurrentBackground;
}

std::shared_ptr<TGameImage> vqTableBackground(int number) {
    return images->Find(u"gamescreen" + ccIntToString(number));
}
