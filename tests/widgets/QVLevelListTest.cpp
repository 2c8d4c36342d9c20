// The level browser: which files become levels and in what order, the
// page of a level, turning pages by arrows and keys, the pointer on the
// tiles, completed ticks, the names and the size line drawn, the empty
// folder and the highlight's pulse.
#include "widgets/QVLevelList.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "WidgetFixture.h"
#include "core/QVMouse.h"
#include "graphics/DrawHelpers.h"
#include "platform/Image.h"
#include "platform/Pixmap.h"
#include "widgets/TMenu.h"

namespace {

using widgettest::WidgetTest;

// What the picture hook was called with, in order; the tests also use the number of calls to count
// how many tiles were built.
std::vector<String> hookPaths;
std::vector<int> hookIndexes;

// The hook that supplies tile pictures. It reports a size of 10 times the level's index, so a size
// drawn on screen tells which level it belongs to: 10 is the second one. All tiles share one
// picture.
std::shared_ptr<platform::Image> LevelPicture(const String& path, int& size, int index) {
    hookPaths.push_back(path);
    hookIndexes.push_back(index);
    size = 10 * index;
    static const auto picture = platform::Image::FromPixmap(platform::Pixmap(40, 30, 0xFF336699u), -1);
    return picture;
}

class QVLevelListTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        folder = root + "/levels/";
        std::filesystem::create_directories(folder);
        // One font serves for both sizes; they are globals, so TearDown releases them before the
        // base class does its own clean-up.
        FontCalibri16 = FontCalibri25 = Calibri20();
        for (const char16_t* name : {u"levelback", u"levelhighlight"}) images->Load(name, String(), -1, 1);
        images->Load(u"check", String(), -1, 0);
        hookPaths.clear();
        hookIndexes.clear();
        host->logic = [this] {
            // Ticks and frames may come before a test has opened the browser.
            if (!browser) return;
            browser->Manage();
            // StartLevel is noted after every Manage, since it is raised for a single tick and
            // would be missed by a look at it later.
            started.push_back(browser->StartLevel);
        };
        host->draw = [this] {
            if (browser) browser->Draw();
        };
    }
    void TearDown() override {
        FontCalibri16.reset();
        FontCalibri25.reset();
        WidgetTest::TearDown();
    }
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before the browser lists the folder.
    void File(const std::string& name, const std::string& text = "level") { std::ofstream(folder + name) << text; }
    // Levels L00, L01, ... as files "L00.lvl" and so on.
    void Levels(int count) {
        // The leading zero makes the order by character codes match the numbers; without it L10
        // would come before L2.
        for (int i = 0; i < count; ++i) File("L" + std::string(i < 10 ? "0" : "") + std::to_string(i) + ".lvl");
    }
    // Builds a browser in the order it needs: the hook has to be set before Init and CreateImages,
    // because the first page's pictures have been made by the time this returns.
    void Open(const String& current = String(), const String& prefix = u"lvl") {
        browser = QVLevelList::Create(platform::FromUtf8(folder), prefix, current, u"Cards",
                                      u"There are no levels currently available", 1, 0, 0, u"standard",
                                      platform::FromUtf8(root + "/"), 0, 0, 1, 400);
        browser->CreateLevelImageFunction = LevelPicture;
        browser->Init();
        browser->CreateImages(1);
    }
    // The click tracker follows the held button: a press held for a tick.
    void Tap(int x, int y) {
        // A tap takes two ticks, one with the button down and one after its release, which counts
        // when reading the started list.
        MoveTo(x, y);
        Push(platform::EVENT_MOUSEDOWN, 1);
        Tick();
        Push(platform::EVENT_MOUSEUP, 1);
        Tick();
    }
    // First level of the page, tile on the page and level name: "12/5 L17" is tile 5 of the page
    // that starts at level 12.
    std::string Selection() const {
        return std::to_string(browser->CurrentPagePosition) + "/" + std::to_string(browser->CurrentLevelID) + " " +
               platform::ToUtf8(browser->CurrentLevel);
    }
    // The centre of a tile of the page.
    static int TileX(int position) { return 100 + (position % 4) * 200; }
    // Two rows of four tiles, 200 apart: position 5 is the second tile of the lower row, at 300,
    // 360.
    static int TileY(int position) { return position < 4 ? 217 : 360; }
    // The texts drawn in white (not their shadows) in the last frame.
    std::vector<platform::DrawCall> Texts() {
        std::vector<platform::DrawCall> texts;
        for (const auto& call : Drawn(platform::DrawCall::Text))
            if (call.state.r == 255) texts.push_back(call);
        return texts;
    }
    bool TextDrawn(const String& text) {
        for (const auto& call : Texts())
            if (call.text == text) return true;
        return false;
    }

    std::string folder;
    std::unique_ptr<QVLevelList> browser;
    std::vector<int> started;
};

TEST_F(QVLevelListTest, LevelsAreTheFilesOfTheExtensionSortedByTheirCodes) {
    // Codes are compared, not numbers or letters of either case: "10" comes before "3" because 1
    // is less than 3, and "B" (66) before "a" (97). The extension must match in case, so x.LVL is
    // left out like notes.txt.
    for (const char* name : {"3.lvl", "10.lvl", "B.lvl", "a.lvl", "x.LVL", "notes.txt"}) File(name);
    Open();
    EXPECT_EQ(browser->LevelList, (std::vector<String>{u"10", u"3", u"B", u"a"}));
    EXPECT_EQ(Selection(), "0/0 10") << "no level named: the first one";
    EXPECT_EQ(hookPaths.front(), platform::FromUtf8(folder + "10.lvl"));
    EXPECT_EQ(hookIndexes, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(browser->LevelSizeList, (std::vector<String>{u"0", u"10", u"20", u"30"}));

    // Without an extension: the names without one, folders too; the path
    // handed to the hook ends with the dot.
    std::filesystem::remove_all(folder);
    // A folder, which is listed like a file when no extension is asked for; a.lvl has one and is
    // left out.
    std::filesystem::create_directories(folder + "maps");
    File("plain");
    File("dotted.");
    File("a.lvl");
    hookPaths.clear();
    Open(String(), String());
    EXPECT_EQ(browser->LevelList, (std::vector<String>{u"dotted", u"maps", u"plain"}));
    EXPECT_EQ(hookPaths.back(), platform::FromUtf8(folder + "plain."));
}

TEST_F(QVLevelListTest, ThePageOfALevelEndsWithTheLastLevelWhenItIsTheLastPage) {
    struct Case {
        int levels;
        const char16_t* current;
        const char* selection;
        std::size_t tiles;
    };
    // A page has eight tiles. With 20 levels L17 would be on a page from 16, but only four levels
    // are left there, so the page starts at 20 - 8 = 12 and L17 is tile 5. L13 fits the page from
    // 8. With 10 levels the last page starts at 2, and five levels make one short page. An unknown
    // or empty name selects the first level.
    const Case cases[] = {
        {20, u"L17", "12/5 L17", 8}, {20, u"L13", "8/5 L13", 8}, {20, u"L03", "0/3 L03", 8},
        {20, u"L99", "0/0 L00", 8},  {20, u"", "0/0 L00", 8},     {10, u"L09", "2/7 L09", 8},
        {5, u"L04", "0/4 L04", 5},
    };
    for (const Case& c : cases) {
        // Clears away the levels of the case before.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        Levels(c.levels);
        hookPaths.clear();
        Open(c.current);
        EXPECT_EQ(Selection(), c.selection) << c.levels << " " << platform::ToUtf8(c.current);
        EXPECT_EQ(browser->ImageList.size(), c.tiles);
        EXPECT_EQ(browser->LevelCompletedList.size(), c.tiles);
        EXPECT_EQ(hookPaths.size(), c.tiles) << "one picture per tile, made once";
        EXPECT_FALSE(browser->CompletedIniFile) << "the record is let go after the build";
    }
    EXPECT_TRUE(std::filesystem::exists(root + "/standard.ini")) << "a missing record is created";
}

TEST_F(QVLevelListTest, ArrowsTurnWholePagesAndRebuildOnlyWhenThePageChanges) {
    Levels(20);
    Open();
    auto right = browser->NavigationMenu->FindButton(u"arrowRight");
    auto left = browser->NavigationMenu->FindButton(u"arrowLeft");
    EXPECT_FLOAT_EQ(right->y, 450.0f);
    // Measured from the right edge of the left arrow to the left edge of the right one; it is the
    // 400 that Open passes last.
    EXPECT_FLOAT_EQ(right->x - (left->x + static_cast<float>(left->w)), 400.0f) << "the arrows' distance";
    EXPECT_FLOAT_EQ(right->ScaleOnMOMax, 1.15f);
    struct Step {
        const char16_t* arrow;
        int page;
        std::size_t builds;  // hook calls so far
    };
    // From 0 the pages go to 8 and then 12, not 16, as the last page must be full; going back, 12
    // - 8 gives 4, and 4 - 8 stops at 0. Opening made 8 hook calls and every real turn makes 8
    // more, so a press at either end adds none.
    const Step steps[] = {
        {u"arrowRight", 8, 16}, {u"arrowRight", 12, 24}, {u"arrowRight", 12, 24},
        {u"arrowLeft", 4, 32},  {u"arrowLeft", 0, 40},   {u"arrowLeft", 0, 40},
    };
    for (const Step& step : steps) {
        auto button = step.arrow == String(u"arrowRight") ? right : left;
        ClickAt(static_cast<int>(button->x) + button->w / 2, static_cast<int>(button->y) + button->h / 2);
        Tick();
        EXPECT_EQ(browser->CurrentPagePosition, step.page) << platform::ToUtf8(step.arrow);
        // A turn selects the new page's first tile, whichever was selected before.
        EXPECT_EQ(browser->CurrentLevelID, 0);
        EXPECT_EQ(browser->CurrentLevel, browser->LevelList[static_cast<std::size_t>(step.page)]);
        EXPECT_EQ(hookPaths.size(), step.builds);
    }
}

TEST_F(QVLevelListTest, ArrowKeysMoveInTheRowsAndTurnPagesAtTheEnds) {
    struct Step {
        int key;
        const char* selection;
    };
    struct Case {
        int levels;
        const char16_t* current;
        std::vector<Step> steps;
    };
    // 37 is left, 38 up, 39 right and 40 down. With five levels, down from tile 1 would reach tile
    // 5, which does not exist, so nothing moves. With ten, right from tile 7 turns to the page
    // from 2 and selects its first tile, and left from there goes back to tile 7 of the page from
    // 0. On the last page, right at tile 7 stays put.
    const Case cases[] = {
        {5, u"L00", {{40, "0/4 L04"}, {39, "0/4 L04"}, {38, "0/0 L00"}, {37, "0/0 L00"}, {39, "0/1 L01"},
                     {40, "0/1 L01"}, {38, "0/1 L01"}}},
        {10, u"L07", {{39, "2/0 L02"}, {37, "0/7 L07"}, {38, "0/3 L03"}, {37, "0/2 L02"}}},
        {10, u"L09", {{39, "2/7 L09"}, {40, "2/7 L09"}, {38, "2/3 L05"}}},
        {20, u"L17", {{39, "12/6 L18"}, {39, "12/7 L19"}, {39, "12/7 L19"}}},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        Levels(c.levels);
        // A new browser for each case, but inside a case every step starts where the last one
        // ended.
        Open(c.current);
        for (const Step& step : c.steps) {
            Key(step.key);
            Tick();
            EXPECT_EQ(Selection(), step.selection) << c.levels << " levels, key " << step.key;
        }
    }
}

TEST_F(QVLevelListTest, APressSelectsATileAndADoubleClickStartsItForOneTick) {
    Levels(5);
    Open();
    struct Case {
        const char* name;
        int x, y;
        const char* selection;
    };
    // A tile reaches 80 to the side and 50 up from its centre, edges included. 81 to the right of
    // tile 1 is x 381, in the gap before tile 2, so the selection stays; so it does at the place
    // of tile 5, as there are only five levels.
    const Case cases[] = {
        {"the middle of tile 2", TileX(2), TileY(2), "0/2 L02"},
        {"the corner of tile 1", TileX(1) + 80, TileY(1) - 50, "0/1 L01"},
        {"just outside tile 1", TileX(1) + 81, TileY(1), "0/1 L01"},
        {"tile 4 on the second row", TileX(4), TileY(4), "0/4 L04"},
        {"tile 5 does not exist", TileX(5), TileY(5), "0/4 L04"},
    };
    for (const Case& c : cases) {
        Tap(c.x, c.y);
        Ticks(130);  // no double click from one case to the next
        EXPECT_EQ(Selection(), c.selection) << c.name;
    }
    // Dropped here so that the list holds just the ticks of the double click.
    started.clear();
    Tap(TileX(3), TileY(3));
    Ticks(10);
    Tap(TileX(3), TileY(3));
    Ticks(1);
    // Two ticks for the first tap and ten of waiting give twelve zeros; the second press starts
    // the level in the 13th tick, and its release and the last tick are 0 again.
    EXPECT_EQ(started, (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0}));
    EXPECT_EQ(Selection(), "0/3 L03");

    // A held button dragged across the tiles takes the selection along.
    MoveTo(TileX(0), TileY(0));
    Push(platform::EVENT_MOUSEDOWN, 1);
    Tick();
    MoveTo(TileX(1), TileY(1));
    // The button has not been released since the press on tile 0, so moving alone changes the
    // selection.
    Tick();
    EXPECT_EQ(Selection(), "0/1 L01");
}

TEST_F(QVLevelListTest, ShowsTicksNamesAndTheSizeOfTheSelectedLevel) {
    for (const char* name : {"012.lvl", "000.lvl", "level01.lvl", "level02.lvl", "level03.lvl"}) File(name);
    // Written before Open, since the record is read while the page is built. Only the value 1
    // counts as completed, so "yes" does not, and of the two LEVEL03 lines the first one, 0,
    // decides.
    std::ofstream(root + "/standard.ini") << "LEVEL01=1\r\nLEVEL02=yes\r\nLEVEL03=0\r\nLEVEL03=1\r\nOTHER=1\r\n";
    Open(u"012");
    // In sorted order: 000, 012, level01, level02, level03.
    EXPECT_EQ(browser->LevelCompletedList, (std::vector<String>{u"0", u"0", u"1", u"0", u"0"}));
    Game->ScreenDraw();
    int ticks = 0;
    const platform::Image* check = images->Find(u"check")->image.get();
    for (const auto& call : Drawn(platform::DrawCall::Image)) {
        // Tile pictures, highlight and arrows are images as well, so the tick is told apart by its
        // pointer.
        if (call.image != check) continue;
        ++ticks;
        EXPECT_FLOAT_EQ(call.x, static_cast<float>(TileX(2) - 74));
        EXPECT_FLOAT_EQ(call.y, static_cast<float>(TileY(2) - 50));
    }
    EXPECT_EQ(ticks, 1) << "level01 only";
    EXPECT_TRUE(TextDrawn(u"12")) << "leading zeros trimmed";
    EXPECT_TRUE(TextDrawn(u"level01"));
    EXPECT_FALSE(TextDrawn(u"012"));
    EXPECT_TRUE(TextDrawn(u"Cards: 10")) << "012 is the second level";
    for (const auto& call : Texts())
        if (call.text == u"12") {
            // 012 is tile 1, and its name is drawn 60 above the tile's centre.
            EXPECT_FLOAT_EQ(call.y, static_cast<float>(TileY(1) - 60));
        }

    struct Case {
        int trim, info;
        const char16_t* sizeText;
        bool trimmed, sizeLine;
    };
    // Each row changes one thing from the state checked above: names untrimmed, the size line
    // switched off, and an empty caption, which hides that line too.
    const Case cases[] = {
        {0, 1, u"Cards", false, true},
        {1, 0, u"Cards", true, false},
        {1, 1, u"", true, false},
    };
    for (const Case& c : cases) {
        // The fields are read on drawing, so a changed value shows in the next frame without
        // building the page again.
        browser->TrimLevelTextZeros = c.trim;
        browser->DrawLevelInfo = c.info;
        browser->LevelSizeText = c.sizeText;
        Game->ScreenDraw();
        EXPECT_EQ(TextDrawn(u"12"), c.trimmed);
        EXPECT_EQ(TextDrawn(u"012"), !c.trimmed);
        EXPECT_EQ(TextDrawn(u"Cards: 10"), c.sizeLine);
    }
}

TEST_F(QVLevelListTest, AnEmptyFolderSaysSoAndIgnoresEveryInput) {
    // The folder does hold a file, but not one with the level extension, so the list is still
    // empty.
    File("readme.txt");
    Open(u"L05");
    Game->ScreenDraw();
    const auto texts = Texts();
    // Stops the test here if the message is missing, as the lines below read the first text.
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, u"There are no levels currently available");
    EXPECT_FLOAT_EQ(texts[0].y, 250.0f);
    EXPECT_EQ(Drawn(platform::DrawCall::Image).size(), 2u) << "the two arrows only";
    // All four arrow keys are queued at once and handled in the ticks of the tap that follows.
    for (int key : {37, 38, 39, 40}) Key(key);
    Tap(TileX(0), TileY(0));
    auto right = browser->NavigationMenu->FindButton(u"arrowRight");
    ClickAt(static_cast<int>(right->x) + 5, static_cast<int>(right->y) + 5);
    Tick();
    // The name asked for is kept, since there is no first level to fall back on as there is in a
    // folder with levels.
    EXPECT_EQ(Selection(), "0/0 L05");
}

TEST_F(QVLevelListTest, TheSelectedTilePulsesOnceEvery360Ticks) {
    Levels(3);
    Open();
    const platform::Image* highlight = images->Find(u"levelhighlight")->image.get();
    // Draws a frame and gives the red of the highlight drawn with the light blend, or -1 when it
    // was not drawn, so a result of 0 still proves that it was there.
    auto pulse = [&] {
        Game->ScreenDraw();
        int colour = -1;
        for (const auto& call : Drawn(platform::DrawCall::Image))
            if (call.image == highlight && call.state.blend == blendLight) colour = call.state.r;
        return colour;
    };
    EXPECT_EQ(pulse(), 0);
    Ticks(180);
    // Half of the 360 ticks brings the pulse to 127, and the other half takes it back to 0.
    EXPECT_EQ(pulse(), 127);
    Ticks(180);
    EXPECT_EQ(pulse(), 0);
}

}  // namespace
