// The screen base's own contents, which are the widgets' and the
// drawing's: the background picture, the header sprite and the button
// menu, loaded, run, drawn and let go. The order in which the core brings
// a screen up and takes it down is core/TScreen.cpp.
#include "core/DrawingLayer.h"
#include "core/Globals.h"
#include "core/Input.h"
#include "core/TFixedRateLogic.h"
#include "core/TGame.h"
#include "core/TMousePointer.h"
#include "core/TScreen.h"
#include "graphics/DrawHelpers.h"
#include "graphics/TGameImage.h"
#include "graphics/TSprite.h"
#include "platform/Image.h"
#include "resources/FileHelpers.h"
#include "widgets/TMenu.h"

int TScreen::ImageLoad(const String& imageName, int flags, int frames) {
    Image = ccLoadBitmap(Game->ImagePath + imageName, flags);
    if (Image) {
        Image->SetHandle(0.0f, 0.0f);
        if (frames != 0) ccCreateFrames(*Image);
    }
    return 0;
}

int TScreen::HeaderLoad(const String& imageName, float x, float y, int frames) {
    Header = TSprite::Create(TGameImage::Create(Game->ImagePath + imageName + Ext, -1, 1), x, y);
    if (frames != 0 && Header->image && Header->image->image) ccCreateFrames(*Header->image->image);
    return 0;
}

int TScreen::CoreStart() {
    Game->CurrentTScreen = shared_from_this();
    // Run the menu once so the hover state is right from the first frame.
    if (Menu) Menu->ManageNoSound(0.0f, 0.0f);
    ccFlushAll();
    Game->Mouse->ClearButtons();
    Game->FixedRateLogic->Init();
    return 0;
}

int TScreen::Kill() {
    Image = nullptr;
    Header = nullptr;
    if (Menu) {
        Menu->Kill();
        Menu = nullptr;
    }
    return 0;
}

int TScreen::Logic() {
    if (Menu) Menu->Manage(0.0f, 0.0f);
    return 0;
}

int TScreen::Draw() {
    platform::Renderer& r = ccRenderer();
    if (Image) {
        r.SetBlend(platform::SOLIDBLEND);
        r.DrawImage(*Image, 0.0f, 0.0f, 0);
    } else {
        r.Cls();
    }
    if (Header) {
        r.SetBlend(platform::ALPHABLEND);
        Header->Draw();
    }
    if (Menu) Menu->Draw(0.0f, 0.0f);
    return 0;
}
