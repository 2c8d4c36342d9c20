#pragma once
// Base of every screen: a background image, a header sprite, a button
// menu and a name, and the order in which the core brings a screen up and
// takes it down. Loading, running, drawing and letting go of those
// contents is the widgets' (widgets/TScreenContents.cpp).
#include <memory>

#include "platform/String.h"

namespace platform {
class Image;
}
class TSprite;
class TMenu;

class TScreen : public std::enable_shared_from_this<TScreen> {
public:
    virtual ~TScreen() = default;

    std::shared_ptr<platform::Image> Image;
    std::shared_ptr<TSprite> Header;
    String Ext = u".png";
    std::shared_ptr<TMenu> Menu;
    String name;
    int StopKill = 0;
    int StopInit = 0;
    std::shared_ptr<TScreen> Destination;

    virtual int ImageLoad(const String& imageName, int flags, int frames);
    virtual int HeaderLoad(const String& imageName, float x, float y, int frames);
    virtual int PreStart();
    virtual int ResetStops();
    virtual int Load();
    virtual int Start();
    virtual int CoreStart();
    virtual int PostFadeIn();
    virtual int PostFadeOut();
    virtual int Kill();
    virtual int Logic();
    virtual int Draw();
    // Sets Game->DestinationTScreen for Escape; the result is the fade
    // length in milliseconds, 0 meaning the default.
    virtual int SetEscDestination();
    virtual int SpecificKeys();
};
