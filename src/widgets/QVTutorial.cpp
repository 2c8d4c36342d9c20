/*
 * Runs a paged overlay from loading to closing. Init builds the button row and, given a prefix,
 * fills the page slots through AddPage. Logic first decides which buttons are active, then lets
 * the menu poll them and turns clicks into PrevPage, NextPage or Close. Draw shows the title, the
 * page at currPage and the menu. With no pages both do nothing.
 */
#include "widgets/QVTutorial.h"

#include "audio/Globals.h"
#include "audio/TChannelArray.h"
#include "audio/TSoundBank.h"
#include "core/DrawingLayer.h"
#include "core/Globals.h"
#include "core/TGame.h"
#include "platform/Image.h"
#include "resources/FileHelpers.h"
#include "resources/StringHelpers.h"
#include "widgets/TMenu.h"

namespace {

const String kPrev = u"tutprev";
const String kClose = u"tutclose";
const String kNext = u"tutnext";

// Stays silent when the sound bank has no such name or there is no channel pool.
void PlayEffect(const String& name) {
    auto sound = sounds->Find(name);
    if (sound && Game->Channels) Game->Channels->PlayGameSound(sound, nullptr, 1.0f, 0.0f);
}

}  // namespace

QVTutorial::QVTutorial() : posx(ScreenWidth / 2), posy(ScreenHeight / 2) {}
QVTutorial::~QVTutorial() = default;

int QVTutorial::Init(int show, int pageCount, const String& prefix, const String& title) {
    showThisTutorial = show;
    titleImage = title.empty() ? nullptr : ccLoadBitmap(Game->ImagePath + title + u".png", -1);
    pageAddCounter = 0;
    currPage = 0;
    numPages = pageCount;

    menu = TMenu::Create(String(), String(), 0.0f, 0.0f, 0);
    menu->AddQuick(kPrev, kPrev);
    menu->AddQuick(kClose, kClose);
    menu->AddQuick(kNext, kNext)->OKButton = 1;
    menu->MakeRow(15);
    menu->SetY(static_cast<float>(posy + 160));
    // Back and forward share one place, and only one of forward and close
    // shows at a time, centred on the page's x.
    auto close = menu->FindButton(kClose);
    menu->FindButton(kPrev)->x = static_cast<float>(posx);
    close->x = static_cast<float>(posx - close->w / 2);
    menu->FindButton(kNext)->x = static_cast<float>(posx);

    pages.clear();
    if (pageCount > 0) {
        // Every slot starts out null and is filled by AddPage. Paging refuses a null slot, so a
        // page that is not there cannot be turned to.
        pages.assign(static_cast<std::size_t>(pageCount), nullptr);
        if (!prefix.empty()) {
            // Names count from 1 and slots from 0: the picture with suffix 3 goes to slot 2.
            for (int page = 1; page <= pageCount; ++page) AddPage(prefix + ccIntToString(page));
        }
    }
    isActive = 1;
    return 0;
}

int QVTutorial::AddPage(const String& pageName) {
    if (pageAddCounter >= numPages) return 0;
    // Pages are placed by their top-left corner.
    platform::AutoMidHandle(false);
    pages[static_cast<std::size_t>(pageAddCounter)] = ccLoadBitmap(Game->ImagePath + pageName + u".png", -1);
    // Switched back on at once, since the setting would otherwise also apply to pictures loaded
    // later.
    platform::AutoMidHandle(true);
    if (pageAddCounter == 0) selectPage(0);
    return pageAddCounter++;
}

int QVTutorial::Logic() {
    if (numPages <= 0 || !menu) return 0;
    // Taken before the clicks are handled, so a page turn changes the buttons on the next tick. A
    // single page is first and last at once: only close is active.
    const bool last = currPage == numPages - 1;
    auto prev = menu->FindButton(kPrev);
    auto close = menu->FindButton(kClose);
    auto next = menu->FindButton(kNext);
    if (prev) prev->Active = currPage != 0 ? 1 : 0;
    if (next) next->Active = last ? 0 : 1;
    if (close) close->Active = last ? 1 : 0;
    menu->Manage(0.0f, 0.0f);
    if (prev && menu->Clicked(kPrev) != 0) PrevPage();
    if (close && menu->Clicked(kClose) != 0) Close();
    if (next && menu->Clicked(kNext) != 0) NextPage();
    return 0;
}

int QVTutorial::Draw() {
    if (numPages <= 0) return 0;
    auto& gfx = ccRenderer();
    if (titleImage) gfx.DrawImage(*titleImage, static_cast<float>(posx), static_cast<float>(posy - 177), 0);
    if (currPage >= 0 && currPage < static_cast<int>(pages.size()) && pages[static_cast<std::size_t>(currPage)])
        gfx.DrawImage(*pages[static_cast<std::size_t>(currPage)], static_cast<float>(posx), static_cast<float>(posy), 0);
    if (menu) menu->Draw(0.0f, 0.0f);
    return 0;
}

// The sound plays only when the page really turns; at the first page or before an empty slot
// nothing happens.
int QVTutorial::PrevPage() {
    if (currPage == 0) return 0;
    if (!pages[static_cast<std::size_t>(currPage - 1)]) return 0;
    --currPage;
    selectPage(currPage);
    PlayEffect(kPrev);
    return 0;
}

int QVTutorial::NextPage() {
    if (currPage >= numPages - 1) return 0;
    if (!pages[static_cast<std::size_t>(currPage + 1)]) return 0;
    ++currPage;
    selectPage(currPage);
    PlayEffect(kNext);
    return 0;
}

// Only lowers the flag. Logic and Draw do not test it, so the owner has to stop calling them.
int QVTutorial::Close() {
    isActive = 0;
    return 0;
}

// Hook for derived classes, called with the new index after currPage has changed, and for page 0
// once its picture has been stored.
int QVTutorial::selectPage(int page) {
    (void)page;
    return 0;
}
