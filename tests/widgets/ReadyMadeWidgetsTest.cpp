// The ready-made toolkit: check and radio buttons in a menu, the centred
// image button, the message boxes and the two name prompts as they are
// built, and the pointer tests against rectangles and buttons.
#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "audio/TGameSound.h"
#include "core/Input.h"
#include "core/QVMouse.h"
#include "graphics/TGameImage.h"
#include "graphics/TShadow.h"
#include "widgets/ButtonHelpers.h"
#include "widgets/DialogFactories.h"
#include "widgets/TDialogOK.h"
#include "widgets/TDialogTextInput.h"
#include "widgets/TLabel.h"
#include "widgets/TMenu.h"
#include "widgets/TTextInput.h"

namespace {

using widgettest::WidgetTest;

// Checks what the ready-made makers hand back, by reading fields and picture names and, for
// dialogs, by sending keys as well. Whatever sits in the fixture's dialog member is managed in
// each tick, and its return values gather in results, where Answer looks for one that is not 0.
// Prompts go through Open, which starts them, while message boxes come already started and are
// only assigned. The button tests need no ticks, and the pointer tests set the mouse positions
// directly.
std::string Picture(const std::shared_ptr<TGameImage>& image) {
    return image ? platform::ToUtf8(image->name) : std::string("(none)");
}

class ReadyMadeWidgetsTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        FontCalibri20 = Calibri20();
        // The panels and sounds go into the banks before any dialog or button is made, since the
        // tests compare the results with what Find returns for these names.
        images->Load(u"input", String(), -1, 1);
        images->Load(u"inputlong", String(), -1, 1);
        sounds->Load(u"buttonMO", 1.0f, 1.0f, String(), 0);
        sounds->Load(u"buttonclick", 1.0f, 1.0f, String(), 0);
        host->logic = [this] {
            if (dialog) results.push_back(dialog->Manage());
        };
        host->draw = [this] {
            if (dialog) dialog->Draw();
        };
    }
    // Ticks until the dialog answers; the answer, 0 when none came.
    int Answer(int limit = 8) {
        // Old results are dropped before each tick, so an answer to an earlier key cannot be
        // mistaken for this one. A return of 0 means that all the ticks passed without an answer,
        // which is how a prompt that stays open is recognised.
        for (int i = 0; i < limit; ++i) {
            results.clear();
            Tick();
            if (!results.empty() && results.back() != 0) return results.back();
        }
        return 0;
    }
    String Typed() const { return prompt ? prompt->TextInput->Text : String(); }
    // Both members share one object: prompt keeps the type that gives access to TextInput and
    // Menu, and dialog is what the host manages. Opening another prompt replaces both.
    void Open(std::shared_ptr<TDialogTextInput> made) {
        prompt = std::move(made);
        prompt->Start();
        dialog = prompt;
    }

    std::shared_ptr<TDialog> dialog;
    std::shared_ptr<TDialogTextInput> prompt;
    std::vector<int> results;
};

TEST_F(ReadyMadeWidgetsTest, CheckButtonsShareTheFixedPictures) {
    auto menu = TMenu::Create(u"buttonMO", u"buttonclick", 0, 0, 10);
    // The pictures follow the state alone, not the button's name, which is stored in capitals and
    // still found by small letters.
    vqAddCheckButtonV2(*menu, 0, u"music");
    vqAddCheckButtonV2(*menu, 1, u"sound");
    auto music = menu->FindButton(u"music");
    auto sound = menu->FindButton(u"sound");
    ASSERT_TRUE(music && sound);
    EXPECT_EQ(platform::ToUtf8(music->name), "MUSIC");
    EXPECT_EQ(Picture(music->image), "CHECK");
    EXPECT_EQ(Picture(music->ImageMouseOver), "CHECKMO");
    EXPECT_EQ(Picture(sound->image), "CHECKON");
    EXPECT_EQ(Picture(sound->ImageMouseOver), "CHECKONMO");

    struct Case {
        int on;
        const char* image;
        const char* over;
    };
    const Case cases[] = {{1, "CHECKON", "CHECKONMO"}, {0, "CHECK", "CHECKMO"}, {7, "CHECKON", "CHECKONMO"}};
    for (const Case& c : cases) {
        vqReloadCheckButtonV2(*menu, *music, c.on);
        EXPECT_EQ(Picture(music->image), c.image) << c.on;
        EXPECT_EQ(Picture(music->ImageMouseOver), c.over) << c.on;
        EXPECT_EQ(platform::ToUtf8(music->name), "MUSIC") << "the name stays whatever it shows";
        EXPECT_EQ(music->SoundMouseOver, menu->SoundMouseOver);
        EXPECT_EQ(music->SoundClick, menu->SoundClick);
    }
}

TEST_F(ReadyMadeWidgetsTest, RadioButtonsShowTheSelectedOne) {
    struct Case {
        const char* name;
        const char16_t* selected;
        // With 1 the selected button gets a hover picture of its own, ending in ONMO; with 0 it
        // keeps the plain one, so a selected showtutorial pairs SHOWTUTORIALON with
        // SHOWTUTORIALMO.
        int ownOver;
        const char* fullscreen[2];
        const char* showtutorial[2];
    };
    // Adding compares the name exactly; reloading in any letter case.
    const Case adding[] = {
        {"selected, own hover", u"fullscreen", 1, {"FULLSCREENON", "FULLSCREENONMO"}, {"SHOWTUTORIAL", "SHOWTUTORIALMO"}},
        {"selected, plain hover", u"showtutorial", 0, {"FULLSCREEN", "FULLSCREENMO"}, {"SHOWTUTORIALON", "SHOWTUTORIALMO"}},
        {"case differs: none selected", u"FullScreen", 1, {"FULLSCREEN", "FULLSCREENMO"}, {"SHOWTUTORIAL", "SHOWTUTORIALMO"}},
    };
    for (const Case& c : adding) {
        auto menu = TMenu::Create(u"buttonMO", u"buttonclick", 0, 0, 10);
        vqAddRadioButton(*menu, u"fullscreen", c.selected, c.ownOver);
        vqAddRadioButton(*menu, u"showtutorial", c.selected, c.ownOver);
        auto full = menu->FindButton(u"fullscreen");
        auto tutorial = menu->FindButton(u"showtutorial");
        ASSERT_TRUE(full && tutorial) << c.name;
        EXPECT_EQ(Picture(full->image), c.fullscreen[0]) << c.name;
        EXPECT_EQ(Picture(full->ImageMouseOver), c.fullscreen[1]) << c.name;
        EXPECT_EQ(Picture(tutorial->image), c.showtutorial[0]) << c.name;
        EXPECT_EQ(Picture(tutorial->ImageMouseOver), c.showtutorial[1]) << c.name;
    }

    auto menu = TMenu::Create(u"buttonMO", u"buttonclick", 0, 0, 10);
    vqAddRadioButton(*menu, u"fullscreen", u"fullscreen", 1);
    vqAddRadioButton(*menu, u"showtutorial", u"fullscreen", 1);
    // One call redoes the whole group: the mark leaves fullscreen and moves to showtutorial
    // although the letter case differs. Only the pictures change, so FindButton still finds both
    // by their names.
    vqReloadRadioButtons(*menu, u"ShowTutorial", 0);
    auto full = menu->FindButton(u"fullscreen");
    auto tutorial = menu->FindButton(u"showtutorial");
    EXPECT_EQ(Picture(full->image), "FULLSCREEN");
    EXPECT_EQ(Picture(tutorial->image), "SHOWTUTORIALON");
    EXPECT_EQ(Picture(tutorial->ImageMouseOver), "SHOWTUTORIALMO");
    EXPECT_EQ(platform::ToUtf8(tutorial->name), "SHOWTUTORIAL");
    EXPECT_EQ(tutorial->SoundClick, menu->SoundClick);
}

TEST_F(ReadyMadeWidgetsTest, MadeButtonsAreCentredAtOneHeightWithTheBanksSounds) {
    for (const char16_t* picture : {u"ok", u"newgame", u"check"}) {
        auto button = vqMakeButton(picture, String(picture) + u"MO", 0, 0, 1);
        ASSERT_TRUE(button);
        EXPECT_EQ(button->UseMenuPath, 1);
        EXPECT_FLOAT_EQ(button->y, 400.0f);
        // The halving is done in whole numbers before the cast, so a button 121 wide would stand
        // at 339, not 339.5.
        EXPECT_FLOAT_EQ(button->x, static_cast<float>((800 - button->w) / 2));
        EXPECT_EQ(button->SoundMouseOver, sounds->Find(u"buttonMO"));
        EXPECT_EQ(button->SoundClick, sounds->Find(u"buttonclick"));
    }
}

TEST_F(ReadyMadeWidgetsTest, MessageBoxesOnTheirPanels) {
    struct Case {
        const char* name;
        std::shared_ptr<TDialogOK> (*make)(const String&);
        const char16_t* panel;
        int green;
    };
    const Case cases[] = {
        {"normal", vqMakeDialogOK, u"input", 255},
        {"long", vqMakeLongDialogOK, u"inputlong", 255},
        {"error", vqErrorDialog, u"inputlong", 0},
    };
    for (const Case& c : cases) {
        auto box = c.make(u"The table is ready.");
        // The maker has already started the box, so it does not go through Open. Without this line
        // the host would not manage it, and Answer would never see its result.
        dialog = box;
        const auto panel = images->Find(c.panel);
        EXPECT_EQ(box->Active, 1) << c.name << ": started";
        EXPECT_EQ(box->w, panel->w) << c.name;
        EXPECT_EQ(box->h, panel->h) << c.name;
        EXPECT_EQ(box->x, (800 - panel->w) / 2) << c.name;
        EXPECT_EQ(box->DrawHighlight, 0) << c.name;
        EXPECT_FLOAT_EQ(box->Shadow->X, 3.0f) << c.name;
        EXPECT_FLOAT_EQ(box->Shadow->Alpha, 0.4f) << c.name;
        EXPECT_EQ(box->Caption->Color->R, 255) << c.name;
        EXPECT_EQ(box->Caption->Color->G, c.green) << c.name;
        EXPECT_FLOAT_EQ(box->Caption->Shadow->Alpha, 0.6f) << c.name;
        Key(13, 13);
        EXPECT_EQ(Answer(), 1) << c.name << ": Enter closes it with OK";
    }
}

TEST_F(ReadyMadeWidgetsTest, TheHighScorePromptTakesAnEmptyName) {
    // The first argument decides on Cancel: 0 leaves OK alone, 1 adds it. The place number follows
    // the text and an exclamation mark ends the caption.
    auto made = vqEnterHighscoreNamePrompt(0, 3, u"You came in at place ");
    EXPECT_EQ(made->Active, 0) << "not started";
    EXPECT_EQ(platform::ToUtf8(made->Caption->Text), "You came in at place 3!");
    EXPECT_EQ(made->Background, images->Find(u"inputlong")->image);
    EXPECT_EQ(made->TextInput->MaxLength, 13);
    EXPECT_EQ(made->BoxBorderH, 80);
    EXPECT_EQ(made->Gap, 11);
    EXPECT_EQ(made->TextInput->DotCol->B, 255);
    EXPECT_FALSE(made->Menu->FindButton(u"Cancel")) << "OK only";
    Open(made);
    Key(13, 13);
    EXPECT_EQ(Answer(), 1) << "an empty name is accepted";
    EXPECT_EQ(Typed(), u"");

    Open(vqEnterHighscoreNamePrompt(1, 1, u"Place "));
    ASSERT_TRUE(prompt->Menu->FindButton(u"Cancel"));
    Type(u"\u00e9lodie the great");
    // The 16 characters sent get 20 ticks to arrive before Enter. The limit of 13 cuts the name
    // two letters into the last word.
    Ticks(20);
    Key(13, 13);
    EXPECT_EQ(Answer(), 1);
    EXPECT_EQ(Typed(), u"\u00c9lodie the gr") << "13 characters, extended letters, first one upper-cased";
}

TEST_F(ReadyMadeWidgetsTest, TheSaveGamePromptKeepsToFileNames) {
    auto made = vqEnterSaveGameNamePrompt(1, u"Name your saved game:");
    EXPECT_EQ(platform::ToUtf8(made->Caption->Text), "Name your saved game:");
    EXPECT_EQ(made->Background, images->Find(u"input")->image);
    EXPECT_EQ(made->TextInput->MaxLength, 14);
    EXPECT_EQ(made->BoxBorderH, 40);
    EXPECT_TRUE(made->Menu->FindButton(u"Cancel"));
    Open(made);
    Key(13, 13);
    // Unlike the high-score prompt, this one refuses Enter on an empty name, and the same open
    // prompt then takes the typing below.
    EXPECT_EQ(Answer(), 0) << "an empty name keeps the prompt open";
    // Twelve letters with eleven forbidden characters between them. All twelve arrive under a
    // limit of 14, so a refused character uses up none of the length.
    Type(u"a/b:c\"d|e*f\\g;h~i?j<k>l");
    Ticks(40);
    Key(13, 13);
    EXPECT_EQ(Answer(), 1);
    EXPECT_EQ(Typed(), u"Abcdefghijkl") << "none of the file-name breakers typed";
}

TEST_F(ReadyMadeWidgetsTest, PointerTestsAtTheEdges) {
    struct Case {
        int x, y;
        int inside, over;
    };
    // The rectangle from (10, 20) to (30, 40).
    const Case cases[] = {
        {20, 30, 1, 1}, {10, 30, 0, 1}, {30, 30, 0, 1}, {20, 20, 0, 1},
        {20, 40, 0, 1}, {9, 30, 0, 0},  {20, 41, 0, 0},
    };
    for (const Case& c : cases) {
        Game->Mouse->x = c.x;
        Game->Mouse->y = c.y;
        zmouse->x = c.x;
        zmouse->y = c.y;
        // The two functions differ on the edge: at x = 10 IsMouseInside gives 0 and
        // vqCheckMouseOverPosition gives 1. The last two arguments are the far corner, not a size.
        EXPECT_EQ(IsMouseInside(10, 20, 30, 40), c.inside) << c.x << "," << c.y;
        EXPECT_EQ(vqCheckMouseOverPosition(10, 20, 30, 40), c.over) << c.x << "," << c.y;
    }

    auto button = vqMakeButton(u"ok", u"okMO", 0, 0, 1);
    button->MoveTo(100.7f, 200.9f);
    // Only zmouse moves from here on; Game->Mouse still holds (20, 41) from the last case, which
    // is off the button.
    zmouse->x = 100;
    zmouse->y = 200;
    EXPECT_EQ(vqCheckMouseOverButton(button.get()), 1) << "the corner is truncated";
    // The sum is cut to 100 plus the width: for a button 120 wide, 220 still counts and 221 does
    // not.
    zmouse->x = static_cast<int>(100.7f + static_cast<float>(button->w));
    zmouse->y = 210;
    EXPECT_EQ(vqCheckMouseOverButton(button.get()), 1) << "the far edge counts";
    zmouse->x += 1;
    EXPECT_EQ(vqCheckMouseOverButton(button.get()), 0);
    EXPECT_EQ(vqCheckMouseOverButton(nullptr), 0);
}

}  // namespace
