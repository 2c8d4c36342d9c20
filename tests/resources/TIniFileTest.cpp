/*
 * Tests the settings file against real files in a temporary folder that each test gets for itself.
 * ConfigIniFill registers the known keys with the values of the global settings, Load overlays
 * what the file says and saves the result, and ConfigIniExtract converts the texts back into the
 * globals; ConfigIniUpdate goes the other way. The order matters, because Load fills only keys
 * that are already registered. The last tests cover the two functions that read or replace a
 * single line without a TIniFile.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/Globals.h"
#include "platform/Exceptions.h"
#include "platform/Files.h"
#include "platform/System.h"
#include "resources/ConfigIni.h"
#include "resources/TIniFile.h"

namespace {

// A file that can't be read gives a visible marker, so a failed check tells it from an empty file.
std::string ReadText(const std::string& path) {
    auto bytes = platform::ReadWholeFile(path);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string("(missing)");
}

void Quiet(const String&, const String&) {}

class SettingsFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "zm-ini-XXXXXX").string();
        // mkdtemp replaces the X characters in the buffer itself, so pattern holds the real folder
        // name afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern + "/";
        ResetConfig();
    }
    // Puts the globals back to the values in kDefaultConfig and starts with a TIniFile that has no
    // entries, so nothing carries over between the cases of one test. FileName has no extension;
    // TIniFile adds ".ini" itself.
    void ResetConfig() {
        ConfigIni = std::make_shared<TIniFile>();
        ConfigIni->FileName = platform::FromUtf8(dir + "config");
        ShowTimer = 1;
        CurrentBackground = 0;
        ShowTutorial1 = ShowTutorial2 = ShowTutorial3 = ShowTutorial4 = ShowTutorial5 = 1;
        FirstRun = 1;
    }
    // The alert hook and the error flags are global too, so they are restored here even if a test
    // stopped halfway.
    void TearDown() override {
        std::filesystem::remove_all(dir);
        ConfigIni.reset();
        platform::SetAlertHook(nullptr);
        ccGraphicalErrors = 1;
        DebugInt = 0;
    }
    void Write(const std::string& name, const std::string& bytes) {
        ASSERT_TRUE(platform::WriteFileAtomic(dir + name, bytes));
    }
    // What start-up does with config.ini.
    void LoadConfig() {
        ConfigIniFill();
        ConfigIni->Load();
        ConfigIniExtract();
    }
    std::string dir;
};

const char* const kDefaultConfig =
    "SHOWTIMER=1\r\nBACKGROUND=0\r\nSHOWTUTORIAL1=1\r\nSHOWTUTORIAL2=1\r\nSHOWTUTORIAL3=1\r\n"
    "SHOWTUTORIAL4=1\r\nSHOWTUTORIAL5=1\r\nFIRSTRUN=1\r\n";

TEST_F(SettingsFileTest, ConfigLinesAreReadLikeThisAndRewrittenInFull) {
    struct Case {
        const char* name;
        std::string file;
        int showTimer, background, firstRun;
    };
    // A line is split at its first equals sign, and converting 2=3 to a number stops at the
    // second, giving 2. With blanks around the sign the name ends in a blank and matches no key,
    // so the default stays. The NUL case passes its length, 12 + 1 + 10 = 23, because a plain
    // literal would end at the NUL.
    const Case cases[] = {
        {"names in any case", "showtimer=0\r\nBackground=3\r\n", 0, 3, 1},
        {"blanks belong to the name", "BACKGROUND = 2\r\n", 1, 0, 1},
        {"equals sign inside the value", "BACKGROUND=2=3\r\n", 1, 2, 1},
        {"no equals sign gives an empty value", "FIRSTRUN\r\n", 1, 0, 0},
        {"the later duplicate wins", "BACKGROUND=1\r\nBACKGROUND=4\r\n", 1, 4, 1},
        {"LF line ends", "SHOWTIMER=0\nBACKGROUND=2\n", 0, 2, 1},
        {"CR inside a line is dropped", "BACK\rGROUND=3\r\n", 1, 3, 1},
        {"last line without an end", "FIRSTRUN=0", 1, 0, 0},
        {"out of range is kept", "BACKGROUND=7\r\n", 1, 7, 1},
        {"byte-order mark hides the first name", "\xEF\xBB\xBFSHOWTIMER=0\r\nFIRSTRUN=0\r\n", 1, 0, 0},
        {"other lines are passed over", "[Game]\r\n; note\r\n\r\nOTHER=1\r\nBACKGROUND=2\r\n", 1, 2, 1},
        {"a NUL ends a line", std::string("BACKGROUND=2\0FIRSTRUN=0", 23), 1, 2, 0},
        {"empty file", "", 1, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetConfig();
        Write("config.ini", c.file);
        LoadConfig();
        EXPECT_EQ(ShowTimer, c.showTimer);
        EXPECT_EQ(CurrentBackground, c.background);
        EXPECT_EQ(FirstRun, c.firstRun);
        // The load's save leaves exactly the eight keys, in order, with the
        // values as the file gave them (not yet converted).
        const std::string text = ReadText(dir + "config.ini");
        // Lines with unknown names are not kept: the save writes the registered entries only.
        EXPECT_EQ(text.find("OTHER"), std::string::npos);
        // rfind with position 0 matches only at the start of the text, so this checks that
        // SHOWTIMER is the first key.
        EXPECT_EQ(text.rfind("SHOWTIMER=", 0), 0u) << text;
        EXPECT_NE(text.find("SHOWTUTORIAL5="), std::string::npos);
        EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    }
}

TEST_F(SettingsFileTest, MissingConfigIsWrittenWithTheDefaults) {
    // Without a file, Load still saves, and the values are those ConfigIniFill took from the
    // globals.
    LoadConfig();
    EXPECT_EQ(ReadText(dir + "config.ini"), kDefaultConfig);
    FirstRun = 0;
    CurrentBackground = 3;
    ConfigIniUpdate();
    // The search text spans two lines, so it also shows that the changed key kept its place in the
    // order.
    EXPECT_NE(ReadText(dir + "config.ini").find("BACKGROUND=3\r\nSHOWTUTORIAL1=1"), std::string::npos);
    EXPECT_NE(ReadText(dir + "config.ini").find("FIRSTRUN=0\r\n"), std::string::npos);
}

// Extraction changes the globals, not the entries: the background becomes 2 while the file keeps
// 2=3, and a bare FIRSTRUN gains its equals sign.
TEST_F(SettingsFileTest, RawValueIsKeptUntilExtracted) {
    Write("config.ini", "BACKGROUND=2=3\r\nFIRSTRUN\r\n");
    LoadConfig();
    const std::string text = ReadText(dir + "config.ini");
    EXPECT_NE(text.find("BACKGROUND=2=3\r\n"), std::string::npos);
    EXPECT_NE(text.find("FIRSTRUN=\r\n"), std::string::npos);
}

// Names are compared without case, but Add doesn't merge equal ones. One line in the file
// therefore sets both entries, and the save writes two lines.
TEST_F(SettingsFileTest, DuplicateEntriesAreAllSetAndAllWritten) {
    TIniFile ini;
    ini.FileName = platform::FromUtf8(dir + "dup");
    ini.Add(u"Key", u"a");
    ini.Add(u"key", u"b");
    Write("dup.ini", "KEY=z\r\n");
    ini.Load();
    ASSERT_EQ(ini.Count(), 2);
    EXPECT_EQ(ini.Lines[0].Value, u"z");
    EXPECT_EQ(ini.Lines[1].Value, u"z");
    EXPECT_EQ(ReadText(dir + "dup.ini"), "KEY=z\r\nKEY=z\r\n");
}

TEST_F(SettingsFileTest, ValuesBeyondAsciiSurviveAsUtf8) {
    TIniFile ini;
    ini.FileName = platform::FromUtf8(dir + "names");
    ini.Add(u"Profile Name", u"Zo\u00eb \u2713");
    ini.Save();
    EXPECT_EQ(ReadText(dir + "names.ini"), "PROFILE NAME=Zo\xC3\xAB \xE2\x9C\x93\r\n");
    TIniFile again;
    again.FileName = ini.FileName;
    // The entry has to exist before Load, which would otherwise pass over the line. The name was
    // written in capitals whatever case it was added in.
    again.Add(u"PROFILE NAME", u"");
    again.Load();
    EXPECT_EQ(again.Lines[0].Value, u"Zo\u00eb \u2713");
}

TEST_F(SettingsFileTest, FailedSaveRaisesTheStepThatFailed) {
    // The hook swallows the alert, so the failing save can run unattended.
    platform::SetAlertHook(Quiet);
    ccGraphicalErrors = 0;
    TIniFile ini;
    ini.FileName = platform::FromUtf8(dir + "missing-folder/settings");
    ini.Add(u"A", u"1");
    try {
        ini.Save();
        FAIL() << "the save should raise";
    } catch (const TRuntimeException&) {
        FAIL() << "the save raises its own plain text, not a run-time error";
    } catch (const TException& e) {
        EXPECT_EQ(platform::ToUtf8(e.Message()),
                  "(5007) Failed to save the file: " + dir + "missing-folder/settings.ini: No such file or directory");
    }
}

TEST_F(SettingsFileTest, SingleLineReadAndRewrite) {
    Write("src.ini", "VERSION NO=0.1\r\nprofile name=Ann\r\nPROFILE NAME=Bob\r\nSOUND=1");
    // The first matching line wins here, Ann rather than Bob, while Load lets the last one win. A
    // missing key and a missing file both give an empty text.
    EXPECT_EQ(ccReadIniLine(platform::FromUtf8(dir + "src.ini"), u"Profile Name"), u"Ann");
    EXPECT_EQ(ccReadIniLine(platform::FromUtf8(dir + "src.ini"), u"Music"), u"");
    EXPECT_EQ(ccReadIniLine(platform::FromUtf8(dir + "none.ini"), u"Sound"), u"");

    // Every matching line is replaced, with its name in capitals, and the last line gains the line
    // end it lacked. The result 1 means the file was written, not that the key was found; without
    // a source it is 0 and no target is made.
    EXPECT_EQ(ccWriteIniLine(platform::FromUtf8(dir + "src.ini"), platform::FromUtf8(dir + "dst.ini"),
                             u"profile name", u"Cy"),
              1);
    EXPECT_EQ(ReadText(dir + "dst.ini"), "VERSION NO=0.1\r\nPROFILE NAME=Cy\r\nPROFILE NAME=Cy\r\nSOUND=1\r\n");
    // A key no line carries is not added.
    EXPECT_EQ(ccWriteIniLine(platform::FromUtf8(dir + "src.ini"), platform::FromUtf8(dir + "dst2.ini"),
                             u"REGION", u"4"),
              1);
    EXPECT_EQ(ReadText(dir + "dst2.ini").find("REGION"), std::string::npos);
    EXPECT_EQ(ccWriteIniLine(platform::FromUtf8(dir + "none.ini"), platform::FromUtf8(dir + "dst3.ini"),
                             u"SOUND", u"0"),
              0);
    EXPECT_EQ(platform::FileType(dir + "dst3.ini"), platform::FILETYPE_NONE);
}

TEST_F(SettingsFileTest, SingleLineFunctionsKeepBytesAsTheyAre) {
    // A UTF-8 name written by the settings file passes through byte for byte.
    Write("src.ini", "PROFILE NAME=Zo\xC3\xAB\r\n");
    // The text read is handed straight back to the writer, so the two must treat the bytes C3 AB
    // alike or the name would change with each rewrite.
    const String kept = ccReadIniLine(platform::FromUtf8(dir + "src.ini"), u"PROFILE NAME");
    ASSERT_EQ(ccWriteIniLine(platform::FromUtf8(dir + "src.ini"), platform::FromUtf8(dir + "dst.ini"),
                             u"PROFILE NAME", kept),
              1);
    EXPECT_EQ(ReadText(dir + "dst.ini"), "PROFILE NAME=Zo\xC3\xAB\r\n");
}

}  // namespace
