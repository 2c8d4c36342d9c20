// The game-text table that may come from the archives: the item named by
// the file name alone, the text folder otherwise, UTF-8 without a mark,
// and the errors for what is missing.
#include "widgets/QVGameText.h"

#include <gtest/gtest.h>

#include "core/TGame.h"
#include "resources/Globals.h"
#include "resources/ResourceTestSupport.h"
#include "resources/TPakFileManager.h"

namespace {

using restest::Bytes;
using restest::ErrorOf;
using restest::U;

// Two sources hold a gametext.txt with different entries, so a lookup that succeeds tells which of
// them was read.
class QVGameTextTest : public restest::ScratchTest {
protected:
    void SetUp() override {
        restest::ScratchTest::SetUp();
        Game->TextPath = U(Path("text/"));
        restest::WriteFile(Path("text/gametext.txt"), Bytes("[TEXT]\nFolder\nfrom the text folder\n"));
        // The first entry has a proper UTF-8 pair, C3 A9, the second a lone E9; both must come out
        // as the same letter.
        restest::WriteFile(Path("archive/gametext.txt"),
                           Bytes("[TEXT]\r\nGreeting\r\nCaf\xC3\xA9 open\r\nall day\r\n[TEXT]\r\nCafe\r\nold \xE9\r\n"));
        pakManager = TPakFileManager::Create(U(Path("archive/")), u".pak");
    }
    void TearDown() override {
        // The manager is global and works on the scratch folder, so it is let go before the base
        // class tears down.
        pakManager.reset();
        restest::ScratchTest::TearDown();
    }
};

TEST_F(QVGameTextTest, ReadsTheArchiveItemOrTheTextFolder) {
    auto packed = QVGameText::Create(u"gametext.txt", 1);
    // Names are found whatever their case, and a text keeps its inner line break but loses the
    // last one.
    EXPECT_EQ(packed->FindString(u"greeting"), u"Caf\u00E9 open\r\nall day");
    EXPECT_EQ(packed->FindString(u"CAFE"), u"old \u00E9") << "a byte that is no UTF-8 stays itself";
    // This entry is in the text folder's file only; a name that is not in the table gives an empty
    // text.
    EXPECT_EQ(packed->FindString(u"Folder"), u"");
    EXPECT_TRUE(packed->Find(u"absent").empty());

    packed->Read(u"gametext.txt", 0);
    EXPECT_EQ(packed->FindString(u"folder"), u"from the text folder");
    EXPECT_EQ(packed->FindString(u"greeting"), u"") << "Read replaces the table";
}

TEST_F(QVGameTextTest, AMissingFileOrItemEndsWithItsName) {
    // The archive does hold gametext.txt, so it is the folder in front of the name that makes this
    // fail.
    EXPECT_EQ(ErrorOf([] { QVGameText::Create(u"text/gametext.txt", 1); }),
              "Could not read file 'text/gametext.txt'")
        << "the item is named by the file name alone";
    EXPECT_EQ(ErrorOf([] { QVGameText::Create(u"missing.txt", 0); }),
              "Error loading file " + Path("text/missing.txt"));
    // Lines before the first [TEXT] are an error, not an entry.
    restest::WriteFile(Path("text/broken.txt"), Bytes("Key\nno header\n"));
    EXPECT_EQ(ErrorOf([] { QVGameText::Create(u"broken.txt", 0); }), "[TEXT] header hot found");
}

}  // namespace
