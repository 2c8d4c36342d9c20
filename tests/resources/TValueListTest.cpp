// Value lists read from NAME=value files and their lookups.
#include <gtest/gtest.h>

#include <string>

#include "ResourceTestSupport.h"
#include "resources/TValueList.h"

using restest::A;
using restest::Bytes;
using restest::ErrorOf;
using restest::U;

namespace {

class TValueListTest : public restest::ScratchTest {};

TEST_F(TValueListTest, EveryLineBecomesAnEntryInFileOrder) {
    // UTF-8 like every settings file, LF or CR LF, blank lines and lines
    // without "=" included; the file is only read.
    const std::string text =
        "LIVES=3\r\nLEVEL=12\nno sign here\n\nCaf\xC3\xA9=4\r\nLIVES=9\nSPEED= 5\nBAD=x7";
    restest::WriteFile(Path("values.txt"), Bytes(text));
    auto list = TValueList::Create(U(Path("values.txt")));
    ASSERT_TRUE(list);

    struct Entry {
        const char* name;
        int value;
    };
    // A line without "=" becomes a name with the value 0, and a blank line an empty name. A space
    // before the number is skipped, and text that does not start as a number gives 0. Repeated
    // names each keep their own entry.
    const Entry expected[] = {{"LIVES", 3}, {"LEVEL", 12}, {"no sign here", 0}, {"", 0},
                              {"Caf\xC3\xA9", 4}, {"LIVES", 9}, {"SPEED", 5}, {"BAD", 0}};
    ASSERT_EQ(list->size(), std::size(expected));
    for (int i = 0; i < static_cast<int>(std::size(expected)); ++i) {
        // Positions count from 0 in the order of the lines.
        auto entry = list->GetValueByIndex(i);
        ASSERT_TRUE(entry) << i;
        EXPECT_EQ(A(entry->name), expected[i].name) << i;
        EXPECT_EQ(entry->value, expected[i].value) << i;
    }
    EXPECT_EQ(restest::ReadFile(Path("values.txt")), Bytes(text));
}

TEST_F(TValueListTest, LookupsByPositionAndExactName) {
    restest::WriteFile(Path("v.txt"), Bytes("LIVES=3\r\nLEVEL=12\r\nLIVES=7\r\n"));
    auto list = TValueList::Create(U(Path("v.txt")));
    // The line end after the last entry does not add a blank fourth one.
    ASSERT_EQ(list->size(), 3u);
    EXPECT_EQ(list->GetValueByName(u"LEVEL")->value, 12);
    EXPECT_EQ(list->GetValueByName(u"LIVES")->value, 3) << "the first of two";
    EXPECT_EQ(list->GetValueByName(u"lives"), nullptr) << "case counts";
    // The size itself is already past the end; positions outside the list give null.
    EXPECT_EQ(list->GetValueByIndex(3), nullptr);
    EXPECT_EQ(list->GetValueByIndex(-1), nullptr);

    // AddValue returns null even though the entry was added. Both ways of adding append at the
    // end, so the new entries stand at positions 3 and 4.
    EXPECT_EQ(list->AddValue(u"BONUS", 50), nullptr);
    list->AddTValue(TValue::Create(u"EXTRA", -2));
    EXPECT_EQ(list->GetValueByIndex(3)->value, 50);
    EXPECT_EQ(A(list->GetValueByIndex(4)->name), "EXTRA");
}

TEST_F(TValueListTest, AMissingFileIsTheStrictLoadersError) {
    const String missing = U(Path("none.txt"));
    // No list is returned for a missing file: the loader's exception comes through with the path
    // in it.
    EXPECT_EQ(ErrorOf([&] { TValueList::Create(missing); }), "Error loading file " + A(missing));
}

}  // namespace
