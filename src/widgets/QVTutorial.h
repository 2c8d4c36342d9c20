#pragma once
// A paged picture overlay: an optional title picture, pages named by a
// prefix and a number (prefix + "1" ... prefix + N, each ".png"), and the
// buttons "tutprev", "tutclose" and "tutnext". The owner calls Logic once
// per tick and Draw once per frame while the tutorial is due, and learns
// from isActive becoming 0 that the player closed it. Whether a tutorial is
// due at all is the owner's decision.
#include <memory>
#include <vector>

#include "platform/String.h"

namespace platform {
class Image;
}
class TMenu;

class QVTutorial {
public:
    QVTutorial();
    virtual ~QVTutorial();

    std::vector<std::shared_ptr<platform::Image>> pages;
    int numPages = 0;
    int currPage = 0;
    int pageAddCounter = 0;
    std::shared_ptr<TMenu> menu;
    int showThisTutorial = 1;  // kept for the owner
    int posx = 0, posy = 0;    // the page's top-left corner; set before Init to move the buttons too
    int width = 0, height = 0;
    int isActive = 0;
    std::shared_ptr<platform::Image> titleImage;  // drawn 177 pixels above the page

    virtual int Init(int show, int pageCount, const String& prefix, const String& title);
    // Index the page went to, or 0 when every page is already loaded.
    virtual int AddPage(const String& name);
    virtual int Logic();
    virtual int Draw();
    virtual int PrevPage();
    virtual int NextPage();
    virtual int Close();
    virtual int selectPage(int page);
};
