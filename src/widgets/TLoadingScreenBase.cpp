/*
 * Carries a loading display from its first picture to the moment the player moves on. LoadPictures
 * fills the screen and resets it, each Progress call advances the bar and copies the bar's
 * finished flag into Finished, and Draw chooses by that flag between bar with caption and
 * click-here button. ClickHereLeaves is the step a derived screen calls from its own logic to
 * learn when to go. The bar exists from the constructor until Kill, so the methods that use it
 * test it first.
 */
#include "widgets/TLoadingScreenBase.h"

#include "core/DrawingLayer.h"
#include "core/Globals.h"
#include "core/Input.h"
#include "core/TGame.h"
#include "core/TGameFade.h"
#include "core/TMousePointer.h"
#include "platform/Files.h"
#include "platform/Image.h"
#include "resources/FileHelpers.h"
#include "widgets/TButton.h"
#include "widgets/TLoadingBar.h"

namespace {

// A picture of the image folder when its file is there, else none.
std::shared_ptr<platform::Image> OptionalPicture(const String& path) {
    return ccFileExists(ccLowerDataPath(path)) != 0 ? ccLoadBitmap(path, -1) : nullptr;
}

}  // namespace

TLoadingScreenBase::TLoadingScreenBase() : LoadingBar(std::make_unique<TLoadingBar>()) {}
TLoadingScreenBase::~TLoadingScreenBase() = default;

int TLoadingScreenBase::LoadPictures(const String& background, const String& bar, const String& caption,
                                     bool optional) {
    name = u"loading";
    if (!optional || !background.empty()) ImageLoad(background, 0, 1);
    if (!bar.empty() && LoadingBar) {
        // "loadingbar.png" comes with "loadingbarempty.png" and "loadingbarfinal.png".
        const std::string file = platform::ToUtf8(bar);
        // The literals below put the dot back, so the extension has to come without one.
        const String extension = platform::FromUtf8(platform::ExtractExt(file));
        const String stem = platform::FromUtf8(platform::StripExt(file));
        auto empty = OptionalPicture(Game->ImagePath + stem + u"empty." + extension);
        auto final = OptionalPicture(Game->ImagePath + stem + u"final." + extension);
        auto picture = ccLoadBitmap(Game->ImagePath + bar, -1);
        LoadingBar->Init(picture, empty, final);
    }
    if (!optional || !caption.empty()) {
        LoadingTextImage = ccLoadBitmap(Game->ImagePath + caption, -1);
        // Draw places the caption by the middle of the screen, so its handle must be its centre.
        // On a 1024 x 768 screen that point is 512, 384.
        if (LoadingTextImage) LoadingTextImage->MidHandle();
    }
    LoadingX = ScreenWidth / 2;
    LoadingY = ScreenHeight / 2;
    Finished = 0;
    Game->MusicNone();
    return 0;
}

int TLoadingScreenBase::SetSteps(int steps) {
    if (LoadingBar) LoadingBar->SetSteps(steps);
    return 0;
}

int TLoadingScreenBase::SetClickHereButton(const String& image, const String& imageMouseOver,
                                           const String& soundMouseOver, const String& soundClick, int py) {
    ClickHereButton = std::make_shared<TButton>();
    ClickHereButton->Load(image, imageMouseOver, soundMouseOver, soundClick, 0, 0, 1);
    ClickHereButton->CentreX(py);
    ClickHereButton->OKButton = 1;
    return 0;
}

int TLoadingScreenBase::Progress() {
    // Without a bar, as after Kill, Finished keeps its value, so Progress alone never brings up
    // the button.
    if (!LoadingBar) return 0;
    LoadingBar->Progress();
    Finished = LoadingBar->Finished;
    if (Finished == 1) {
        // What was pressed while loading must not reach what follows.
        ccFlushAll();
        Game->Mouse->UpdateCoords();
    }
    return 0;
}

int TLoadingScreenBase::Draw() {
    // A finished screen with a button keeps the bar only if it has a final picture. A finished
    // screen without a button keeps its bar but loses the caption, which needs Finished to be 0.
    // The custom function runs last and so draws on top.
    TScreen::Draw();
    if (Finished == 1 && ClickHereButton) {
        if (LoadingBar && LoadingBar->FinalImage) LoadingBar->Draw();
        ClickHereButton->Draw();
    } else {
        if (LoadingBar) LoadingBar->Draw();
        ccRenderer().SetBlend(platform::ALPHABLEND);
        if (Finished == 0) DrawLoading(0);
    }
    if (CustomDrawFunction) CustomDrawFunction();
    return 0;
}

int TLoadingScreenBase::DrawLoading(int standalone) {
    auto& gfx = ccRenderer();
    // Standalone makes this a whole frame: clear, caption, pointer, flip and pacing. Draw passes 0
    // because there the caption is only one layer.
    if (standalone != 0) gfx.Cls();
    // The second caption needs both its picture and its flag. LoadPictures centres the handle of
    // the first one only, so whoever sets the second must place its handle.
    const auto& caption = LoadingTextImage2 && DrawLoadingTextImage2 != 0 ? LoadingTextImage2 : LoadingTextImage;
    if (caption) gfx.DrawImage(*caption, static_cast<float>(LoadingX), static_cast<float>(LoadingY), 0);
    if (standalone != 0) {
        if (Game->FadeMouse == 0) Game->Mouse->Draw();
        gfx.Flip(true);
        Game->PaceFrame();
    }
    return 0;
}

int TLoadingScreenBase::ClickHereLeaves(bool escapeContinues, bool wholeClick) {
    if (!ClickHereButton) return 1;
    // Any click leaves, wherever it lands; the button sounds it once.
    const int hit = Game->Mouse->GetMh(0);
    ClickHereButton->Manage();
    // Returning here keeps a click on the button from being sounded again below.
    if (ClickHereButton->Clicked != 0) return 1;
    bool leave = hit != 0;
    if (!leave && escapeContinues) leave = KeyHit(27) != 0;
    if (!leave) return 0;
    if (wholeClick) {
        ClickHereButton->SimulateClick();
    } else {
        ClickHereButton->PlayClick();
    }
    return 1;
}

int TLoadingScreenBase::Kill() {
    TScreen::Kill();
    LoadingBar.reset();
    LoadingTextImage2.reset();
    if (ClickHereButton) {
        ClickHereButton->Kill();
        ClickHereButton.reset();
    }
    // Runs after the bar and the button are gone, so the function must not use them.
    if (CustomKillFunction) CustomKillFunction();
    return 0;
}
