// The start-up loading lists against the generated data: what each bank
// holds afterwards, with which handle, and where the loading bar steps.
#include <map>
#include <set>

#include "app/LoadingLists.h"
#include "app/Screens.h"
#include "audio/AudioFixture.h"
#include "audio/Globals.h"
#include "audio/TSoundBank.h"
#include "core/Globals.h"
#include "graphics/Globals.h"
#include "graphics/TGameImage.h"
#include "graphics/TImageBank.h"
#include "resources/Globals.h"
#include "resources/TPakFileManager.h"

namespace {

// The bank sizes at each loading-bar step.
struct BarStep {
    // The order of these fields is that of the initialiser in RecordBarStep and of the rows in
    // TheBarStepsAfterEachGroup. Both are positional, so a field moved here without them would
    // compare the wrong banks.
    std::size_t images, scorecard, gameplay, dice, opponents, sounds;
    bool operator==(const BarStep&) const = default;
};
// Outlives a single test, so SetUp empties it before the hook is installed.
std::vector<BarStep> barSteps;
// Takes a snapshot at the moment the loading code calls the hook. A call made before a group is
// complete therefore shows up as a smaller count. It reads the global banks without a null check,
// so they must exist before any loading starts.
int RecordBarStep() {
    barSteps.push_back({images->size(), imagesScorecard->size(), imagesGameplay->size(), imagesDice->size(),
                        imagesOppScreen->size(), sounds->size()});
    return 0;
}

// Gives each test empty banks, the generated data folder with its archive, and a hook that records
// the bar. The tests then call the real loading functions and look at the global banks.
class LoadingListsTest : public coretest::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // At 0 a fatal error is raised as an exception, which FatalOf turns into its message. The
        // test for missing files depends on this.
        ccGraphicalErrors = 0;
        services.display->Open(800, 600, 0, 60);
        platform::AutoMidHandle(true);   // as start-up leaves it for the loading
        // The prefix is joined to folder names by plain concatenation, so it needs its closing
        // slash. ImagePath and SoundPath are read only after SetDefaultPaths.
        Game->DataPrefix = platform::FromUtf8(std::string(ZM_RESOURCES_DIR) + "/");
        Game->SetDefaultPaths();
        pakManager = TPakFileManager::Create(Game->DataPrefix + u"data/resources/", u".pak");
        // The banks are globals. Without new ones, entries from an earlier test would stay and
        // upset the exact counts and key lists below.
        for (auto* bank : {&images, &imagesScorecard, &imagesGameplay, &imagesDice, &imagesOppScreen})
            *bank = std::make_shared<TImageBank>();
        // The other four picture banks get no path here, yet the first test expects all five to
        // hold ImagePath after loading.
        images->SetPath(Game->ImagePath);
        sounds = std::make_shared<TSoundBank>();
        sounds->SetPath(Game->SoundPath);
        barSteps.clear();
        LoadingBarHook = RecordBarStep;
    }
    void TearDown() override {
        // The hook is a global pointer too; left in place it would go on recording during tests of
        // other fixtures.
        LoadingBarHook = nullptr;
        pakManager.reset();
        CoreTest::TearDown();
    }

    // Every key of the bank with its handle: 1 centred, 0 top-left.
    static std::map<std::string, int> Handles(const TImageBank& bank) {
        std::map<std::string, int> handles;
        for (const auto& [key, picture] : bank) {
            // The name stored in the picture must be the upper-cased key itself, not the spelling
            // the loader was given.
            EXPECT_EQ(picture->name, key);
            EXPECT_TRUE(picture->image && picture->w > 0 && picture->h > 0) << platform::ToUtf8(key);
            // The missing image has already failed the check above. Skipping it avoids a null
            // access, and the key is then absent from the result as well.
            if (!picture->image) continue;
            // The halving comes before the cast to float. With integer sizes, a width of 75
            // expects the handle at 37, not at 37.5.
            const bool centred = picture->image->HandleX() == static_cast<float>(picture->w / 2) &&
                                 picture->image->HandleY() == static_cast<float>(picture->h / 2);
            const bool corner = picture->image->HandleX() == 0.0f && picture->image->HandleY() == 0.0f;
            // The flag alone proves little, so it is checked against the image's real handle
            // first. Only then does it stand for that handle in the returned map.
            EXPECT_TRUE(picture->midhandled ? centred : corner) << platform::ToUtf8(key);
            handles[platform::ToUtf8(key)] = picture->midhandled;
        }
        return handles;
    }
};

TEST_F(LoadingListsTest, EveryBankHoldsItsListUnderUpperCasedNames) {
    PreLoadImages();
    LoadSounds();
    LoadImages();
    LoadPak();

    using Handles_ = std::map<std::string, int>;
    // Holds the address of each global pointer, so the loop reads whichever bank the global refers
    // to after loading. The first list has 21 names: the 15 that the bar test reaches without
    // PreLoadImages, and 6 more from the preload.
    const std::pair<std::shared_ptr<TImageBank>*, Handles_> expected[] = {
        {&images,
         {{"BLACKBACK", 1}, {"INPUT", 1}, {"INPUTLONG", 1}, {"TITLESCREEN", 0}, {"PARTICLE1", 1}, {"PAUSED", 1},
          {"ENDLEVELBACK", 1}, {"MANAGER", 1}, {"DIMSCREEN", 0}, {"COMPUTERPLAYINGBACK", 1}, {"USERNAMEBACK", 1},
          {"CONTINUEDIALOG", 1}, {"TEXTBACK", 1}, {"MUSIC", 1}, {"SOUND", 1}, {"PARTICLE2", 1},
          {"GAMESCREEN1", 1}, {"GAMESCREEN2", 1}, {"GAMESCREEN3", 1}, {"GAMESCREEN4", 1}, {"PLAYSCREEN", 0}}},
        {&imagesScorecard,
         {{"SCORECARD1", 0}, {"SCORECARDOVERLAYEDGE", 0}, {"SCORECARDOVERLAY", 0}, {"SCORECARDBRENNO1", 0},
          {"SCORECARDBRENNOOVERLAYEDGE", 0}, {"SCORECARDBRENNOOVERLAY", 0}, {"HIGHLIGHTCELL", 1}}},
        {&imagesGameplay,
         {{"TABLE", 1}, {"TABLE2", 1}, {"THROW1", 1}, {"THROW2", 1}, {"THROW3", 1}, {"PLEASEENTER", 0},
          {"CURRPLAYERBACK", 0}, {"LETSGO", 1}, {"NEXTPLAYERBACK", 1}, {"DESCRIPTIONBACK", 0},
          {"NAMEBACKGROUND", 1}, {"NAMEBACKGROUND1ST", 1}, {"ENDLEVELBACK", 1}}},
        {&imagesDice,
         {{"DIE1", 1}, {"DIE2", 1}, {"DIE3", 1}, {"DIE4", 1}, {"DIE5", 1}, {"DIE6", 1}, {"BONUSGREAT", 1},
          {"BONUSBRENNOYATZY", 1}, {"BONUSYATZY", 1}, {"BONUSBRENNOYATZYBONUS", 1}, {"BONUSYATZYBONUS", 1}}},
        {&imagesOppScreen,
         {{"OPPFRAME", 1}, {"OPPFRAME2", 1}, {"OPPONENTSBACK1", 1}, {"OPPONENTSBACK2", 1}, {"OPPTICK", 1},
          {"OPPCHECK", 1}, {"OPPONENTS", 1}, {"OPTCHECKBOX", 1}, {"OPTCHECK", 1}, {"F1", 1}, {"F2", 1},
          {"F3", 1}, {"F4", 1}, {"F5", 1}, {"F6", 1}, {"F7", 1}, {"F8", 1}}},
    };
    for (const auto& [bank, handles] : expected) {
        // Whole maps are compared, so an extra picture fails just as a missing one or a wrong
        // handle does.
        EXPECT_EQ(Handles(**bank), handles);
        EXPECT_EQ(platform::ToUtf8((*bank)->Path), platform::ToUtf8(Game->ImagePath));
    }
    // One file, two separate entries.
    EXPECT_NE(images->Find(u"endlevelback"), imagesGameplay->Find(u"endlevelback"));
    EXPECT_EQ(images->Find(u"TitleScreen")->w, 800) << "the archive's title picture, found in any case";

    const std::set<std::string> effects = {"CAST",     "HOLD",      "UNHOLD",    "PLACED",    "BUTTONCLICK",
                                           "BUTTONMO", "APPLAUSE",  "APPLAUSE2", "STARTGAME", "BONUS"};
    std::set<std::string> loaded;
    for (const auto& [key, effect] : *sounds) {
        loaded.insert(platform::ToUtf8(key));
        // Ends the test on a null sound, because the checks below dereference it.
        ASSERT_TRUE(effect->sound) << platform::ToUtf8(key);
        EXPECT_FALSE(effect->sound->Looped());
        EXPECT_FLOAT_EQ(effect->pitch, 1.0f);
        EXPECT_FLOAT_EQ(effect->volume, 1.0f);
        EXPECT_GT(effect->sound->Samples().size(), 0u);
    }
    EXPECT_EQ(loaded, effects);
    // The applause comes from its Ogg Vorbis file, the rest from WAVs.
    const auto bytes = platform::ReadWholeFile(std::string(ZM_RESOURCES_DIR) + "/data/sound/applause.ogg");
    ASSERT_TRUE(bytes);
    const auto ogg = platform::DecodeOgg(*bytes);
    ASSERT_TRUE(ogg);
    // Compares with a direct decode of the file, sample by sample. A WAV of the same name or a
    // change of level at loading would not match.
    EXPECT_EQ(sounds->Find(u"applause")->sound->Samples(), ogg->Samples());
}

// PreLoadImages is left out on purpose of the counts: the images column starts at 0 and ends at
// 15, not 21.
TEST_F(LoadingListsTest, TheBarStepsAfterEachGroup) {
    LoadSounds();
    LoadImages();
    LoadPak();
    // images, scorecard, gameplay, dice, opponents, sounds
    const std::vector<BarStep> expected = {
        {0, 0, 0, 0, 0, 10},     // the sounds
        {9, 7, 0, 0, 0, 10},     // the general pictures and the score card
        {9, 7, 13, 11, 17, 10},  // the table, the dice and the opponents with their portraits
        {10, 7, 13, 11, 17, 10}, {11, 7, 13, 11, 17, 10}, {12, 7, 13, 11, 17, 10},
        {13, 7, 13, 11, 17, 10}, {14, 7, 13, 11, 17, 10}, {15, 7, 13, 11, 17, 10},   // one per background
    };
    // Order and number of steps count as well as the sizes, so a step too many, too few or too
    // early fails.
    EXPECT_EQ(barSteps, expected);
}

TEST_F(LoadingListsTest, AnArchivePictureBecomesABankEntry) {
    auto picture = pakManager->GetImage(u"f3.png", -1);
    ASSERT_TRUE(picture);
    AddToImageBank(picture, u"Portrait", 0);
    // count needs the exact upper-cased key, while Find accepts any case.
    ASSERT_EQ(images->count(u"PORTRAIT"), 1u);
    const auto entry = images->Find(u"portrait");
    // The entry shares the very image object it was given; it makes no copy.
    EXPECT_EQ(entry->image, picture);
    EXPECT_EQ(entry->w, picture->Width());
    EXPECT_EQ(entry->midhandled, 0);
    AddToImageBank(pakManager->GetImage(u"f4.png", -1), u"PORTRAIT", 1, imagesDice);
    EXPECT_EQ(images->Find(u"portrait")->image, picture) << "another bank when one is given";
    AddToImageBank(pakManager->GetImage(u"f4.png", -1), u"portrait", 1);
    // The test still holds the first image through picture, so the new image cannot have the same
    // address and the inequality proves the replacement.
    EXPECT_NE(images->Find(u"portrait")->image, picture) << "the same name is replaced";
    EXPECT_EQ(images->size(), 1u);
}

TEST_F(LoadingListsTest, AMissingItemOrFileStopsTheLoading) {
    const std::string scratch = Resources() + "data/";
    // Only the first effect exists. Loading gets past cast.wav and stops at hold.wav, which also
    // pins the order of the list.
    WriteFile(scratch + "sound/cast.wav", audiotest::ToneWav(0.1, 0.5));
    // The folder is given without a closing slash, yet the expected message has one before
    // hold.wav, so it is added when missing.
    sounds->SetPath(platform::FromUtf8(scratch + "sound"));
    EXPECT_EQ(audiotest::FatalOf([] { LoadSounds(); }), "Error loading sample " + scratch + "sound/hold.wav");
    // Creating the manager on this folder raises nothing; the error comes when LoadPak asks for
    // the picture, and names it without a folder.
    pakManager = TPakFileManager::Create(platform::FromUtf8(scratch + "resources/"), u".pak");
    EXPECT_EQ(audiotest::FatalOf([] { LoadPak(); }), "Error loading bitmap particle2.png");
}

TEST_F(LoadingListsTest, LoadDataPreloadsAndMakesTheLoadScreenCurrent) {
    // The screens come first, so that LoadScreen exists when LoadData makes it current.
    CreateScreens();
    LoadData();
    EXPECT_EQ(images->size(), 6u);
    EXPECT_EQ(Game->CurrentTScreen, LoadScreen);
    EXPECT_TRUE(barSteps.empty()) << "the first images load before the loading bar shows";
}

}  // namespace
