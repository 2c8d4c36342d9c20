/*
 * Checks the generated resource tree as it lies on disk, then runs the generator itself. The tests
 * read whole files into byte vectors and pick out by hand the PNG, WAV, INI and game-text fields
 * that the game depends on, so they need no image or sound library. Sizes, names and limits are
 * those the table screen, start-up lists and settings work with. The fixture at the end runs the
 * generator in a temporary folder, to show that its output is repeatable and that bad arguments
 * end in a failing status.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "platform/String.h"

#if __has_include("resources/TPakFile.h")
#include "resources/TPakFile.h"
// Set only where the archive reader's header can be found; without it the archive test is left out
// and the rest still builds.
#define ZM_HAVE_PAK_READER 1
#endif

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<uint8_t>;

const std::string kResources = ZM_RESOURCES_DIR;
const std::string kGenerator = std::string(ZM_STAGE_DIR) + "/../tools/zm_assetgen";
const std::string kFont = "/usr/share/fonts/truetype/crosextra/Carlito-Regular.ttf";

// A missing or unreadable file gives an empty vector, not an error, so callers check the size or
// the content.
Bytes ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string Text(const std::string& path) {
    const Bytes b = ReadFile(path);
    return std::string(b.begin(), b.end());
}

// Big-endian, as PNG stores its numbers. The shifted bytes are widened to uint32_t first, since a
// byte of 128 or more shifted by 24 would not fit in an int. There is no bounds check: b must hold
// at + 4 bytes.
uint32_t Be32(const Bytes& b, std::size_t at) {
    return (uint32_t{b[at]} << 24) | (uint32_t{b[at + 1]} << 16) | (uint32_t{b[at + 2]} << 8) | b[at + 3];
}

uint32_t Le32(const Bytes& b, std::size_t at) {
    return uint32_t{b[at]} | (uint32_t{b[at + 1]} << 8) | (uint32_t{b[at + 2]} << 16) | (uint32_t{b[at + 3]} << 24);
}

// Returns the command's exit status, or -1 when the shell did not exit normally. Output is thrown
// away, so only the status tells a test what happened.
int RunCommand(const std::string& command) {
    const int status = std::system((command + " >/dev/null 2>&1").c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// colourType starts at -1 because 0 is a real PNG type, greyscale; an unreadable file must not
// pass for one.
struct PngInfo {
    int width = 0, height = 0, depth = 0, colourType = -1;
};

PngInfo Png(const std::string& name) {
    const Bytes b = ReadFile(kResources + "/data/graphics/" + name + ".png");
    PngInfo info;
    // 29 bytes reach to the end of the header fields: 8 signature, 4 length, 4 chunk name, 13
    // data. Width then sits at 16, height at 20, depth at 24 and colour type at 25.
    if (b.size() < 29 || b[1] != 'P' || b[2] != 'N' || b[3] != 'G') return info;
    info.width = static_cast<int>(Be32(b, 16));
    info.height = static_cast<int>(Be32(b, 20));
    info.depth = b[24];
    info.colourType = b[25];
    return info;
}

// Every picture the start-up lists load from the graphics folder.
const char* const kListedPictures[] = {
    "blackback", "input", "inputlong", "pointer", "paused", "endlevelback", "manager", "dimscreen",
    "computerplayingback", "usernameback", "continuedialog", "textback", "music", "sound", "scorecard1",
    "scorecardoverlayedge", "scorecardoverlay", "scorecardbrenno1", "scorecardbrennooverlayedge",
    "scorecardbrennooverlay", "highlightcell", "table", "table2", "throw1", "throw2", "throw3", "pleaseenter",
    "currplayerback", "letsgo", "nextplayerback", "descriptionback", "namebackground", "namebackground1st",
    "die1", "die2", "die3", "die4", "die5", "die6", "bonusgreat", "bonusbrennoyatzy", "bonusyatzy",
    "bonusbrennoyatzybonus", "bonusyatzybonus", "oppframe", "oppframe2", "opponentsback1", "opponentsback2",
    "opptick", "oppcheck", "opponents", "optcheckbox", "optcheck",
};

const char* const kListedSounds[] = {
    "cast.wav", "hold.wav", "unhold.wav", "placed.wav", "buttonclick.wav", "buttonmo.wav",
    "applause.ogg", "applause2.ogg", "startgame.wav", "bonus.wav",
};

TEST(GeneratedData, EveryListedFileAndFolderIsThere) {
    for (const char* folder : {"graphics", "sound", "music", "speech", "menus", "text", "levels", "resources"}) {
        EXPECT_TRUE(fs::is_directory(kResources + "/data/" + folder)) << folder;
    }
    std::vector<std::string> files = {"data/default.ini", "data/text/gametext.txt", "data/music/music.ogg",
                                      "data/sound/splash.wav", "data/resources/data.pak", "icon/zellomar.png",
                                      "data/web/getting-started.html", "data/web/home.html"};
    for (const char* p : kListedPictures) files.push_back(std::string("data/graphics/") + p + ".png");
    for (const char* s : kListedSounds) files.push_back(std::string("data/sound/") + s);
    for (const std::string& f : files) {
        // The order matters: file_size throws for a missing file, and the && keeps it from being
        // reached.
        EXPECT_TRUE(fs::is_regular_file(kResources + "/" + f) && fs::file_size(kResources + "/" + f) > 0) << f;
    }
    // A loose file in the resources folder would override the archive item
    // of the same name.
    for (const char* item : {"titlescreen.jpg", "playscreen.jpg", "particle1.png", "f1.png", "calibri.ttf"}) {
        EXPECT_FALSE(fs::exists(kResources + "/data/resources/" + std::string(item))) << item;
    }
}

TEST(GeneratedData, PicturesAreRgbaAndFitTheTablesGeometry) {
    for (const char* p : kListedPictures) {
        const PngInfo info = Png(p);
        EXPECT_EQ(info.colourType, 6) << p << " must be RGBA";
        EXPECT_EQ(info.depth, 8) << p;
    }
    const PngInfo card5 = Png("scorecard1"), card6 = Png("scorecardbrenno1");
    // The card's hit area runs 292 px wide, to row 18's end (427) or row 25's (575).
    EXPECT_EQ(card5.width, 292);
    EXPECT_GE(card5.height, 427);
    EXPECT_EQ(card6.width, 292);
    EXPECT_GE(card6.height, 575);
    // The last seat's highlight starts at x 255 and must reach the card's edge.
    EXPECT_EQ(255 + Png("scorecardoverlayedge").width, card5.width);
    EXPECT_EQ(255 + Png("scorecardbrennooverlayedge").width, card6.width);
    EXPECT_EQ(Png("scorecardoverlay").width, 32);
    // The six-dice card sits at y 8 and must stay on the 600-pixel screen.
    EXPECT_LE(8 + card6.height, 600);
    // Dice share one size, narrow enough for hold slots 74 px apart.
    for (int face = 1; face <= 6; ++face) {
        const PngInfo die = Png("die" + std::to_string(face));
        EXPECT_EQ(die.width, Png("die1").width);
        EXPECT_EQ(die.height, Png("die1").height);
        EXPECT_LE(die.width, 74);
    }
    // The throw button's hit square is taken from "throw1" for all three looks.
    for (const char* look : {"throw2", "throw3"}) {
        EXPECT_EQ(Png(look).width, Png("throw1").width) << look;
        EXPECT_EQ(Png(look).height, Png("throw1").height) << look;
    }
    const PngInfo dim = Png("dimscreen");
    EXPECT_EQ(dim.width, 800);
    EXPECT_EQ(dim.height, 600);
}

#ifdef ZM_HAVE_PAK_READER
TEST(GeneratedData, ArchiveHoldsTheFontBackgroundsParticlesAndPortraits) {
    std::unique_ptr<TPakFile> archive = TPakFile::Create(platform::FromUtf8(kResources + "/data/resources/data.pak"));
    ASSERT_TRUE(archive);
    std::map<std::string, const TPakItem*> items;
    // The map holds pointers into archive->Items, so the archive has to stay alive and unchanged
    // through the test. Should a name occur twice, the later item is the one checked.
    for (const TPakItem& item : archive->Items) items[platform::ToUtf8(item.Name)] = &item;
    struct Case {
        std::string name;
        int type;
        std::vector<uint8_t> magic;
    };
    // The expected first bytes are each format's signature: version 1.0 for a TrueType font, the
    // start marker for JPEG, and the byte 89 followed by PNG for the other pictures.
    std::vector<Case> cases = {{"calibri.ttf", 3, {0, 1, 0, 0}}};
    for (const char* jpg : {"titlescreen.jpg", "playscreen.jpg", "gamescreen1.jpg", "gamescreen2.jpg",
                            "gamescreen3.jpg", "gamescreen4.jpg"}) {
        cases.push_back({jpg, 2, {0xFF, 0xD8, 0xFF}});
    }
    for (const char* png : {"particle1.png", "particle2.png", "f1.png", "f2.png", "f3.png", "f4.png", "f5.png",
                            "f6.png", "f7.png", "f8.png"}) {
        cases.push_back({png, 2, {0x89, 'P', 'N', 'G'}});
    }
    for (const Case& c : cases) {
        // Looked up with count first, because items[...] on an absent name would insert a null
        // pointer that the next line dereferences.
        ASSERT_TRUE(items.count(c.name)) << c.name;
        const TPakItem& item = *items[c.name];
        EXPECT_EQ(item.VarType, c.type) << c.name;
        // std::equal reads as many bytes from Data as magic has, so a shorter item must stop here.
        ASSERT_GE(item.Data.size(), c.magic.size()) << c.name;
        EXPECT_TRUE(std::equal(c.magic.begin(), c.magic.end(), item.Data.begin())) << c.name;
    }
    if (fs::exists(kFont)) {
        EXPECT_EQ(items["calibri.ttf"]->Data, ReadFile(kFont));
    }
}
#endif

// The framework keys in the order the game writes them: the copy must hold
// all of them, PROFILE NAME included, since a restore after a crash keeps
// only that line's value.
TEST(GeneratedData, DefaultIniHoldsTheFrameworkKeysInOrder) {
    const std::string ini = Text(kResources + "/data/default.ini");
    ASSERT_FALSE(ini.empty());
    EXPECT_NE(static_cast<unsigned char>(ini[0]), 0xEF) << "no byte-order mark";
    const char* const keys[] = {
        "VERSION NO", "FULL SCREEN", "SOUND", "MUSIC", "SPEECH", "SOUND VOLUME", "MUSIC VOLUME", "SPEECH VOLUME",
        "FADE", "PARTICLES", "PORTAL SPLASH", "PORTAL SPLASH2", "INTRO", "VSYNC", "DRIVER", "SOUND DRIVER",
        "FULL SCREEN PROCESS PRIORITY", "FULL SCREEN THREAD PRIORITY", "WINDOWED PROCESS PRIORITY",
        "WINDOWED THREAD PRIORITY", "PROFILE NAME", "REGION", "SUB-REGION",
    };
    std::size_t at = 0;
    for (const char* key : keys) {
        // at stands at the start of the current line and moves past its CR LF, so the keys have to
        // follow one another without gaps.
        const std::size_t end = ini.find("\r\n", at);
        ASSERT_NE(end, std::string::npos) << key;
        const std::string line = ini.substr(at, end - at);
        // Without an equals sign find gives npos and substr returns the whole line, which could
        // still equal the key; hence the separate check below.
        EXPECT_EQ(line.substr(0, line.find('=')), key);
        EXPECT_NE(line.find('='), std::string::npos) << line;
        at = end + 2;
    }
    EXPECT_EQ(at, ini.size());
    EXPECT_NE(ini.find("\r\nPROFILE NAME=\r\n"), std::string::npos);
}

// Reads blocks made of a [TEXT] line, a key line and the value lines up to the next line that
// starts with a bracket. For example [TEXT], Hard, Hard gives the key Hard with one value. On a
// malformed line it sets problem and returns what it has so far; on success problem is left as it
// was, so the caller passes it in empty.
std::map<std::string, std::vector<std::string>> ParseGameText(const std::string& text, std::string& problem) {
    std::map<std::string, std::vector<std::string>> table;
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find("\r\n", at);
        if (end == std::string::npos) {
            problem = "a line without CR LF";
            return table;
        }
        lines.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    for (std::size_t i = 0; i < lines.size();) {
        if (lines[i] != "[TEXT]" || i + 1 >= lines.size()) {
            problem = "line " + std::to_string(i) + " should start a block: " + lines[i];
            return table;
        }
        // A key that occurs twice gets the values of both blocks in one list.
        std::vector<std::string>& values = table[lines[i + 1]];
        // Empty lines are kept as values. A value that starts with a bracket would end its block,
        // and unless it is [TEXT] the next pass reports it.
        for (i += 2; i < lines.size() && (lines[i].empty() || lines[i][0] != '['); ++i) values.push_back(lines[i]);
    }
    return table;
}

TEST(GeneratedData, GameTextIsWellFormedAndHasTheKeysTheGameAsksFor) {
    const std::string text = Text(kResources + "/data/text/gametext.txt");
    // Only printable ASCII and line breaks pass, so each byte is one character and the lengths
    // measured below are character counts.
    for (unsigned char c : text) ASSERT_TRUE(c == '\r' || c == '\n' || (c >= 32 && c < 127)) << int(c);
    std::string problem;
    const auto table = ParseGameText(text, problem);
    ASSERT_TRUE(problem.empty()) << problem;
    const char* const keys[] = {
        "Data Pak Error", "Failed Save File", "Failed Read Directory", "Could Not Create File",
        "Corrupt Save Game", "Corrupt Save Game Not Kept", "Unreadable Save Game", "Unreadable Save Game Moved",
        "Unreadable Save Game Not Moved", "Save Game Is A Pipe", "Save Game Is A Socket", "Save Game Is A Device",
        "Save Game Link To Nothing", "Save Game Link", "Save Game Not A File Replaced", "Welcome Message", "Version",
        "Continue Game", "Choose Player", "Player No More",
        "Player One Player", "Player Delete Player", "Enter Name", "Enter Player Name", "Name Error",
        "Yatzy Information", "Brenno Yatzy Information", "Solitaire Information", "Opponents Information",
        "Opponents Message 1", "Opponents Message 2", "Opponents Message 3", "Hard", "Normal",
        "Current Player Field", "Score Field", "Throws Left Field", "Next Player", "Starting Player",
        "Computer Playing", "Exit Message 1", "Exit Message 2", "Restart Game", "Name", "Score",
        "Clear Highscore",
    };
    for (const char* key : keys) EXPECT_TRUE(table.count(key) && !table.at(key).empty()) << key;
    for (int i = 1; i <= 8; ++i) EXPECT_TRUE(table.count("Opponent " + std::to_string(i))) << i;
    for (int i = 1; i <= 10; ++i) EXPECT_TRUE(table.count("Highscore Name " + std::to_string(i))) << i;
    // A default high score under a computer opponent's name would read as
    // that opponent's result.
    for (int i = 1; i <= 10; ++i) {
        const auto entry = table.find("Highscore Name " + std::to_string(i));
        if (entry == table.end() || entry->second.empty()) continue;
        for (int k = 1; k <= 8; ++k) {
            const auto opponent = table.find("Opponent " + std::to_string(k));
            if (opponent != table.end() && !opponent->second.empty()) {
                EXPECT_NE(entry->second[0], opponent->second[0]) << "high-score name " << i << ", opponent " << k;
            }
        }
    }
    EXPECT_NE(table.at("Opponents Message 3")[0].find("AAA"), std::string::npos);

    // A description panel holds one line, or two lines lifted by 11 px; the
    // lift comes only for texts of more than 55 characters (line breaks
    // counted), so a two-line text shorter than that would overflow.
    const char* const described[] = {
        "Ones", "Twos", "Threes", "Fours", "Fives", "Sixes", "Bonus", "Three of a Kind", "Four of a Kind",
        "Full House", "Small Straight", "Large Straight", "Chance", "Yatzy", "Brenno Bonus", "Brenno One Pair",
        "Brenno Two Pairs", "Brenno Three Pairs", "Brenno Three of a Kind", "Brenno Four of a Kind",
        "Brenno Five of a Kind", "Brenno Small Straight", "Brenno Large Straight", "Brenno Full Straight",
        "Brenno Cabin", "Brenno House", "Brenno Tower", "Brenno Chance", "Brenno Yatzy",
    };
    for (const char* row : described) {
        const std::string key = std::string("Description ") + row;
        ASSERT_TRUE(table.count(key)) << key;
        const std::vector<std::string>& lines = table.at(key);
        std::size_t length = 0;
        for (const std::string& line : lines) length += line.size();
        // Each line break counts as 2 characters: lines of 30 and 25 give 57, past the limit of
        // 55. With no lines at all the subtraction wraps to a huge unsigned number, which then
        // fails the 36-character check.
        length += 2 * (lines.size() - 1);
        EXPECT_LE(lines.size(), 2u) << key;
        if (lines.size() == 2) {
            EXPECT_GT(length, 55u) << key;
        } else {
            EXPECT_LE(length, 36u) << key;
        }
    }
}

struct Wav {
    int format = 0, channels = 0, rate = 0, bits = 0;
    std::vector<int16_t> samples;
};

// Walks the RIFF chunks, so extra chunks between format and data do no harm. Anything that is not
// RIFF, or is too short, comes back with all fields 0 and no samples, which the format check then
// fails.
Wav ReadWav(const std::string& path) {
    const Bytes b = ReadFile(path);
    Wav w;
    // 44 is the smallest usual file: 12 bytes of RIFF header, 24 of format chunk and 8 of data
    // header.
    if (b.size() < 44 || std::string(b.begin(), b.begin() + 4) != "RIFF") return w;
    for (std::size_t at = 12; at + 8 <= b.size();) {
        const std::string id(b.begin() + static_cast<std::ptrdiff_t>(at), b.begin() + static_cast<std::ptrdiff_t>(at + 4));
        const uint32_t size = Le32(b, at + 4);
        if (id == "fmt ") {
            w.format = b[at + 8] | (b[at + 9] << 8);
            w.channels = b[at + 10] | (b[at + 11] << 8);
            w.rate = static_cast<int>(Le32(b, at + 12));
            w.bits = b[at + 22] | (b[at + 23] << 8);
        } else if (id == "data") {
            // Bounded by the chunk and by the file, since the size field may claim more than is
            // there; an odd last byte is dropped.
            for (std::size_t i = at + 8; i + 1 < at + 8 + size && i + 1 < b.size(); i += 2) {
                // The cast brings back the sign: bytes FF FF make 65535, which becomes -1.
                w.samples.push_back(static_cast<int16_t>(b[i] | (b[i + 1] << 8)));
            }
        }
        // Chunks are padded to an even length that the size does not include: a size of 5 moves on
        // by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    return w;
}

TEST(GeneratedData, EffectsArePcmMonoNormalisedAndStartAndEndQuietly) {
    for (const char* name : {"cast.wav", "hold.wav", "unhold.wav", "placed.wav", "buttonclick.wav", "buttonmo.wav",
                             "startgame.wav", "bonus.wav", "splash.wav"}) {
        const Wav w = ReadWav(kResources + "/data/sound/" + name);
        EXPECT_EQ(w.format, 1) << name;
        EXPECT_EQ(w.channels, 1) << name;
        EXPECT_EQ(w.rate, 44100) << name;
        EXPECT_EQ(w.bits, 16) << name;
        ASSERT_GT(w.samples.size(), 1000u) << name;
        int peak = 0;
        for (int16_t s : w.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
        // Full scale is 0 dB: a peak of 23197 gives about -3.0, in the middle of the allowed
        // range. A silent file gives minus infinity and fails the lower bound.
        const double dbfs = 20 * std::log10(peak / 32767.0);
        EXPECT_GT(dbfs, -4.0) << name;
        EXPECT_LT(dbfs, -2.0) << name;
        if (std::string(name) != "splash.wav") {
            EXPECT_LT(std::abs(w.samples.front()), 200) << name << " starts with a click";
            EXPECT_LT(std::abs(w.samples.back()), 200) << name << " ends with a click";
        } else {
            // A loop: the step from the last sample back to the first is no
            // larger than the sound's own steps.
            int step = 0;
            for (std::size_t i = 1; i < w.samples.size(); ++i) {
                step = std::max(step, std::abs(w.samples[i] - w.samples[i - 1]));
            }
            EXPECT_LE(std::abs(w.samples.front() - w.samples.back()), step);
        }
    }
}

// Keys are paths relative to root, so trees under two roots can be compared; folders without files
// leave no trace.
std::map<std::string, Bytes> Tree(const std::string& root) {
    std::map<std::string, Bytes> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file()) files[fs::relative(entry.path(), root).string()] = ReadFile(entry.path().string());
    }
    return files;
}

class GeneratorRun : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time apart; remove_all clears
        // what an earlier process with the same id may have left.
        root_ = (fs::temp_directory_path() / ("zm_assetgen_test_" + std::to_string(::getpid()))).string();
        fs::remove_all(root_);
        fs::create_directories(root_);
    }
    void TearDown() override { fs::remove_all(root_); }
    std::string root_;
};

TEST_F(GeneratorRun, TwoRunsGiveTheSameBytes) {
    if (!fs::exists(kFont)) GTEST_SKIP() << "Carlito is not installed";
    ASSERT_EQ(RunCommand("'" + kGenerator + "' --out '" + root_ + "/a' --font '" + kFont + "'"), 0);
    ASSERT_EQ(RunCommand("'" + kGenerator + "' --out '" + root_ + "/b' --font '" + kFont + "'"), 0);
    const auto a = Tree(root_ + "/a"), b = Tree(root_ + "/b");
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a.size(), b.size());
    for (const auto& [path, bytes] : a) {
        ASSERT_TRUE(b.count(path)) << path;
        // Compared inside EXPECT_TRUE so that a mismatch prints the path and not the contents of
        // both files.
        EXPECT_TRUE(bytes == b.at(path)) << path << " differs between runs";
    }
}

TEST_F(GeneratorRun, FailsWithNonZeroStatusOnBadArguments) {
    struct Case {
        const char* label;
        std::string args;
    } const cases[] = {
        {"no arguments", ""},
        {"no font", "--out '" + root_ + "/x'"},
        {"no output folder", "--font '" + kFont + "'"},
        {"missing font file", "--out '" + root_ + "/x' --font '" + root_ + "/missing.ttf'"},
        {"not a font", "--out '" + root_ + "/x' --font /etc/hostname"},
        {"unknown argument", "--out '" + root_ + "/x' --font '" + kFont + "' --fast"},
    };
    // Paths are in single quotes for the shell that std::system starts. In the missing-font case
    // root_ is a fresh, empty folder, so the file cannot be there.
    for (const Case& c : cases) EXPECT_NE(RunCommand("'" + kGenerator + "' " + c.args), 0) << c.label;
}

}  // namespace
