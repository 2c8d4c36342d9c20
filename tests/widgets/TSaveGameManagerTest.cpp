// The save-file chooser: which files it lists, how its list scrolls, what
// Load, Cancel, Escape and a double click answer, deleting after the
// question (and a delete that fails), and the darkening behind its child
// dialogs.
#include "widgets/TSaveGameManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "WidgetFixture.h"
#include "graphics/TBox.h"
#include "widgets/DialogFactories.h"
#include "widgets/QVListBox.h"
#include "widgets/TDialogOK.h"
#include "widgets/TDialogYesNo.h"
#include "widgets/TLabel.h"
#include "widgets/TMenu.h"

namespace {

using widgettest::WidgetTest;

// Each test writes its own save files into a fresh folder and opens a chooser on it. Every tick
// stores the chooser's answer, zeros included; before Open there is no chooser, which the
// callbacks allow for.
class TSaveGameManagerTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        UseDialogs();
        // The closing slash matters, as file names are appended to this directly.
        folder = root + "/saves/";
        std::filesystem::create_directories(folder);
        host->logic = [this] {
            if (chooser) results.push_back(chooser->Manage());
        };
        host->draw = [this] {
            if (chooser) chooser->Draw();
        };
    }
    // The temporary stream closes at the end of the statement, so the file is complete when the
    // chooser looks for it.
    void File(const std::string& name) { std::ofstream(folder + name) << "saved"; }
    // Numbers are padded to two digits so that the order by name is also the order by number:
    // game02 before game10.
    void Saves(int count) {
        for (int i = 0; i < count; ++i) File("game" + std::string(i < 10 ? "0" : "") + std::to_string(i) + ".dat");
    }
    // The files have to be there before this call, since the list is filled while the chooser
    // opens. The deletion question is supplied here as well; a test can take it away again.
    void Open(int height = 460) {
        chooser = TSaveGameManager::Create(u"Choose a saved game", nullptr, 400, height, 0, u"dat",
                                           platform::FromUtf8(folder), u"Do you want to delete this file?");
        chooser->SetupCaption(FontCalibri20, nullptr, nullptr, nullptr);
        chooser->DialogYesNoFunc = vqMakeDialogYesNo;
        chooser->Start();
    }
    QVListBox& List() { return *chooser->ListBox; }
    // First and last entry shown, both inclusive. An empty list has start 0 and end -1, which
    // reads "0--1".
    std::string Window() { return std::to_string(List().StartList) + "-" + std::to_string(List().EndList); }
    void Click(TMenu& menu, const char16_t* name) {
        auto button = menu.FindButton(name);
        ASSERT_TRUE(button) << platform::ToUtf8(name);
        ClickAt(static_cast<int>(button->x) + button->w / 2, static_cast<int>(button->y) + button->h / 2);
    }
    // One tick with a click on a chooser button; the chooser's answer.
    int Press(const char16_t* name) {
        // Each arrow lives in a menu of its own, apart from Load, Delete and Cancel. Wrapping one
        // side in String makes this a comparison of text and not of pointers.
        TMenu& menu = name == String(u"Up")     ? *chooser->MenuArrowUp
                      : name == String(u"Down") ? *chooser->MenuArrowDown
                                                : *chooser->Menu;
        Click(menu, name);
        return Run();
    }
    int Run() {
        // Emptied first, so that the value returned belongs to this tick.
        results.clear();
        Tick();
        return results.empty() ? 0 : results.back();
    }
    // The row is counted from the top of the box, not of the list: with the window at 4-11, row 0
    // is entry 4.
    void ClickRow(int row) {
        ClickAt(static_cast<int>(List().Box->X) + 20,
                static_cast<int>(List().Box->Y) + row * List().LineHeight + List().LineHeight / 2);
    }
    // Counts rectangles that cover the whole 800 x 600 screen and have no red, which tells the
    // darkening from panels and boxes.
    int FullScreenDims() {
        int count = 0;
        for (const auto& call : Drawn(platform::DrawCall::Rect))
            if (call.w == 800.0f && call.h == 600.0f && call.state.r == 0) ++count;
        return count;
    }

    std::string folder;
    std::shared_ptr<TSaveGameManager> chooser;
    std::vector<int> results;
};

TEST_F(TSaveGameManagerTest, ListsRegularFilesOfTheExtensionByNameInListingOrder) {
    // The extension is matched with its case, so b.DAT is left out, and only the last one counts:
    // c.dat.bak is out, while d.sav.dat is listed as "d.sav". A file named just ".dat" gives an
    // entry with an empty name.
    for (const char* name : {"a.dat", "b.DAT", "c.dat.bak", "d.sav.dat", ".dat", "notes"}) File(name);
    // A folder is no saved game, whatever it is called.
    std::filesystem::create_directories(folder + "e.dat");
    Open();
    EXPECT_EQ(List().Strings, (std::vector<String>{u"", u"a", u"d.sav"}));
    EXPECT_EQ(List().Index, -1);
    EXPECT_EQ(Window(), "0-2");

    chooser->Directory = platform::FromUtf8(root + "/nowhere/");
    // Changing Directory alone does not touch the list; it has to be filled again.
    chooser->FillList();
    EXPECT_TRUE(List().Strings.empty()) << "a folder that cannot be read lists nothing";
}

TEST_F(TSaveGameManagerTest, TheArrowsScrollTheWindowOneEntryAtATime) {
    Saves(12);
    Open();
    // Makes sure that eight rows fit, so the window below is limited to eight entries and not by
    // the box.
    ASSERT_GE(List().Box->H, 8.0f * static_cast<float>(List().LineHeight));
    EXPECT_EQ(Window(), "0-7");
    // The arrows sit on the list's top and bottom edges, right-aligned with it.
    auto up = chooser->MenuArrowUp->FindButton(u"Up");
    auto down = chooser->MenuArrowDown->FindButton(u"Down");
    EXPECT_FLOAT_EQ(up->y + static_cast<float>(up->h), List().Box->Y);
    EXPECT_FLOAT_EQ(down->y, List().Box->Y + List().Box->H);
    EXPECT_EQ(static_cast<int>(up->x) + up->w, static_cast<int>(List().Box->X + List().Box->W));
    struct Step {
        const char16_t* button;
        int times;
        const char* window;
    };
    // Twelve entries with eight shown put the last window at 12 - 8 = 4. A further press at either
    // end changes nothing.
    const Step steps[] = {
        {u"Down", 4, "4-11"}, {u"Down", 1, "4-11"}, {u"Up", 4, "0-7"}, {u"Up", 1, "0-7"},
    };
    for (const Step& step : steps) {
        for (int i = 0; i < step.times; ++i) EXPECT_EQ(Press(step.button), 0);
        EXPECT_EQ(Window(), step.window) << platform::ToUtf8(step.button) << " x" << step.times;
    }
    // The selection stays on its entry while the window moves.
    ClickRow(1);
    Run();
    EXPECT_EQ(List().Value, u"game01");
    Press(u"Down");
    // Index counts in the whole list: game01 stays 1 although it has moved from row 1 to row 0.
    EXPECT_EQ(List().Index, 1);
    EXPECT_EQ(List().Value, u"game01");
}

TEST_F(TSaveGameManagerTest, TheWindowIsNoLongerThanTheListOrTheBox) {
    struct Case {
        int files, height;
        const char* window;
        int downs;
        const char* scrolled;
    };
    const Case cases[] = {
        {3, 460, "0-2", 1, "0-2"},
        {0, 460, "0--1", 1, "0--1"},
        // A short panel shows fewer rows than eight: the window fits the
        // box, so the arrows still reach every entry.
        {8, 320, "", 8, ""},
    };
    for (const Case& c : cases) {
        // The folder is emptied for each case, or the files of the one before would be listed too.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        Saves(c.files);
        Open(c.height);
        // Only rows that fit entirely count, as the division drops the rest.
        const int rows = static_cast<int>(List().Box->H) / List().LineHeight;
        std::string window = c.window, scrolled = c.scrolled;
        if (window.empty()) {
            ASSERT_LT(rows, 8);
            // If the box held six rows, the window would start as 0-5 and end as 2-7, after two
            // presses; the remaining presses of the eight have no effect.
            window = "0-" + std::to_string(rows - 1);
            scrolled = std::to_string(8 - rows) + "-7";
        }
        EXPECT_EQ(Window(), window) << c.files;
        for (int i = 0; i < c.downs; ++i) Press(u"Down");
        EXPECT_EQ(Window(), scrolled) << c.files;
        // No row below the box takes a press.
        ClickRow(rows);
        Run();
        // The entry that would follow the window must not become selected by a press just below
        // the box.
        EXPECT_NE(List().Index, List().StartList + rows) << c.files;
    }
}

TEST_F(TSaveGameManagerTest, LoadNeedsAChoiceAndCancelAndEscapeAnswerMinusOne) {
    Saves(3);
    struct Case {
        const char* name;
        int row;  // selected first, or -1
        const char16_t* button;
        int key;
        int result, closeResult;
    };
    // Load and Enter do nothing until an entry is selected, and the chooser stays active. Any
    // other answer closes it: it is given once by Manage, while CloseResult keeps it for later
    // reading.
    const Case cases[] = {
        {"Load without a choice", -1, u"Load", 0, 0, 0},
        {"Enter without a choice", -1, nullptr, 13, 0, 0},
        {"Load", 2, u"Load", 0, 1, 1},
        {"Enter loads", 1, nullptr, 13, 1, 1},
        {"Cancel", 1, u"Cancel", 0, -1, -1},
        {"Escape", -1, nullptr, 27, -1, -1},
    };
    for (const Case& c : cases) {
        // A new chooser for each case, as the one before may have been closed by its answer.
        Open();
        if (c.row >= 0) {
            ClickRow(c.row);
            Run();
        }
        // The key is given before the tick that Press or Run performs, so its answer comes from
        // that same tick.
        if (c.key != 0) Key(c.key);
        const int result = c.button ? Press(c.button) : Run();
        EXPECT_EQ(result, c.result) << c.name;
        EXPECT_EQ(chooser->CloseResult, c.closeResult) << c.name;
        EXPECT_EQ(chooser->Active, c.result == 0 ? 1 : 0) << c.name;
        if (c.result == 1) {
            EXPECT_EQ(List().Value, u"game0" + platform::FromInt(c.row)) << c.name;
        }
        EXPECT_EQ(Run(), 0) << c.name << ": answered once";
    }

    // A double click on an entry loads it, with the Load button's click.
    Open();
    auto load = chooser->Menu->FindButton(u"Load");
    ClickRow(1);
    Run();
    // The first click's own sound is stopped, so what plays after the second is the Load button's.
    StopSounds();
    ClickRow(1);
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(List().Value, u"game01");
    EXPECT_EQ(PlayingOf(load->SoundClick), 1);
}

TEST_F(TSaveGameManagerTest, DeletesTheChosenFileAfterTheQuestionAndReportsAFailure) {
    Saves(12);
    Open();
    // Scrolling first makes row and entry differ: row 0 now shows game04, so the deletion has to
    // follow the selection and not the row.
    for (int i = 0; i < 4; ++i) Press(u"Down");
    ClickRow(0);
    Run();
    ASSERT_EQ(List().Value, u"game04");
    Press(u"Delete");
    ASSERT_TRUE(chooser->DialogYesNo);
    // Escape answers the question, not the chooser.
    Key(27);
    // 0 shows that the Escape did not reach the chooser, which would have answered -1.
    EXPECT_EQ(Run(), 0);
    EXPECT_FALSE(chooser->DialogYesNo);
    EXPECT_EQ(chooser->Active, 1);
    EXPECT_TRUE(std::filesystem::exists(folder + "game04.dat"));
    Press(u"Delete");
    // This key accepts the question. The chooser answers 0 all the same, because deleting a file
    // does not close it.
    Key(89);
    EXPECT_EQ(Run(), 0);
    EXPECT_FALSE(std::filesystem::exists(folder + "game04.dat"));
    EXPECT_EQ(List().Strings.size(), 11u);
    EXPECT_EQ(Window(), "0-7") << "back to the top";
    // The list has moved up by one, so an index kept from before would point at a different file.
    EXPECT_EQ(List().Index, -1);
    EXPECT_FALSE(chooser->DialogOK);

    // The file goes before the answer: it cannot be deleted, and says so.
    ClickRow(3);
    Run();
    Press(u"Delete");
    std::filesystem::remove(folder + "game03.dat");
    // Of the 11 files one has gone and one has come, so the list read again has 11 entries.
    std::ofstream(folder + "late.dat") << "new";
    Key(89);
    Run();
    ASSERT_TRUE(chooser->DialogOK);
    EXPECT_EQ(chooser->DialogOK->Caption->Text, u"The file could not be deleted.");
    EXPECT_EQ(List().Strings.size(), 11u) << "the list is read again";
    EXPECT_EQ(Press(u"Load"), 0) << "while the message is open only it is managed";
    // Enter closes the message only; it is not passed on to the chooser as Load.
    Key(13);
    Run();
    EXPECT_FALSE(chooser->DialogOK);
    EXPECT_EQ(chooser->Active, 1);
    EXPECT_EQ(Game->IgnoreEscapeKey, 1) << "Escape still belongs to the chooser";

    // The last entry: an empty list.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    Saves(1);
    Open();
    ClickRow(0);
    Run();
    Press(u"Delete");
    Key(89);
    Run();
    EXPECT_TRUE(List().Strings.empty());
    EXPECT_EQ(Window(), "0--1");

    // Without a question to ask, Delete deletes nothing.
    Saves(1);
    Open();
    // Nothing is left to make the question with. Delete must then keep the file, since no one has
    // agreed to lose it.
    chooser->DialogYesNoFunc = nullptr;
    ClickRow(0);
    Run();
    Press(u"Delete");
    EXPECT_FALSE(chooser->DialogYesNo);
    Run();
    EXPECT_TRUE(std::filesystem::exists(folder + "game00.dat"));
}

TEST_F(TSaveGameManagerTest, DarkensBehindItsChildDialogsOrOnEveryFrame) {
    Saves(2);
    Open();
    Game->ScreenDraw();
    EXPECT_EQ(FullScreenDims(), 0);
    ClickRow(0);
    Run();
    Press(u"Delete");
    Game->ScreenDraw();
    // The flags are still as Create left them, so a child dialog alone brings one darkening.
    EXPECT_EQ(FullScreenDims(), 1) << "under the question";
    Key(78);
    Run();
    // The question has been answered by now, so both darkenings come from these flags and not from
    // an open dialog.
    chooser->DimWhenShowingDialogs = 1;
    chooser->DimWhenActive = 1;
    Game->ScreenDraw();
    EXPECT_EQ(FullScreenDims(), 2) << "behind the chooser and over it";
    Key(27);
    Run();
    Game->ScreenDraw();
    // Both flags are still set, but once Escape has closed the chooser they no longer have any
    // effect.
    EXPECT_EQ(FullScreenDims(), 0) << "a closed chooser draws nothing";
}

}  // namespace
