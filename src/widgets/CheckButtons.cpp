// Check buttons: a menu button whose pictures show its state, named by its
// base name whatever it shows.
#include "resources/StringHelpers.h"
#include "widgets/TMenu.h"

int vqAddCheckButton(TMenu& menu, int state, const String& name) {
    menu.AddQuick(state != 0 ? name + u"On" : name, name);
    return 0;
}

int vqReloadCheckButton(TMenu& menu, TButton& button, int state) {
    const String name = button.name;
    const String picture = state != 0 ? name + u"On" : name;
    button.Load(picture, picture + u"MO", String(), String(), 0, 0, 1);
    button.name = ccUpper(name);
    button.SoundMouseOver = menu.SoundMouseOver;
    button.SoundClick = menu.SoundClick;
    return 0;
}
