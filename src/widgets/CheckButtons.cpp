// Check and radio buttons: menu buttons whose pictures show their state,
// named by their base name whatever they show.
#include "resources/StringHelpers.h"
#include "widgets/TMenu.h"

int vqAddCheckButton(TMenu& menu, int state, const String& name) {
    menu.AddQuick(state != 0 ? name + u"On" : name, name);
    return 0;
}

namespace {

// Loading renames a button after its picture; it keeps its own name, and
// the menu's sounds, whatever it shows.
int Reload(TMenu& menu, TButton& button, const String& picture, const String& pictureMouseOver) {
    const String name = button.name;
    button.Load(picture, pictureMouseOver, String(), String(), 0, 0, 1);
    button.name = ccUpper(name);
    button.SoundMouseOver = menu.SoundMouseOver;
    button.SoundClick = menu.SoundClick;
    return 0;
}

}  // namespace

int vqReloadCheckButton(TMenu& menu, TButton& button, int state) {
    const String picture = state != 0 ? button.name + u"On" : button.name;
    return Reload(menu, button, picture, picture + u"MO");
}

int vqAddCheckButtonV2(TMenu& menu, int on, const String& name) {
    menu.AddQuick(on != 0 ? u"checkOn" : u"check", name);
    return 0;
}

int vqReloadCheckButtonV2(TMenu& menu, TButton& button, int on) {
    const String picture = on != 0 ? u"checkOn" : u"check";
    return Reload(menu, button, picture, picture + u"MO");
}

int vqAddRadioButton(TMenu& menu, const String& name, const String& selected, int ownOverImage) {
    if (selected == name) {
        menu.AddNew(name + u"On", ownOverImage != 0 ? name + u"OnMO" : name + u"MO", name, 0, 0, 1);
    } else {
        menu.AddNew(name, name + u"MO", name, 0, 0, 1);
    }
    return 0;
}

int vqReloadRadioButtons(TMenu& menu, const String& selected, int ownOverImage) {
    const String wanted = ccUpper(selected);
    for (const auto& button : menu.Items()) {
        if (!button) continue;
        const String name = button->name;
        if (name == wanted) {
            Reload(menu, *button, name + u"On", ownOverImage != 0 ? name + u"OnMO" : name + u"MO");
        } else {
            Reload(menu, *button, name, name + u"MO");
        }
    }
    return 0;
}
