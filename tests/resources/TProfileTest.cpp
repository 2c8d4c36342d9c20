/*
 * Profiles are saved and loaded through files in a scratch folder, to which the shared Game
 * object's ProfilePath is turned for each test. Init gives a profile its name and starting values,
 * and Save and Load then work on the file of that name in the folder. The checks cover the stored
 * size, short and missing files, hint flags, the game profile that hands its saving to hooks, and
 * the search and clean-up of the whole folder.
 */
#include <gtest/gtest.h>

#include "platform/Stream.h"
#include "resources/Globals.h"
#include "resources/QVProfile.h"
#include "resources/TProfile.h"
#include "resources/TSaveData.h"
#include "ResourceTestSupport.h"

using restest::Bytes;
using restest::ErrorOf;
using restest::U;

namespace {

class ProfileTest : public restest::ScratchTest {
protected:
    void SetUp() override {
        restest::ScratchTest::SetUp();
        Game->ProfilePath = U(Path("profiles/"));
        // The folder has to be made here because Save does not create it and throws when it is
        // missing.
        std::filesystem::create_directories(Path("profiles"));
    }
};

}  // namespace

TEST_F(ProfileTest, InitValues) {
    auto profile = TProfile::Create(u"Anna");
    EXPECT_EQ(profile->Name, u"Anna");
    const int values[] = {profile->CurrentLevel, profile->LockedLevel, profile->Score, profile->Lives,
                          profile->Kills, profile->Difficulty, profile->TipsFlag, profile->InstructionsFlag};
    EXPECT_EQ(std::vector<int>(std::begin(values), std::end(values)), (std::vector<int>{1, 2, 0, 3, 0, 0, 1, 1}));
    EXPECT_EQ(profile->TimeTaken, 0.0);
    for (int flag : profile->HintsShown) EXPECT_EQ(flag, 0);
}

TEST_F(ProfileTest, SaveAndLoadKeepEveryField) {
    TProfile saved;
    saved.Init(u"Anna");
    // Extreme and negative values show that the stored form keeps all 32 bits. The time has a
    // fraction of 9/16, which a double holds exactly, so it can be compared with ==.
    saved.CurrentLevel = 7;
    saved.LockedLevel = -3;
    saved.Score = 0x7FFFFFFF;
    saved.Lives = static_cast<int>(0x80000000u);
    saved.Kills = 12;
    saved.TimeTaken = 1234.5625;
    saved.Difficulty = 2;
    saved.TipsFlag = 0;
    saved.InstructionsFlag = 5;
    // The first and the last of the 100 flags, so a loop that is off by one at either end is
    // caught.
    saved.HintsShown[0] = 1;
    saved.HintsShown[99] = 1;
    // The hook's bytes go behind the profile's own: eight ints and a double are 40 bytes, 100
    // flags are 400, and this int brings the file to 444.
    saved.SaveUserFunction = [](platform::Stream& s) { s.WriteInt(4242); return 0; };
    saved.Save();

    const std::vector<uint8_t> file = restest::ReadFile(Path("profiles/Anna.dat"));
    ASSERT_EQ(file.size(), 444u);
    // The counters are not stored as they stand.
    platform::MemoryStream raw(file);
    EXPECT_NE(raw.ReadInt(), 7);

    TProfile loaded;
    loaded.Init(u"Anna");
    int extra = 0;
    // The load hook must read just what the save hook wrote, and has to be set before Load.
    loaded.LoadUserFunction = [&](platform::Stream& s) { extra = s.ReadInt(); return 0; };
    // Load returns 1 when it read a file and 0 when there was none.
    EXPECT_EQ(loaded.Load(), 1);
    EXPECT_EQ(loaded.CurrentLevel, 7);
    EXPECT_EQ(loaded.LockedLevel, -3);
    EXPECT_EQ(loaded.Score, 0x7FFFFFFF);
    EXPECT_EQ(loaded.Lives, static_cast<int>(0x80000000u));
    EXPECT_EQ(loaded.Kills, 12);
    EXPECT_EQ(loaded.TimeTaken, 1234.5625);
    EXPECT_EQ(loaded.Difficulty, 2);
    EXPECT_EQ(loaded.TipsFlag, 0);
    EXPECT_EQ(loaded.InstructionsFlag, 5);
    EXPECT_EQ(loaded.HintsShown, saved.HintsShown);
    EXPECT_EQ(extra, 4242);
}

TEST_F(ProfileTest, ShortFilesAndMissingFiles) {
    TProfile full;
    full.Init(u"Ben");
    // Init leaves the flags at 0, so setting them to 1 lets the test see which ones were really
    // read.
    full.HintsSet(1);
    full.Save();
    std::vector<uint8_t> file = restest::ReadFile(Path("profiles/Ben.dat"));

    // Ten hint flags: flags 0 to 9 are read, the others stay 0.
    file.resize(40 + 10 * 4);
    restest::WriteFile(Path("profiles/Ben.dat"), file);
    TProfile ten;
    ten.Init(u"Ben");
    EXPECT_EQ(ten.Load(), 1);
    // The 80 bytes hold (80 - 40) / 4 = 10 flags, and running out of file after at least one whole
    // flag is no error.
    for (int i = 0; i < TProfile::MAX_HINTS; ++i) EXPECT_EQ(ten.HintsShown[i], i < 10 ? 1 : 0) << i;

    // Ending before the first whole flag is the stream's read error.
    file.resize(42);
    // 42 bytes leave only half of the first flag behind the 40 fixed bytes.
    restest::WriteFile(Path("profiles/Ben.dat"), file);
    EXPECT_EQ(ErrorOf([] { TProfile p; p.Init(u"Ben"); p.Load(); }), "Error reading from stream");

    // Missing: the values stay and the file is written from them.
    TProfile fresh;
    fresh.Init(u"Cleo");
    fresh.Score = 77;
    EXPECT_EQ(fresh.Load(), 0);
    EXPECT_EQ(fresh.Score, 77);
    // Without a save hook the file is the plain 440 bytes.
    EXPECT_EQ(restest::ReadFile(Path("profiles/Cleo.dat")).size(), 440u);

    Game->ProfilePath = U(Path("gone/"));
    EXPECT_EQ(ErrorOf([&] { fresh.Save(); }),
              "Could not create file '" + Path("gone/Cleo.dat") + "': No such file or directory");
}

TEST_F(ProfileTest, ShowHintMarksAndSavesOnce) {
    TProfile profile;
    profile.Init(u"Dora");
    EXPECT_EQ(profile.ShowHint(5, 1), 1);
    EXPECT_EQ(profile.HintsShown[5], 1);
    ASSERT_TRUE(std::filesystem::exists(Path("profiles/Dora.dat")));
    // With the file removed, a second save would show by making it again.
    std::filesystem::remove(Path("profiles/Dora.dat"));
    EXPECT_EQ(profile.ShowHint(5, 1), 0);
    EXPECT_FALSE(std::filesystem::exists(Path("profiles/Dora.dat")));
    // A second argument of 0 marks the hint and reports it as new, but writes nothing.
    EXPECT_EQ(profile.ShowHint(6, 0), 1);
    EXPECT_FALSE(std::filesystem::exists(Path("profiles/Dora.dat")));
    // Valid hint numbers run from 0 to 99; others return 0.
    EXPECT_EQ(profile.ShowHint(100, 0), 0);
    EXPECT_EQ(profile.ShowHint(-1, 0), 0);
}

TEST_F(ProfileTest, GameProfileGoesThroughItsHooks) {
    bool created = false;
    TProfile::CreateUserFunction = [&](TProfile&) { created = true; };
    auto profile = QVProfile::Create(u"Emil");
    // The hook is static and refers to a local variable, so it has to be cleared before the test
    // ends.
    TProfile::CreateUserFunction = nullptr;
    EXPECT_FALSE(created);
    ASSERT_TRUE(profile->savedata);
    EXPECT_EQ(profile->savedata->DoesProgressSaveExist(), 0);
    EXPECT_EQ(profile->LockedLevel, 2);

    // Without hooks, loading and saving do nothing and return 0, and no .dat file appears.
    EXPECT_EQ(profile->Load(), 0);
    EXPECT_EQ(profile->Save(), 0);
    EXPECT_FALSE(std::filesystem::exists(Path("profiles/Emil.dat")));

    int saves = 0;
    profile->SaveFunction = [&] { ++saves; return 1; };
    profile->LoadFunction = [] { return 1; };
    // Save returns 0 although the hook returned 1, whereas Load passes on what its hook returned.
    EXPECT_EQ(profile->Save(), 0);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(profile->Load(), 1);
}

TEST_F(ProfileTest, ProfileFolderOperations) {
    for (const char* name : {"Anna.dat", "Ben.DAT", ".dat", "notes.txt", "x.tar.dat"})
        restest::WriteFile(Path("profiles/") + name, Bytes("x"));
    EXPECT_EQ(Game->ProfileFolderInUse(), 1);
    Game->DeleteAllProfiles();
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(Path("profiles")))
        left.push_back(entry.path().filename().string());
    // A directory is listed in no fixed order, so the names are sorted before they are compared.
    std::sort(left.begin(), left.end());
    // The match on .dat is by exact case, which spares Ben.DAT.
    EXPECT_EQ(left, (std::vector<std::string>{"Ben.DAT", "notes.txt"}));
    EXPECT_EQ(Game->ProfileFolderInUse(), 0);
    restest::WriteFile(Path("profiles/.dat"), Bytes("x"));
    // A file named only ".dat" does not make the folder count as used, although DeleteAllProfiles
    // removes it.
    EXPECT_EQ(Game->ProfileFolderInUse(), 0);

    Game->ProfilePath = U(Path("gone/"));
    EXPECT_EQ(ErrorOf([] { Game->ProfileFolderInUse(); }), "Failed to read directory '" + Path("gone/") + "'");
}
