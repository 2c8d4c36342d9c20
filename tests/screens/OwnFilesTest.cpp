// The game's own files and the start-up's cleanup of the temporaries a
// killed run left beside them: every writer of the data folder and of the
// profiles folder runs here as the game runs it, and a leftover temporary
// of each file it wrote must go, while a player's file named like one of
// them, only longer, stays.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/ErrorReport.h"
#include "core/OwnFiles.h"
#include "resources/FileHelpers.h"
#include "resources/PlayerNames.h"
#include "resources/TSaveData.h"
#include "screens/ProfileFile.h"
#include "screens/ScreensFixture.h"

namespace {

class OwnFilesTest : public screentest::ScreensTest {};

// The regular files of a folder.
std::set<std::string> FilesIn(const std::string& folder) {
    std::set<std::string> files;
    for (const std::string& name : platform::ReadDir(folder))
        if (platform::FileType(folder + name) == platform::FILETYPE_FILE) files.insert(name);
    return files;
}

TEST_F(OwnFilesTest, EveryFileTheGameWritesHasTheTemporariesOfAKilledRunRemoved) {
    ccErrorLog(u"A report");
    vqLogToFile(u"A line");
    Game->IniUpdate(1);
    Game->MakeGoodExit();
    ConfigIni->Save();
    HighscoreListNormal->Save();
    HighscoreListBrenno->Save();
    currentProfile = QVProfile::Create(u"Anna");
    currentProfile->SaveFunction = SaveProfile;
    currentProfile->LoadFunction = LoadProfile;
    currentProfile->Save();
    // Two damaged profiles, one after the other: two copies kept.
    const std::string profile = platform::ToUtf8(Game->ProfilePath) + "Anna.dat";
    for (uint8_t tag : {9, 8}) {
        ASSERT_TRUE(platform::WriteFileAtomic(profile, std::vector<uint8_t>{tag, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0}));
        currentProfile->Load();
    }

    const std::string data = platform::ToUtf8(Game->SubPath);
    const std::string profiles = platform::ToUtf8(Game->ProfilePath);
    const std::set<std::string> dataFiles = FilesIn(data), profileFiles = FilesIn(profiles);
    for (const char* name : {"ErrorLog.txt", "log.txt", "goodexit.dat", "inichanged.dat", "config.ini"})
        EXPECT_TRUE(dataFiles.count(name)) << name << " was not written";
    EXPECT_TRUE(dataFiles.count(platform::StripDir(platform::ToUtf8(Game->IniFileName())) + ".ini"));
    for (const char* name : {"Anna.dat", "Anna.dat.damaged", "Anna.dat.damaged-2", "yatzy.hsdat", "brenno.hsdat"})
        EXPECT_TRUE(profileFiles.count(name)) << name << " was not written";

    // The id of a process that has ended: a child that exits at once.
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ASSERT_GT(child, 0);
    ASSERT_EQ(::waitpid(child, nullptr, 0), child);
    const std::string leftover = ".tmp-" + std::to_string(child) + "-Ab12Cd";
    int planted = 0;
    std::vector<std::string> players;
    for (const auto& [folder, files] : {std::pair{data, dataFiles}, std::pair{profiles, profileFiles}}) {
        for (const std::string& name : files) {
            ASSERT_TRUE(platform::WriteFileAtomic(folder + name + leftover, std::string("half")));
            ++planted;
            ASSERT_TRUE(platform::WriteFileAtomic(folder + name + "x" + leftover, std::string("mine")));
            players.push_back(folder + name + "x" + leftover);
        }
    }

    EXPECT_EQ(ccRemoveLeftoverTemporaries([](const String& stem) { return vqIsPlayerName(stem) == 1; }), planted);
    for (const std::string& path : players) EXPECT_EQ(platform::FileType(path), platform::FILETYPE_FILE) << path;
    for (const auto& [folder, files] : {std::pair{data, dataFiles}, std::pair{profiles, profileFiles}}) {
        for (const std::string& name : files) {
            EXPECT_EQ(platform::FileType(folder + name), platform::FILETYPE_FILE) << name;
            EXPECT_EQ(platform::FileType(folder + name + leftover), platform::FILETYPE_NONE) << name << leftover;
        }
    }
}

}  // namespace
