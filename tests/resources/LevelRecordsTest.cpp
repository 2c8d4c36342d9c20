// Stepping through numbered level files and recording completed levels.
#include <gtest/gtest.h>

#include <string>

#include "ResourceTestSupport.h"
#include "resources/LevelRecords.h"
#include "resources/TIniFile.h"

using restest::A;
using restest::Bytes;
using restest::U;

namespace {

class LevelRecordsTest : public restest::ScratchTest {
protected:
    // The path has no extension because the functions under test add .ini themselves; direct file
    // access in these tests has to append it.
    std::string Record() const { return Path("done"); }
    std::string RecordText() const {
        const auto bytes = restest::ReadFile(Record() + ".ini");
        return std::string(bytes.begin(), bytes.end());
    }
};

TEST_F(LevelRecordsTest, NextLevelFileOrTheFirst) {
    restest::WriteFile(Path("levels/010.lvl"), Bytes("ten"));
    restest::WriteFile(Path("levels/100.lvl"), Bytes("hundred"));
    const String folder = U(Path("levels/"));
    struct Case {
        const char* current;
        int count;
        const char* expected;
    };
    // The number in the current name goes up by one, is padded to three digits and is looked up in
    // the given folder, whatever folder the current name had. Only 010 and 100 exist, so only 009
    // and 099 lead to a next level. The fallback is not looked up: start.lvl is returned though no
    // such file was made.
    const Case cases[] = {
        {"009.lvl", 20, "010.lvl"},
        {"levels/009.lvl", 20, "010.lvl"},
        {"010.lvl", 20, "start.lvl"},  // 011 does not exist
        {"020.lvl", 20, "start.lvl"},
        {"010.lvl", 10, "start.lvl"},
        {"099.lvl", 200, "100.lvl"},
        {"abc.lvl", 20, "start.lvl"},
        {"000.lvl", 20, "start.lvl"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(A(vqGetNextLevelFileName(U(c.current), folder, u"lvl", c.count, u"start")),
                  A(folder) + c.expected)
            << c.current << " of " << c.count;
}

TEST_F(LevelRecordsTest, ReadingKeepsEveryLineAndNeverWrites) {
    // LF endings and lower-case names: a rewrite would change both.
    const std::string text = "castle=gold\nniv\xC3\xA9=1\nCASTLE=silver\n";
    restest::WriteFile(Record() + ".ini", Bytes(text));
    auto record = vqCreateCompletedIniFileObject(U(Record()));
    ASSERT_TRUE(record);
    EXPECT_EQ(A(record->FileName), Record());
    ASSERT_EQ(record->Count(), 3);
    EXPECT_EQ(A(record->Lines[0].Name), "CASTLE");
    EXPECT_EQ(A(record->Lines[1].Name), "NIV\xC3\x89") << "read as UTF-8, then upper-cased";
    EXPECT_EQ(A(record->Lines[2].Value), "silver") << "repeated names are kept";
    EXPECT_EQ(RecordText(), text);

    // A missing record gives an empty object, not a null pointer, and reading it does not create
    // the file.
    auto none = vqCreateCompletedIniFileObject(U(Path("missing")));
    EXPECT_EQ(none->Count(), 0);
    EXPECT_FALSE(std::filesystem::exists(Path("missing.ini")));
}

TEST_F(LevelRecordsTest, AddingALevel) {
    const std::string before = "a=1\nb=2\n";
    struct Case {
        const char* name;
        const char* level;
        const char* value;
        const char* expected;
    };
    // Folder and extension are cut from the level, so levels/003.lvl is recorded as 003. Where the
    // file is rewritten, names turn to upper case and lines end in CR LF; the untouched first row
    // keeps its old form.
    const Case cases[] = {
        {"recorded with another value: the file is left alone", "levels/a.lvl", "9", "a=1\nb=2\n"},
        {"recorded with the same value: moves to the end", "a", "1", "B=2\r\nA=1\r\n"},
        {"new: added at the end", "levels/003.lvl", "5", "A=1\r\nB=2\r\n003=5\r\n"},
    };
    for (const Case& c : cases) {
        // The record is reset for every row, since two of them rewrite it.
        restest::WriteFile(Record() + ".ini", Bytes(before));
        // The result is 0 even where nothing was recorded, so it cannot tell a caller whether the
        // level was added.
        EXPECT_EQ(vqAddLevelAsCompleted(U(Record()), U(c.level), U(c.value)), 0);
        EXPECT_EQ(RecordText(), c.expected) << c.name;
    }
    std::filesystem::remove(Record() + ".ini");
    vqAddLevelAsCompleted(U(Record()), u"first", u"ok");
    EXPECT_EQ(RecordText(), "FIRST=ok\r\n") << "a missing record is made";
}

}  // namespace
