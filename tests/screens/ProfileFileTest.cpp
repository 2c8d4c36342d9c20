// The profile file with its saved game: the byte layout against a fixture
// written from the format by hand, the round trip through the table, and
// every kind of damaged file, which is reported and never reaches the
// table.
#include <linux/capability.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "core/ErrorReport.h"
#include "platform/Exceptions.h"
#include "platform/Files.h"
#include "platform/System.h"
#include "resources/QVProfile.h"
#include "resources/TGameText.h"
#include "resources/TSaveData.h"
#include "screens/ProfileFile.h"
#include "table/GameplayFixture.h"
#include "table/Globals.h"

namespace {

using Bytes = std::vector<uint8_t>;

std::vector<std::string> alerts;
void RecordAlert(const String&, const String& text) { alerts.push_back(platform::ToUtf8(text)); }

Bytes Fixture() {
    std::ifstream file(std::string(ZM_TEST_FIXTURES) + "/screens/two-seat-game.dat", std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

void PutInt(Bytes& bytes, std::size_t offset, int value) {
    for (int i = 0; i < 4; ++i) bytes.at(offset + i) = static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i));
}

// Where the fixture's sections begin: the table at 8, the seats at 76 (the
// names "Zoë" and "Magnus" and two empty ones), then the rest.
constexpr std::size_t sectionA = 8, sectionC = 157, sectionD = 169, sectionE = 473, sectionF = 1049,
                      sectionG = 1385;
constexpr std::size_t dieSize = 56;

class ProfileFileTest : public GameplayTest {
protected:
    void SetUp() override {
        GameplayTest::SetUp();
        std::string pattern = (std::filesystem::temp_directory_path() / "zm-profile-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        folder_ = root_ + "/profiles/";
        std::filesystem::create_directories(folder_);
        Game->ProfilePath = platform::FromUtf8(folder_);
        ccGraphicalErrors = 0;
        ccWriteErrors = 0;
        platform::SetAlertHook(RecordAlert);
        alerts.clear();
        ShouldLoadProgress = 0;
        UseProfile(u"Zo\u00EB");
    }
    void TearDown() override {
        platform::SetAlertHook(nullptr);
        ShouldLoadProgress = 0;
        std::filesystem::remove_all(root_);
        GameplayTest::TearDown();
    }

    static void UseProfile(const String& name) {
        currentProfile = QVProfile::Create(name);
        currentProfile->SaveFunction = SaveProfile;
        currentProfile->LoadFunction = LoadProfile;
    }
    std::string PathOf(const String& name) const { return folder_ + platform::ToUtf8(name) + ".dat"; }
    std::string FilePath() const { return PathOf(currentProfile->Name); }
    Bytes FileBytes() const { return platform::ReadWholeFile(FilePath()).value_or(Bytes{}); }
    void PutFile(const Bytes& bytes) const { ASSERT_TRUE(platform::WriteFileAtomic(FilePath(), bytes)); }

    // The table as the table screen leaves it before a continued game is
    // read: cleared and set up, with no seats.
    static void EmptyTable() {
        gameplay.Clear();
        gameplay.Init();
    }
    // The table screen's read of a continued game.
    int Continue() {
        EmptyTable();
        ShouldLoadProgress = 1;
        const int result = currentProfile->Load();
        ShouldLoadProgress = 0;
        return result;
    }

    std::string root_;
    std::string folder_;
};

TEST_F(ProfileFileTest, ANewPlayerGetsAFileWithoutASavedGameAtItsExactPath) {
    // Another player's file differs only in letter case and is not read.
    UseProfile(u"anna");
    PutFile(Fixture());
    UseProfile(u"Anna");
    EXPECT_EQ(currentProfile->Load(), 0);
    EXPECT_EQ(FileBytes(), (Bytes{1, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0}));
    EXPECT_EQ(platform::FileSize(PathOf(u"anna")), 1437);
    EXPECT_EQ(currentProfile->savedata->DoesProgressSaveExist(), 0);
    EXPECT_TRUE(alerts.empty());
}

TEST_F(ProfileFileTest, TheFixtureComesBackIntoTheTableAndGoesOutByteForByte) {
    PutFile(Fixture());
    ASSERT_EQ(Continue(), 1);
    EXPECT_TRUE(alerts.empty());
    EXPECT_EQ(currentProfile->savedata->hasSavedProgress, 1);
    EXPECT_EQ(gameplay.currentMode, TGamePlay::modeNormal);
    EXPECT_EQ(gameplay.state, TGamePlay::stateWaitForPlayer);
    EXPECT_EQ(gameplay.numPlayers, 2);
    EXPECT_EQ(gameplay.showSwitchUserMessage, 1);
    EXPECT_EQ(gameplay.pleaseEnterX, 900.0f);
    EXPECT_EQ(gameplay.players[0]->name, u"Zo\u00EB");
    EXPECT_EQ(gameplay.players[0]->score, 23);
    EXPECT_EQ(gameplay.players[1]->name, u"Magnus");
    EXPECT_EQ(gameplay.players[1]->isHuman, 0);
    EXPECT_EQ(gameplay.players[1]->aiDifficulty, 0);
    EXPECT_EQ(Cell(categoryChance, 0), 20);
    EXPECT_EQ(Cell(categoryThreeOfAKind, 1), 22);
    EXPECT_EQ(Cell(categoryYatzy, 1), -1);
    for (int i = 0; i < maxDice; ++i) {
        const TDie& die = *gameplay.dice[i];
        EXPECT_EQ(die.x, 850.0f);
        EXPECT_EQ(die.boardPositionY, 243.5f);
        EXPECT_EQ(die.disty, 0.1f * i);
        EXPECT_EQ(die.number, 1 + i);
        EXPECT_EQ(die.image, imagesDice->Find(u"die" + Digit(1 + i)));
    }
    EXPECT_EQ(gameplay.computerAInormal->putPointsIn, 12);
    EXPECT_EQ(gameplay.computerAInormal->hasPlaced, 1);
    EXPECT_EQ(gameplay.computerAIBrenno->wasAvailableLastFrame, 1);

    const Bytes before = FileBytes();
    currentProfile->Save();
    EXPECT_EQ(FileBytes(), before);
}

TEST_F(ProfileFileTest, ATruncatedFileIsReportedAndNeverReachesTheTable) {
    const Bytes whole = Fixture();
    for (std::size_t length = 0; length < whole.size(); ++length) {
        SCOPED_TRACE(length);
        const Bytes part(whole.begin(), whole.begin() + static_cast<long>(length));
        PutFile(part);
        alerts.clear();
        currentProfile->savedata->hasSavedProgress = 1;
        EXPECT_EQ(Continue(), 0);
        ASSERT_EQ(alerts.size(), 1u);
        EXPECT_EQ(currentProfile->savedata->hasSavedProgress, 0) << "no saved game is offered";
        EXPECT_EQ(gameplay.numPlayers, 0);
        EXPECT_EQ(FileBytes(), part) << "the file waits for the next save";
    }
    // The next save replaces it.
    currentProfile->Save();
    EXPECT_EQ(FileBytes().size(), 12u);
}

TEST_F(ProfileFileTest, AValueTheTableCannotPlayOnFromIsReported) {
    struct Case {
        const char* what;
        std::size_t offset;
        int value;
    };
    const std::size_t die2 = sectionF + 2 * dieSize;
    const Case cases[] = {
        {"no profile file's tag", 0, 3},
        {"a third variant", sectionA + 0, 2},
        {"the declared tutorial state, in which nothing runs", sectionA + 4, 3},
        {"a state no table has", sectionA + 4, 9},
        {"a finished game", sectionA + 4, TGamePlay::stateShowGameFinishedMessage},
        {"six dice in the five-dice game", sectionA + 24, 6},
        {"a hold slot holding a die not in play", sectionA + 32 + 4 * 3, 5},
        {"a hold slot holding no die", sectionA + 32, -2},
        {"a seat to play beyond the seats", sectionA + 56, 2},
        {"a seat to play before the first", sectionA + 56, -1},
        {"no seats", sectionA + 60, 0},
        {"five seats", sectionA + 60, 5},
        {"a die showing seven", die2 + 40, 7},
        {"a die showing minus one", die2 + 40, -1},
        {"a die in a state no die has", die2 + 44, 6},
        {"a die in a hold slot beyond the six", die2 + 52, 6},
        {"a rule set that counts other dice", sectionG, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes bytes = Fixture();
        PutInt(bytes, c.offset, c.value);
        PutFile(bytes);
        alerts.clear();
        EXPECT_EQ(Continue(), 0);
        EXPECT_EQ(alerts.size(), 1u);
        EXPECT_EQ(currentProfile->savedata->hasSavedProgress, 0);
        EXPECT_EQ(gameplay.numPlayers, 0);
    }

    // A seat whose card is full would get a turn with nothing to place.
    for (int seat : {0, 1}) {
        SCOPED_TRACE(seat);
        Bytes bytes = Fixture();
        for (int id : ScoringIds()) PutInt(bytes, sectionD + 16 * id + 4 * seat, 0);
        PutFile(bytes);
        alerts.clear();
        EXPECT_EQ(Continue(), 0);
        EXPECT_EQ(alerts.size(), 1u);
    }

    // What the table can play on from is taken: a die never thrown, a
    // six-dice table's points left over in the other table.
    Bytes bytes = Fixture();
    PutInt(bytes, die2 + 40, 0);
    PutInt(bytes, sectionE + 16 * 20, 12);
    PutInt(bytes, sectionC, 1);
    PutFile(bytes);
    alerts.clear();
    EXPECT_EQ(Continue(), 1);
    EXPECT_TRUE(alerts.empty());
    EXPECT_EQ(gameplay.dice[2]->image, nullptr);
}

// Runs fn on a thread of its own whose capabilities no longer let it read
// or write past the permission bits, so that a file or folder it may not
// use is refused to it as it is to a player, even when the tests run as
// root. A thread's capabilities are its own: the rest of the run keeps
// them.
void WithThePlayersPermissions(const std::function<void()>& fn) {
    std::thread worker([&] {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
        ASSERT_EQ(::syscall(SYS_capget, &header, data), 0);
        data[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER));
        ASSERT_EQ(::syscall(SYS_capset, &header, data), 0);
        fn();
    });
    worker.join();
}

// What the player is told of a file that is there but gives no saved game,
// in the game's own words, and what becomes of it: a damaged one is copied
// aside, to a name that holds no other file, with its permission bits; a
// regular file that cannot be read is moved aside; anything else is named
// with what it is and never opened.
TEST_F(ProfileFileTest, TheAlertSaysWhatBecameOfAFileThatGaveNoSavedGame) {
    const std::shared_ptr<TGameText> savedText = GameText;
    Game->SetTextPath(platform::FromUtf8(std::string(ZM_RESOURCES_DIR) + "/data/text"));
    GameText = TGameText::Create(u"gametext.txt");
    const mode_t savedMask = ::umask(022);
    const std::string copy = FilePath() + ".damaged";
    const std::string second = FilePath() + ".damaged-2";
    const Bytes damaged = {9, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0};
    const Bytes players = {'m', 'i', 'n', 'e'};
    const Bytes saved = Fixture();
    const std::string unreadable = "Your saved game could not be read from '" + FilePath() + "': ";
    const std::string notAFile = "\r\nYour next save will put a new profile file in its place.";
    const auto kept = [](const std::string& as) {
        return "Your saved game could not be read, so a new game will take its place.\r\n"
               "A copy of the damaged file has been kept as '" + as + "'.";
    };
    const auto moved = [&](const std::string& to) {
        return unreadable + "Permission denied\r\nA new game will take its place; the file itself has been moved to '" +
               to + "'.";
    };
    const auto put = [&](const std::string& path, const Bytes& bytes, mode_t mode) {
        ASSERT_TRUE(platform::WriteFileAtomic(path, bytes));
        ASSERT_EQ(::chmod(path.c_str(), mode), 0);
    };
    struct Case {
        const char* what;
        std::function<void()> make;
        std::string alert;
        // What the profile's place and the two copies' names hold after;
        // nothing there for an empty list.
        Bytes atPath, atCopy, atSecond;
        // The permission bits of the copy made, where one is made.
        mode_t copyMode;
    };
    const Case cases[] = {
        {"a damaged file, which the player alone may read", [&] { put(FilePath(), damaged, 0600); },
         kept(copy), damaged, damaged, {}, 0600},
        {"a damaged file when a copy of an earlier one is kept",
         [&] {
             put(FilePath(), damaged, 0644);
             put(copy, saved, 0644);
         },
         kept(second), damaged, saved, damaged, 0644},
        {"a damaged file whose copy is kept already", [&] {
             put(FilePath(), damaged, 0644);
             put(copy, damaged, 0644);
         },
         kept(copy), damaged, damaged, {}, 0644},
        {"a damaged file whose copy's name a folder holds",
         [&] {
             put(FilePath(), damaged, 0644);
             std::filesystem::create_directories(copy);
         },
         kept(second), damaged, {}, damaged, 0644},
        {"a damaged file in a folder the player may not write to",
         [&] {
             put(FilePath(), damaged, 0644);
             ::chmod(folder_.c_str(), 0555);
         },
         "Your saved game could not be read, and your next save will replace it.\r\n"
         "No copy of it could be kept as '" + copy + "': Permission denied",
         damaged, {}, {}, 0},
        {"a saved game the player may not read", [&] { put(FilePath(), saved, 0); }, moved(copy), {}, saved, {}, 0},
        {"a saved game the player may not read when a copy is kept",
         [&] {
             put(FilePath(), saved, 0);
             put(copy, damaged, 0644);
         },
         moved(second), {}, damaged, saved, 0},
        {"a saved game the player may not read, in a folder the player may not write to",
         [&] {
             put(FilePath(), saved, 0);
             ::chmod(folder_.c_str(), 0555);
         },
         unreadable + "Permission denied\r\nYour next save will replace it, as it could not be moved to '" + copy +
             "': Permission denied",
         saved, {}, {}, 0},
        {"a folder", [&] { std::filesystem::create_directories(FilePath()); }, unreadable + "Is a directory", {}, {},
         {}, 0},
        {"a named pipe", [&] { ASSERT_EQ(::mkfifo(FilePath().c_str(), 0644), 0); },
         unreadable + "it is a named pipe, not a file" + notAFile, {}, {}, {}, 0},
        {"a socket",
         [&] {
             const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             FilePath().copy(address.sun_path, sizeof address.sun_path - 1);
             ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
             ::close(fd);
         },
         unreadable + "it is a socket, not a file" + notAFile, {}, {}, {}, 0},
        {"a link to a drive that is not there",
         [&] { std::filesystem::create_symlink("/media/no such drive/Zoe.dat", FilePath()); },
         unreadable + "it is a link to a file that does not exist, '/media/no such drive/Zoe.dat'" + notAFile, {}, {},
         {}, 0},
    };
    for (const Case& c : cases) {
        for (int continuing : {0, 1}) {
            SCOPED_TRACE(std::string(c.what) + (continuing ? ", continued" : ", at the title"));
            ::chmod(folder_.c_str(), 0755);
            std::filesystem::remove_all(folder_);
            std::filesystem::create_directories(folder_);
            c.make();
            alerts.clear();
            currentProfile->savedata->hasSavedProgress = 1;
            EmptyTable();
            WithThePlayersPermissions([&] {
                ShouldLoadProgress = continuing;
                EXPECT_EQ(currentProfile->Load(), 0);
                ShouldLoadProgress = 0;
            });
            EXPECT_EQ(alerts, std::vector<std::string>{c.alert});
            EXPECT_EQ(currentProfile->savedata->hasSavedProgress, 0) << "no saved game is offered";
            EXPECT_EQ(gameplay.numPlayers, 0);
            const auto holds = [](const std::string& path, const Bytes& bytes) {
                if (bytes.empty()) {
                    EXPECT_NE(platform::FileType(path), platform::FILETYPE_FILE) << path;
                } else {
                    EXPECT_EQ(platform::ReadWholeFile(path), bytes) << path;
                }
            };
            holds(FilePath(), c.atPath);
            holds(copy, c.atCopy);
            holds(second, c.atSecond);
            const std::string& made = c.atSecond.empty() ? copy : second;
            if (c.copyMode != 0) {
                EXPECT_EQ(platform::InspectPath(made).permissions, c.copyMode) << made;
            }
        }
    }
    // A folder where the profile should be: the save that cannot go
    // through names it too, and the folder stays.
    ::chmod(folder_.c_str(), 0755);
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(FilePath());
    try {
        currentProfile->Save();
        ADD_FAILURE() << "the save went through";
    } catch (const TException& e) {
        EXPECT_EQ(platform::ToUtf8(e.Message()), "Error writing to stream\n" + FilePath() + ": Is a directory");
    }
    EXPECT_EQ(platform::FileType(FilePath()), platform::FILETYPE_DIR);
    ::umask(savedMask);
    GameText = savedText;
}

TEST_F(ProfileFileTest, ContinuingAGameWhoseFileIsGoneWritesNothing) {
    currentProfile->savedata->hasSavedProgress = 1;
    EXPECT_EQ(Continue(), 0);
    EXPECT_EQ(platform::FileType(FilePath()), platform::FILETYPE_NONE);
    EXPECT_EQ(currentProfile->savedata->hasSavedProgress, 0);
    EXPECT_EQ(gameplay.numPlayers, 0);
}

TEST_F(ProfileFileTest, TheTitlesReadTakesOnlyTheFlag) {
    PutFile(Fixture());
    EmptyTable();
    EXPECT_EQ(currentProfile->Load(), 1);
    EXPECT_EQ(currentProfile->savedata->DoesProgressSaveExist(), 1);
    EXPECT_EQ(gameplay.numPlayers, 0);
    EXPECT_EQ(FileBytes(), Fixture());
}

TEST_F(ProfileFileTest, SeatNamesComeBackAsTheyWereTyped) {
    struct Case {
        String name;
        std::string stored;
        String readBack;
    };
    const Case cases[] = {
        {u"Zo\u00EB", "Zo\xEB", u"Zo\u00EB"},
        {u"\u00C5sa \u00FF", "\xC5sa \xFF", u"\u00C5sa \u00FF"},
        // A line holds one byte a character and ends at LF: what it cannot
        // carry becomes "?".
        {u"\u0141ukasz", "?ukasz", u"?ukasz"},
        {u"A\nB\rC", "A?B?C", u"A?B?C"},
        {String(u"N\0l", 3), "N?l", u"N?l"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(TSavedGame::NameBytes(c.name), c.stored);
        StartGame(TGamePlay::modeNormal, {1, 0});
        gameplay.players[0]->name = c.name;
        currentProfile->savedata->hasSavedProgress = 1;
        currentProfile->Save();
        const Bytes bytes = FileBytes();
        EXPECT_EQ(bytes.size(), static_cast<std::size_t>(TSavedGame::emptyBlockSize + 12 + c.stored.size() + 5));
        EXPECT_EQ(std::string(bytes.begin() + 88, bytes.begin() + 88 + static_cast<long>(c.stored.size())),
                  c.stored);
        ASSERT_EQ(Continue(), 1);
        EXPECT_EQ(gameplay.players[0]->name, c.readBack);
    }
}

TEST_F(ProfileFileTest, AFileThatCannotBeMadeIsFatal) {
    Game->ProfilePath = platform::FromUtf8(root_ + "/no such folder/");
    try {
        currentProfile->Save();
        ADD_FAILURE() << "the save went through";
    } catch (const TRuntimeException& e) {
        EXPECT_NE(platform::ToUtf8(e.Message()).find("/no such folder/Zo"), std::string::npos);
    }
}

// The child saves the two versions of the file in turn, as fast as it
// can; it is killed at a random moment and the file read back. Only the
// old file or the new one, whole, may be there. Every other child starts
// with the other version, so that both show up even where a child gets no
// further than its first save before the kill (a loaded machine).
TEST_F(ProfileFileTest, AKillAtAnyMomentOfASaveLeavesAWholeFile) {
    PutFile(Fixture());
    ASSERT_EQ(Continue(), 1);
    const Bytes withGame = Fixture();
    const Bytes withoutGame = {1, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0};
    std::mt19937 random(4711);
    std::uniform_int_distribution<int> wait(0, 4000);
    int seenWith = 0, seenWithout = 0;
    for (int run = 0; run < 300; ++run) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int n = run;; ++n) {
                currentProfile->savedata->hasSavedProgress = n % 2;
                SaveProfile();
            }
        }
        usleep(static_cast<useconds_t>(wait(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        const Bytes bytes = FileBytes();
        if (bytes == withGame) {
            ++seenWith;
        } else if (bytes == withoutGame) {
            ++seenWithout;
        } else {
            FAIL() << "run " << run << ": a file of " << bytes.size() << " bytes";
        }
    }
    EXPECT_GT(seenWith, 0);
    EXPECT_GT(seenWithout, 0);
}

}  // namespace
