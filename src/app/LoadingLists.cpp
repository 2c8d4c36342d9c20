/*
 * Fills the image and sound banks from fixed tables in two stages. LoadData does the first, small
 * stage and makes the load screen current; LoadBehindBar later does the second, working through
 * sounds, loose picture files and archive pictures. Loose files go through the bank's own Load,
 * while an archive picture is fetched first and then put in by AddToImageBank. LoadingBarHook is
 * the state the second stage shares: it is set just for that stage, so a bar step outside it has
 * no effect.
 */
#include "app/LoadingLists.h"

#include "app/Startup.h"
#include "audio/Globals.h"
#include "audio/TSoundBank.h"
#include "core/Globals.h"
#include "core/TGame.h"
#include "core/TMousePointer.h"
#include "core/TScreen.h"
#include "graphics/Globals.h"
#include "graphics/TGameImage.h"
#include "graphics/TImageBank.h"
#include "resources/FileHelpers.h"
#include "resources/StringHelpers.h"

int (*LoadingBarHook)() = nullptr;

namespace {

// Every picture of the lists takes the drawing layer's default flags.
constexpr int kDefaultFlags = -1;

struct FileEntry {
    const char16_t* file;
    int mid;
};

// The item is looked up in the archives with its extension; the name becomes the bank key once
// upper-cased, so gamescreen1.jpg is stored as GAMESCREEN1.
struct ArchiveEntry {
    const char16_t* item;
    const char16_t* name;
    int mid;
};

// N is deduced from the table, so a row can be added without keeping a count.
template <std::size_t N>
void LoadFiles(TImageBank& bank, const FileEntry (&entries)[N]) {
    for (const FileEntry& entry : entries) bank.Load(entry.file, String(), kDefaultFlags, entry.mid);
}

// An archive picture that is missing stops the program as a missing file
// does: an entry without a picture would fail later, far from the cause.
void LoadArchive(const ArchiveEntry& entry, const std::shared_ptr<TImageBank>& bank) {
    AddToImageBank(ccLoadPakBitmap(entry.item, kDefaultFlags), entry.name, entry.mid, bank);
}

const FileEntry kGeneralImages[] = {
    {u"endlevelback", 1}, {u"manager", 1}, {u"dimscreen", 0}, {u"computerplayingback", 1}, {u"usernameback", 1},
    {u"continuedialog", 1}, {u"textback", 1}, {u"music", 1}, {u"sound", 1},
};

const FileEntry kScorecardImages[] = {
    {u"scorecard1", 0}, {u"scorecardoverlayedge", 0}, {u"scorecardoverlay", 0}, {u"scorecardbrenno1", 0},
    {u"scorecardbrennooverlayedge", 0}, {u"scorecardbrennooverlay", 0}, {u"highlightcell", 1},
};

// The name endlevelback also stands in kGeneralImages; that entry goes to images and this one to
// imagesGameplay.
const FileEntry kGameplayImages[] = {
    {u"table", 1}, {u"table2", 1}, {u"throw1", 1}, {u"throw2", 1}, {u"throw3", 1},
    {u"pleaseenter", 0}, {u"currplayerback", 0}, {u"letsgo", 1}, {u"nextplayerback", 1}, {u"descriptionback", 0},
    {u"namebackground", 1}, {u"namebackground1st", 1}, {u"endlevelback", 1},
};

const FileEntry kDiceImages[] = {
    {u"die1", 1}, {u"die2", 1}, {u"die3", 1}, {u"die4", 1}, {u"die5", 1}, {u"die6", 1},
    {u"bonusgreat", 1}, {u"bonusbrennoyatzy", 1}, {u"bonusyatzy", 1}, {u"bonusbrennoyatzybonus", 1},
    {u"bonusyatzybonus", 1},
};

const FileEntry kOpponentScreenImages[] = {
    {u"oppframe", 1}, {u"oppframe2", 1}, {u"opponentsback1", 1}, {u"opponentsback2", 1}, {u"opptick", 1},
    {u"oppcheck", 1}, {u"opponents", 1}, {u"optcheckbox", 1}, {u"optcheck", 1},
};

const ArchiveEntry kPortraits[] = {
    {u"f1.png", u"f1", 1}, {u"f2.png", u"f2", 1}, {u"f3.png", u"f3", 1}, {u"f4.png", u"f4", 1},
    {u"f5.png", u"f5", 1}, {u"f6.png", u"f6", 1}, {u"f7.png", u"f7", 1}, {u"f8.png", u"f8", 1},
};

const ArchiveEntry kBackgrounds[] = {
    {u"particle2.png", u"particle2", 1},     {u"gamescreen1.jpg", u"gamescreen1", 1},
    {u"gamescreen2.jpg", u"gamescreen2", 1}, {u"gamescreen3.jpg", u"gamescreen3", 1},
    {u"gamescreen4.jpg", u"gamescreen4", 1}, {u"playscreen.jpg", u"playscreen", 0},
};

const char16_t* const kSounds[] = {
    u"cast",        u"hold",     u"unhold",        u"placed",    u"buttonclick",
    u"buttonmo",    u"applause.ogg", u"applause2.ogg", u"startgame", u"bonus",
};

}  // namespace

// The bar moves before the close check, which may end the program through Shutdown and then does
// not return. Callers must therefore be at a point where the loading can be abandoned.
int LoadingBarStep() {
    if (!LoadingBarHook) return 0;
    LoadingBarHook();
    EndOnCloseRequest();
    return 0;
}

int AddToImageBank(const std::shared_ptr<platform::Image>& image, const String& name, int mid,
                   const std::shared_ptr<TImageBank>& bank) {
    auto picture = std::make_shared<TGameImage>();
    picture->image = image;
    picture->name = ccUpper(name);
    picture->GetSize();
    picture->MidHandle(mid);
    TImageBank& target = bank ? *bank : *images;
    target[picture->name] = picture;
    return 0;
}

int PreLoadImages() {
    images->Load(u"blackback", String(), kDefaultFlags, 1);
    images->Load(u"input", String(), kDefaultFlags, 1);
    images->Load(u"inputlong", String(), kDefaultFlags, 1);
    LoadArchive({u"titlescreen.jpg", u"titlescreen", 0}, images);
    LoadArchive({u"particle1.png", u"particle1", 1}, images);
    Game->Mouse->Load(u"pointer");
    images->Load(u"paused", String(), kDefaultFlags, 1);
    // The sprite takes its picture from the bank, so paused has to be loaded before this call.
    Game->SpritePausedCreate(images->Find(u"paused"));
    return 0;
}

int LoadSounds() {
    for (const char16_t* file : kSounds) sounds->Load(file, 1.0f, 1.0f, String(), 0);
    // The whole list counts as one step, so a close request waits until the last sound has been
    // loaded.
    LoadingBarStep();
    return 0;
}

int LoadImages() {
    // These banks need their folder before the LoadFiles calls below. The bank images is not among
    // them because GameInits has already set its path.
    for (const auto& bank : {imagesGameplay, imagesDice, imagesOppScreen, imagesScorecard}) {
        bank->SetPath(Game->ImagePath);
    }
    LoadFiles(*images, kGeneralImages);
    LoadFiles(*imagesScorecard, kScorecardImages);
    LoadingBarStep();
    LoadFiles(*imagesGameplay, kGameplayImages);
    LoadFiles(*imagesDice, kDiceImages);
    LoadFiles(*imagesOppScreen, kOpponentScreenImages);
    // The portraits come from the archives but join the loose pictures of the opponent screen in
    // the same bank.
    for (const ArchiveEntry& portrait : kPortraits) LoadArchive(portrait, imagesOppScreen);
    LoadingBarStep();
    return 0;
}

int LoadPak() {
    for (const ArchiveEntry& background : kBackgrounds) {
        LoadArchive(background, images);
        LoadingBarStep();
    }
    return 0;
}

// With the present tables barStep runs nine times: once for the sounds, twice for the images and
// six times for the backgrounds. Another row in kBackgrounds adds a step. A null barStep still
// loads everything, but without close checks.
int LoadBehindBar(int (*barStep)()) {
    LoadingBarHook = barStep;
    LoadSounds();
    LoadImages();
    LoadPak();
    LoadingBarHook = nullptr;
    return 0;
}

// CreateScreens must have made LoadScreen, and GameInits must have made Game, opened the archives
// and set the path of images.
int LoadData() {
    PreLoadImages();
    // Made current directly, without a fade: its first frame loads the rest.
    LoadScreen->Load();
    LoadScreen->Start();
    Game->CurrentTScreen = LoadScreen;
    return 0;
}
