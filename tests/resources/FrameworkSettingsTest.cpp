/*
 * Checks how the settings file is read, corrected and written again when the game starts. A test
 * usually plants a settings or defaults file, runs InitGame, and then looks at the fields of Game
 * and at the text now on disk. Files must be planted before InitGame, since that is where they are
 * read. Two marker files, goodexit.dat and inichanged.dat, tell a later start whether the last run
 * ended properly and whether it had changed settings; together they decide if the defaults are
 * restored.
 */
#include "core/CoreFixture.h"

#include "platform/Files.h"

namespace {

using coretest::CoreTest;
using coretest::ReadText;

// The framework settings file is named after the running program.
std::string SettingsName() {
    // On Linux this link leads to the running executable, so the name follows the test binary: a
    // program called demo gives demo.ini.
    return platform::StripExt(platform::StripDir(platform::RealPath("/proc/self/exe"))) + ".ini";
}

// Splits at CR LF only, so a bare LF would stay inside a line and fail the comparison. A closing
// CR LF adds no empty line, and a last line without one is still returned. In that case pos ends
// up beyond the text, which ends the loop.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find("\r\n", pos);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(pos, end - pos));
        pos = end + 2;
    }
    return lines;
}

TEST_F(CoreTest, FirstStartWritesEveryKeyInOrder) {
    // These two volumes differ from the untouched speech volume of 100, so the file shows that
    // values set before the start are written out.
    Game->MusicSetVolume(50, 0);
    Game->SoundSetVolume(50, 0);
    InitGame();
    Game->GraphicsCreate();
    ASSERT_TRUE(services.display->IsFullScreen());
    std::vector<std::string> lines = Lines(ReadText(DataFolder() + SettingsName()));
    // The count is asserted first because the sixteenth line is read by index below.
    ASSERT_EQ(lines.size(), 23u);
    // The driver reads what the audio layer gave; the rest is fixed.
    EXPECT_TRUE(lines[15] == "SOUND DRIVER=OpenAL" || lines[15] == "SOUND DRIVER=None") << lines[15];
    // The driver depends on the machine, so it is masked once checked, and the whole list can then
    // be compared in order.
    lines[15] = "SOUND DRIVER=*";
    const std::vector<std::string> expected = {
        "VERSION NO=0.1", "FULL SCREEN=1", "SOUND=1", "MUSIC=1", "SPEECH=1", "SOUND VOLUME=50",
        "MUSIC VOLUME=50", "SPEECH VOLUME=100", "FADE=1", "PARTICLES=80", "PORTAL SPLASH=0",
        "PORTAL SPLASH2=0", "INTRO=0", "VSYNC=1", "DRIVER=1", "SOUND DRIVER=*",
        "FULL SCREEN PROCESS PRIORITY=0", "FULL SCREEN THREAD PRIORITY=0", "WINDOWED PROCESS PRIORITY=0",
        "WINDOWED THREAD PRIORITY=0", "PROFILE NAME=", "REGION=0", "SUB-REGION=0"};
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(DebugInt, 139);
}

TEST_F(CoreTest, SettingsAreReadWhateverTheirCaseAndRewritten) {
    // The planted text mixes key cases, ends one line with a bare LF and has a value containing an
    // equals sign, which must split at the first one only. SOUND=x is no number and counts as 0.
    // The old version number reaches Game, but the rewritten file carries 0.1 again and loses the
    // unknown key.
    WriteFile(DataFolder() + SettingsName(),
              "Full Screen=0\r\nversion no=9.9\r\nMUSIC VOLUME=250\r\nSOUND=x\r\nPROFILE NAME=Ann=1\n"
              "UNKNOWN=1\r\n");
    InitGame();
    EXPECT_EQ(Game->FullScreen, 0);
    EXPECT_EQ(Game->VersionNumber, u"9.9");
    EXPECT_EQ(Game->MusicVolume, 100);  // a hand-edited value is brought into range
    EXPECT_EQ(Game->Sound, 0);
    EXPECT_EQ(Game->ProfileName, u"Ann=1");
    // Music and speech switches at construction stay whatever the file says.
    EXPECT_EQ(Game->PausedMusicState, 1);
    const std::string text = ReadText(DataFolder() + SettingsName());
    // Searching backwards from position 0 can match only at the start, so this tests how the text
    // begins.
    EXPECT_EQ(text.rfind("VERSION NO=0.1\r\nFULL SCREEN=0\r\n", 0), 0u) << text;
    EXPECT_EQ(text.find("UNKNOWN"), std::string::npos);
}

TEST_F(CoreTest, HandEditedValuesOutOfRangeAreClamped) {
    struct Case { const char* line; int TGame::*field; int expected; };
    // Switches are held to 0 or 1 and the amounts here to 0 to 100: 7 becomes 1, and -5 becomes 0.
    const Case cases[] = {
        {"SOUND VOLUME=-20", &TGame::SoundVolume, 0},
        {"SPEECH VOLUME=1000", &TGame::SpeechVolume, 100},
        {"PARTICLES=99999999", &TGame::Particles, 100},
        {"PARTICLES=-5", &TGame::Particles, 0},
        {"FULL SCREEN=7", &TGame::FullScreen, 1},
        {"VSYNC=-1", &TGame::VSync, 0},
        {"REGION=12345", &TGame::Region, 12345},  // no range: kept as it is
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Each row needs a fresh game and folder. Pairing the two calls this way stays balanced
        // with the SetUp the framework ran before the test and the TearDown it runs afterwards.
        TearDown();
        SetUp();
        WriteFile(DataFolder() + SettingsName(), std::string(c.line) + "\r\n");
        InitGame();
        EXPECT_EQ((*Game).*c.field, c.expected);
    }
}

TEST_F(CoreTest, DefaultsFileIsCopiedOnlyWhenThereIsNoSettingsFile) {
    WriteFile(Resources() + "data/default.ini", "FADE=0\r\nPARTICLES=10\r\n");
    InitGame();
    EXPECT_EQ(Game->Fade, 0);
    EXPECT_EQ(Game->Particles, 10);
    Game->ParticlesSet(55, 1);
    TearDown();
    SetUp();
    WriteFile(Resources() + "data/default.ini", "FADE=0\r\nPARTICLES=10\r\n");
    WriteFile(DataFolder() + SettingsName(), "PARTICLES=55\r\n");
    InitGame();
    // The settings file has no FADE line, and the defaults file says 0. Reading 1 shows that the
    // two files are not merged; a missing key keeps the value built into the game.
    EXPECT_EQ(Game->Fade, 1);
    EXPECT_EQ(Game->Particles, 55);
}

TEST_F(CoreTest, SoundDriverNoneStartsWithTheSoftwareMixer) {
    WriteFile(DataFolder() + SettingsName(), "SOUND DRIVER=None\r\n");
    InitGame();
    // Whatever the machine offers, the driver asked for last is OpenAL.
    EXPECT_TRUE(Game->SoundDriver == u"OpenAL" || Game->SoundDriver == u"None");
    // The channels must exist even if no sound driver could be opened.
    EXPECT_TRUE(Game->MusicChannel && Game->SpeechChannel && Game->EscapeChannel);
    EXPECT_EQ(DebugInt, 9);
}

// The three outcomes of the crash markers at start-up.
TEST_F(CoreTest, CrashMarkersDecideWhetherSettingsAreRestored) {
    struct Case {
        const char* name;
        bool goodExit;
        bool changed;
        std::string defaults;  // "" = no defaults file
        std::string settingsAfter;
        bool alert;
    };
    const std::string before = "FADE=0\r\nPROFILE NAME=Zo\xC3\xAB\r\nMUSIC VOLUME=20\r\n";
    // Defaults come back only if inichanged.dat is there, goodexit.dat is not, and a defaults file
    // exists. The player's name survives: it replaces the profile line of the defaults, or is
    // added at the end if they have none. Other values are lost, so the music volume goes from 20
    // to 50.
    const Case cases[] = {
        {"clean exit", true, true, "FADE=1\r\nPROFILE NAME=\r\n", before, false},
        {"clean exit without a change", true, false, "FADE=1\r\n", before, false},
        {"crash after a change", false, true, "FADE=1\r\nprofile name=Default\nMUSIC VOLUME=50\r\n",
         "FADE=1\r\nPROFILE NAME=Zo\xC3\xAB\r\nMUSIC VOLUME=50\r\n", true},
        {"crash after a change, defaults without a profile line", false, true, "FADE=1\r\n",
         "FADE=1\r\nPROFILE NAME=Zo\xC3\xAB\r\n", true},
        {"crash after a change, no defaults to restore from", false, true, "", before, false},
        {"crash without a change", false, false, "FADE=1\r\n", before, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Game->DataPrefix = platform::FromUtf8(Resources());
        Game->SetSubPathWrapper(u"Quorvanel Games/Zellomar", 0);
        // Set again so that the check below looks in the test's resources, whatever the call
        // before left in the prefix.
        Game->DataPrefix = platform::FromUtf8(Resources());
        if (!c.defaults.empty()) WriteFile(Resources() + "data/default.ini", c.defaults);
        WriteFile(DataFolder() + SettingsName(), before);
        if (c.goodExit) WriteFile(DataFolder() + "goodexit.dat", "");
        if (c.changed) WriteFile(DataFolder() + "inichanged.dat", "");
        // Called directly instead of through InitGame, which would rewrite the settings file and
        // hide what the check itself did.
        Game->CheckGoodExit();
        EXPECT_EQ(ReadText(DataFolder() + SettingsName()), c.settingsAfter);
        EXPECT_EQ(coretest::Alerts().size(), c.alert ? 1u : 0u);
        if (c.alert) {
            EXPECT_EQ(coretest::Alerts()[0], "Default ini file restored!");
        }
        // Both markers go in every outcome, so the next start judges only the run in between.
        EXPECT_FALSE(coretest::Exists(DataFolder() + "goodexit.dat"));
        EXPECT_FALSE(coretest::Exists(DataFolder() + "inichanged.dat"));
    }
}

TEST_F(CoreTest, MarkersFollowChangesAndCleanExits) {
    InitGame();
    EXPECT_FALSE(coretest::Exists(DataFolder() + "inichanged.dat"));
    // An update with 0 leaves no marker, while a setter called with 1 writes the new value and the
    // marker as well.
    Game->IniUpdate(0);
    EXPECT_FALSE(coretest::Exists(DataFolder() + "inichanged.dat"));
    Game->MusicSetVolume(30, 1);
    EXPECT_TRUE(coretest::Exists(DataFolder() + "inichanged.dat"));
    EXPECT_NE(ReadText(DataFolder() + SettingsName()).find("MUSIC VOLUME=30\r\n"), std::string::npos);
    TGame::MakeGoodExit();
    EXPECT_EQ(ReadText(DataFolder() + "goodexit.dat"), "");
}

}  // namespace
