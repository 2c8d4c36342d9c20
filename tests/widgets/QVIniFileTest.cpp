// The settings file that may come from the archives: what loading reads
// and when it writes, the lines it understands, text that comes back as it
// was saved, the archive item, the data root's letters, and failures.
#include "widgets/QVIniFile.h"

#include <gtest/gtest.h>

#include "core/Globals.h"
#include "resources/Globals.h"
#include "resources/ResourceTestSupport.h"
#include "resources/TPakFileManager.h"

namespace {

using restest::Bytes;
using restest::ErrorOf;
using restest::ReadFile;
using restest::U;

// Each test works in a scratch folder; the archive manager and DebugInt are globals that a test
// may set, so TearDown puts both back.
class QVIniFileTest : public restest::ScratchTest {
protected:
    void TearDown() override {
        pakManager.reset();
        DebugInt = 0;
        restest::ScratchTest::TearDown();
    }
    // Volume, name and flag with their defaults, the file at `file`.
    QVIniFile Settings(const std::string& file) {
        // The file name carries no extension, as loading and saving add ".ini". Names are given in
        // mixed case here but are kept and written in capitals.
        QVIniFile ini;
        ini.FileName = U(Path(file));
        ini.Add(u"Volume", u"80");
        ini.Add(u"Name", u"Player");
        ini.Add(u"Flag", u"1");
        return ini;
    }
    static std::string Text(const std::vector<uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }
    // All lines in their order as "NAME=value;", so one comparison covers names, values, order and
    // doubles.
    std::string Values(const QVIniFile& ini) {
        std::string text;
        for (const TIniLine& line : ini.Lines) text += platform::ToUtf8(line.Name + u"=" + line.Value) + ";";
        return text;
    }
};

TEST_F(QVIniFileTest, LoadingTakesKnownNamesAndWritesOnlyWhenAsked) {
    struct Case {
        const char* name;
        std::string file;  // "(none)": no file
        int save;
        std::string values;
        std::string written;  // "(same)": the file as it was
    };
    const std::string defaults = "VOLUME=80\r\nNAME=Player\r\nFLAG=1\r\n";
    // EXTRA was never added, so it is ignored on loading and gone after a save. "volume=5=6" gives
    // the value "5=6", and a bare "Flag" empties the value instead of keeping the default 1.
    const Case cases[] = {
        // A missing file is made from the defaults, asked to save or not.
        {"missing", "(none)", 0, "VOLUME=80;NAME=Player;FLAG=1;", defaults},
        {"missing, saved", "(none)", 1, "VOLUME=80;NAME=Player;FLAG=1;", defaults},
        {"memory only", "VOLUME=5\r\nEXTRA=9\r\n", 0, "VOLUME=5;NAME=Player;FLAG=1;", "(same)"},
        {"saved", "VOLUME=5\r\nEXTRA=9\r\n", 1, "VOLUME=5;NAME=Player;FLAG=1;",
         "VOLUME=5\r\nNAME=Player\r\nFLAG=1\r\n"},
        {"split at the first =", "volume=5=6\n", 0, "VOLUME=5=6;NAME=Player;FLAG=1;", "(same)"},
        {"a line without =", "Flag\r\n", 0, "VOLUME=80;NAME=Player;FLAG=;", "(same)"},
        {"no trimming, a later line wins", "NAME= Ann \nNAME=Bo\n", 0, "VOLUME=80;NAME=Bo;FLAG=1;", "(same)"},
        {"a name twice in the file", "Name=Cy\r\n", 0, "VOLUME=80;NAME=Cy;FLAG=1;NAME=Cy;", "(same)"},
    };
    int n = 0;
    for (const Case& c : cases) {
        // Every case has a file of its own, so none reads what an earlier one wrote.
        const std::string file = "settings" + std::to_string(n++);
        if (c.file != "(none)") restest::WriteFile(Path(file + ".ini"), Bytes(c.file));
        QVIniFile ini = Settings(file);
        // Two lines now share the name, and the single line in the file must set both, so "again"
        // becomes "Cy" as well.
        if (std::string(c.name) == "a name twice in the file") ini.Add(u"Name", u"again");
        ini.Load(c.save, 0);
        EXPECT_EQ(Values(ini), c.values) << c.name;
        EXPECT_EQ(Text(ReadFile(Path(file + ".ini"))), c.written == "(same)" ? c.file : c.written) << c.name;
    }
}

TEST_F(QVIniFileTest, SavedTextComesBackAsItWasWritten) {
    QVIniFile ini = Settings("round");
    // Lines keep the order of the Add calls, so 1 is the name. The three special letters take two,
    // three and two bytes in UTF-8, and two of them lie beyond Latin-1.
    ini.Lines[1].Value = u"Zo\u00EB \u20AC\u0141";
    ini.Save();
    EXPECT_EQ(Text(ReadFile(Path("round.ini"))), "VOLUME=80\r\nNAME=Zo\xC3\xAB \xE2\x82\xAC\xC5\x81\r\nFLAG=1\r\n");
    QVIniFile again = Settings("round");
    again.Load(0, 0);
    EXPECT_EQ(again.Lines[1].Value, u"Zo\u00EB \u20AC\u0141");

    // A byte-order mark still decides, and a byte that is no UTF-8 stays
    // the character it was.
    struct Case {
        std::vector<uint8_t> bytes;
        String name;
    };
    // FF FE means little-endian UTF-16, where AC 20 is U+20AC. EF BB BF means UTF-8, where C3 A9
    // is U+00E9. The last has no mark, and its lone E9 is taken as U+00E9.
    const Case cases[] = {
        {{0xFF, 0xFE, 'N', 0, 'A', 0, 'M', 0, 'E', 0, '=', 0, 0xAC, 0x20}, u"\u20AC"},
        {{0xEF, 0xBB, 0xBF, 'N', 'A', 'M', 'E', '=', 0xC3, 0xA9}, u"\u00E9"},
        {{'N', 'A', 'M', 'E', '=', 'C', 'a', 'f', 0xE9}, u"Caf\u00E9"},
    };
    for (const Case& c : cases) {
        restest::WriteFile(Path("marked.ini"), c.bytes);
        QVIniFile marked = Settings("marked");
        marked.Load(0, 0);
        EXPECT_EQ(marked.Lines[1].Value, c.name);
    }
}

TEST_F(QVIniFileTest, TheArchiveItemIsReadAndTheFileOfTheSameNameWritten) {
    const std::string archive = Path("archive");
    // The item is in lower case while the name asked for is "Defaults", so the lookup in the
    // archive must not depend on case.
    restest::WriteFile(archive + "/defaults.ini", Bytes("VOLUME=20\r\nNAME=Packed\r\n"));
    pakManager = TPakFileManager::Create(U(archive + "/"), u".pak");
    // The one name serves as the item's and as the file's, here beside the
    // working folder.
    const auto kept = std::filesystem::current_path();
    std::filesystem::current_path(dir_);
    QVIniFile ini;
    ini.FileName = u"Defaults";
    ini.Add(u"Volume", u"80");
    ini.Add(u"Name", u"Player");
    // The first argument asks for saving, the second for the archive: the item's values replace
    // the defaults and no file appears.
    ini.Load(0, 1);
    EXPECT_EQ(Values(ini), "VOLUME=20;NAME=Packed;");
    EXPECT_FALSE(std::filesystem::exists(Path("Defaults.ini")));
    ini.Load(1, 1);
    EXPECT_EQ(Text(ReadFile(Path("Defaults.ini"))), "VOLUME=20\r\nNAME=Packed\r\n");
    ini.FileName = u"absent";
    // A missing item is an error, even when asked to save, whereas a missing file is made from the
    // defaults.
    EXPECT_EQ(ErrorOf([&] { ini.Load(1, 1); }), "Could not read file 'absent.ini'");
    std::filesystem::current_path(kept);
}

TEST_F(QVIniFileTest, OnlyThePartBelowTheDataRootIsLowerCased) {
    Game->SubPath = U(Path("User Data/"));
    // The folders are made beforehand, the one below the root already in lower case, because
    // saving into a folder that is not there fails.
    std::filesystem::create_directories(Path("User Data/profiles"));
    std::filesystem::create_directories(Path("Other Place"));
    struct Case {
        std::string fileName, written;
    };
    // "User Data" is part of the root and keeps its capitals, while "Profiles/Anna" below it
    // becomes "profiles/anna". "Other Place" lies outside the root and is left alone.
    const Case cases[] = {
        {"User Data/Profiles/Anna", "User Data/profiles/anna.ini"},
        {"Other Place/Mixed", "Other Place/Mixed.ini"},
    };
    for (const Case& c : cases) {
        QVIniFile ini = Settings("x");
        ini.FileName = U(Path(c.fileName));
        ini.Lines[0].Value = u"33";
        ini.Save();
        EXPECT_TRUE(std::filesystem::exists(Path(c.written))) << c.fileName;
        // A fresh set starts with a volume of 80, so 33 can only have come from the file.
        QVIniFile again = Settings("x");
        again.FileName = ini.FileName;
        again.Load(0, 0);
        EXPECT_EQ(again.Lines[0].Value, u"33") << c.fileName << ": read where it was written";
    }
}

TEST_F(QVIniFileTest, AFailedWriteKeepsItsOwnMessage) {
    QVIniFile ini = Settings("no such folder/settings");
    EXPECT_EQ(ErrorOf([&] { ini.Save(); }),
              "Failed to save file " + Path("no such folder/settings") + ".ini: No such file or directory");
    // A failed save leaves this number in DebugInt, which is why TearDown sets it back to 0.
    EXPECT_EQ(DebugInt, 5007);
    EXPECT_EQ(ErrorOf([&] { ini.Load(0, 1); }), "Could not read file '" + Path("no such folder/settings") + ".ini'")
        << "no archive manager: no item";
}

}  // namespace
