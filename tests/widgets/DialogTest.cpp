// The message box and the yes/no question as the game shows them: answers
// by key and by click, once; the Escape flag they borrow from the core and
// give back; and the ready-made layout on the "inputlong" panel.
#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "core/Input.h"
#include "core/TExitScreen.h"
#include "widgets/DialogFactories.h"
#include "widgets/TDialogOK.h"
#include "widgets/TDialogYesNo.h"
#include "widgets/TLabel.h"
#include "widgets/TMenu.h"

namespace {

using widgettest::WidgetTest;

class DialogTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        UseDialogs();
        host->logic = [this] {
            if (dialog) results.push_back(dialog->Manage());
        };
        host->draw = [this] {
            if (dialog) dialog->Draw();
        };
    }
    // The centre of a button of the open dialog.
    void ClickButton(const char16_t* name) {
        auto button = dialog->Menu->FindButton(name);
        ASSERT_TRUE(button);
        ClickAt(static_cast<int>(button->x) + button->w / 2, static_cast<int>(button->y) + button->h / 2);
    }
    // Ticks until the dialog answers; the answer, 0 when none came.
    int Answer(int limit = 5) {
        for (int i = 0; i < limit; ++i) {
            results.clear();
            Tick();
            if (!results.empty() && results.back() != 0) return results.back();
        }
        return 0;
    }

    std::shared_ptr<TDialog> dialog;
    std::vector<int> results;
};

struct Answering {
    const char* name;
    bool question;
    std::vector<int> keys;       // hit in one tick
    const char16_t* click;       // button clicked in the same tick, or none
    int result;
};

TEST_F(DialogTest, ADialogAnswersOnceByKeyOrByClick) {
    const Answering cases[] = {
        {"OK box: Escape", false, {27}, nullptr, 1},
        {"OK box: Enter", false, {13}, nullptr, 1},
        {"OK box: its button", false, {}, u"OK", 1},
        {"question: Escape", true, {27}, nullptr, -1},
        {"question: N", true, {78}, nullptr, -1},
        {"question: Y", true, {89}, nullptr, 1},
        {"question: Enter presses Yes", true, {13}, nullptr, 1},
        {"question: Space presses Yes", true, {32}, nullptr, 1},
        {"question: Yes button", true, {}, u"Yes", 1},
        {"question: No button", true, {}, u"No", -1},
        {"question: Escape and N together", true, {27, 78}, nullptr, -1},
        {"question: Y and N together, No first", true, {89, 78}, nullptr, -1},
        {"question: keys before buttons", true, {78}, u"Yes", -1},
    };
    for (const Answering& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.question) {
            dialog = vqMakeDialogYesNo(u"Do you really want to leave this game?");
        } else {
            dialog = vqErrorDialog(u"A player with that name already exists!");
        }
        Tick();
        ASSERT_EQ(results.back(), 0) << "open";
        for (int key : c.keys) Key(key);
        if (c.click) ClickButton(c.click);
        results.clear();
        Tick();
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0], c.result);
        Ticks(2);
        EXPECT_EQ(results.back(), 0) << "the answer comes once";
        EXPECT_EQ(Game->IgnoreEscapeKey, 0) << "Escape belongs to the screen again";
        EXPECT_EQ(Game->DestinationTScreen, nullptr) << "the core never acted on the dialog's Escape";
        Game->ScreenDraw();
        EXPECT_TRUE(Drawn(platform::DrawCall::Text).empty()) << "a closed dialog draws nothing";
        dialog.reset();
        results.clear();
    }
}

TEST_F(DialogTest, AKeyPendingWhenTheQuestionOpensCannotAnswerIt) {
    // The N of the key press that asked the question.
    Keys[78] = 1;
    dialog = vqMakeDialogYesNo(u"Do you really want to start this game again?");
    EXPECT_EQ(Answer(3), 0);
    // A message box leaves pending keys in place: an Escape already hit answers it.
    dialog.reset();
    Keys[27] = 1;
    dialog = vqErrorDialog(u"You cannot create any more players!");
    EXPECT_EQ(dialog->Manage(), 1);
}

TEST_F(DialogTest, StartingAnOpenDialogAgainStillGivesEscapeBackWhenItCloses) {
    dialog = vqMakeDialogYesNo(u"Do you really want to clear this high-score list?");
    // The table overlay and the high-score screen start the factory's dialog once more.
    dialog->Start();
    ASSERT_EQ(Game->IgnoreEscapeKey, 1);
    Key(78);
    EXPECT_EQ(Answer(), -1);
    EXPECT_EQ(Game->IgnoreEscapeKey, 0);
    // So Escape reaches the screen again: the core sends it to its Escape destination.
    dialog.reset();
    Key(27);
    Tick();
    EXPECT_EQ(Game->DestinationTScreen, Game->ExitScreen);
}

TEST_F(DialogTest, AChildDialogLeavesEscapeWithItsParent) {
    auto parent = vqMakeDialogYesNo(u"Are you sure you want to delete this player?");
    auto child = vqErrorDialog(u"The list must contain at least one player!");
    child->ReenableEscapeKey = 0;
    dialog = child;
    Key(27);
    EXPECT_EQ(Answer(), 1);
    EXPECT_EQ(Game->IgnoreEscapeKey, 1) << "the parent is still open";
    dialog = parent;
    Key(27);
    EXPECT_EQ(Answer(), -1);
    EXPECT_EQ(Game->IgnoreEscapeKey, 0);
}

TEST_F(DialogTest, TheReadyMadeDialogsLieCentredOnTheirPanel) {
    auto question = vqMakeDialogYesNo(u"Do you really want to leave this game?");
    const auto& panel = images->Find(u"inputlong");
    EXPECT_EQ(question->w, panel->w);
    EXPECT_EQ(question->h, panel->h);
    EXPECT_EQ(question->x, (800 - panel->w) / 2);
    EXPECT_EQ(question->y, (600 - panel->h) / 2);
    // Caption 20 pixels below the top, centred; buttons 20 above the bottom.
    EXPECT_EQ(question->Caption->Y, static_cast<float>(question->y + 20));
    EXPECT_EQ(question->Caption->X, static_cast<float>(question->x + question->w / 2));
    auto yes = question->Menu->FindButton(u"Yes");
    auto no = question->Menu->FindButton(u"No");
    EXPECT_EQ(yes->y + static_cast<float>(yes->h), static_cast<float>(question->y + question->h - 20));
    EXPECT_EQ(no->x, yes->x + static_cast<float>(yes->w + 50));
    const float rowLeft = yes->x, rowRight = no->x + static_cast<float>(no->w);
    EXPECT_EQ(static_cast<int>(rowLeft), question->x + (question->w - static_cast<int>(rowRight - rowLeft)) / 2);
    EXPECT_EQ(question->Caption->Color->R, 255);
    EXPECT_EQ(vqErrorDialog(u"!")->Caption->Color->G, 0) << "errors are red";
}

TEST_F(DialogTest, AMessageBoxWithoutAPanelTakesItsHeightFromItsParts) {
    auto box = TDialogOK::Create(u"Hello", nullptr, 0, 0, 0);
    box->SetupCaption(Calibri20(), nullptr, nullptr, nullptr);
    box->Start();
    const int caption = static_cast<int>(box->Caption->CalcHeight());
    const int button = box->Menu->CalcHeight();
    EXPECT_EQ(box->h, caption + 50 + 40 + button);
    EXPECT_EQ(box->w, static_cast<int>(box->Caption->W + 40.0f));
    EXPECT_EQ(box->Menu->FindButton(u"OK")->y, static_cast<float>(box->y + caption + 50 + 20));
    box->Close(1);
}

}  // namespace
