// The table's frame as the recording renderer sees it: the order of its
// layers, the throw button's looks, the dice in flight, the bonus picture
// and the banner with their drawing state, what each state shows, the seat
// presentation and the ranking with their rows.
#include <algorithm>
#include <map>
#include <string>

#include "GameplayFixture.h"
#include "graphics/DrawHelpers.h"
#include "graphics/TParticleList.h"
#include "graphics/ParticleEffects.h"
#include "platform/Renderer.h"

namespace {

// One picture drawn in a frame. The call is a copy, so it outlasts the recorder_->Clear() at the
// start of the next Frame.
struct Drawn {
    std::string name;
    platform::DrawCall call;
};

// Draws the whole table into a recording renderer and reads the recorded calls back by picture
// name. SetUp fills the banks with plain pictures, a test puts gameplay into the state it wants,
// Frame draws once and names each picture, and Only, FirstIndex, Names and Ys pick from that list,
// which keeps the drawing order.
class TableDraw : public GameplayTest {
protected:
    void SetUp() override {
        GameplayTest::SetUp();
        // Every picture of the table, each with its handle as the loading
        // lists give it.
        const std::vector<std::pair<const char16_t*, int>> gameplayPictures = {
            {u"TABLE", 1},          {u"TABLE2", 1},        {u"CURRPLAYERBACK", 0}, {u"PLEASEENTER", 0},
            {u"THROW2", 1},         {u"THROW3", 1},        {u"NEXTPLAYERBACK", 1}, {u"LETSGO", 1},
            {u"NAMEBACKGROUND", 1}, {u"NAMEBACKGROUND1ST", 1}, {u"ENDLEVELBACK", 1}, {u"DESCRIPTIONBACK", 0}};
        for (const auto& [name, mid] : gameplayPictures) Add(*imagesGameplay, name, mid);
        for (const auto& [name, mid] : std::vector<std::pair<const char16_t*, int>>{
                 {u"COMPUTERPLAYINGBACK", 1}, {u"DIMSCREEN", 0}, {u"USERNAMEBACK", 1}})
            Add(*images, name, mid);
        for (const char16_t* name : {u"BONUSGREAT", u"BONUSYATZY", u"BONUSBRENNOYATZY", u"BONUSYATZYBONUS",
                                     u"BONUSBRENNOYATZYBONUS"})
            Add(*imagesDice, name, 1);
        for (const char16_t* name : {u"SCORECARD1", u"SCORECARDOVERLAY", u"SCORECARDOVERLAYEDGE",
                                     u"SCORECARDBRENNO1", u"SCORECARDBRENNOOVERLAY", u"SCORECARDBRENNOOVERLAYEDGE"})
            Add(*imagesScorecard, name, 0);
        Add(*imagesScorecard, u"HIGHLIGHTCELL", 1);
        // A pointer cast gives null instead of throwing when another renderer is in use, so the
        // ASSERT can report it.
        recorder_ = dynamic_cast<platform::RecordingRenderer*>(&platform::GetDisplay().GetRenderer());
        ASSERT_NE(recorder_, nullptr);
    }
    void TearDown() override {
        imagesScorecard->clear();
        GameplayTest::TearDown();
    }

    static void Add(TImageBank& bank, const char16_t* name, int mid) {
        // Each name gets an image of its own, since Frame tells pictures apart by the address of
        // their image; one shared image would answer to a single name.
        auto picture = platform::Image::FromPixmap(platform::Pixmap(32, 32, 0xFFFFFFFFu));
        bank[name] = TGameImage::CreateFromImage(picture, name, mid);
    }

    // The pictures of one frame of the table, in drawing order, by name.
    std::vector<Drawn> Frame() {
        std::map<const platform::Image*, std::string> names;
        for (const auto& bank : {images, imagesGameplay, imagesDice, imagesScorecard})
            for (const auto& [name, picture] : *bank) names[picture->image.get()] = platform::ToUtf8(name);
        // Without this the calls of earlier frames would be counted again.
        recorder_->Clear();
        gameplay.Draw();
        std::vector<Drawn> drawn;
        // Calls of other kinds are passed over. An image found in no bank gets an empty name from
        // operator[] and stays in the list.
        for (const platform::DrawCall& call : recorder_->Calls())
            if (call.kind == platform::DrawCall::Image) drawn.push_back({names[call.image], call});
        return drawn;
    }
    static std::vector<std::string> Names(const std::vector<Drawn>& drawn) {
        std::vector<std::string> names;
        for (const Drawn& d : drawn) names.push_back(d.name);
        return names;
    }
    // Compares the full name, so TABLE does not pick up TABLE2. The result keeps the drawing order
    // and is empty when the picture was not drawn.
    static std::vector<Drawn> Only(const std::vector<Drawn>& drawn, const std::string& name) {
        std::vector<Drawn> found;
        for (const Drawn& d : drawn)
            if (d.name == name) found.push_back(d);
        return found;
    }
    // Matches by the start of the name, so THROW finds whichever of the three button pictures was
    // used, and NAMEBACKGROUND also finds NAMEBACKGROUND1ST. Gives -1 when nothing matches.
    static int FirstIndex(const std::vector<Drawn>& drawn, const std::string& prefix) {
        for (std::size_t i = 0; i < drawn.size(); ++i)
            if (drawn[i].name.rfind(prefix, 0) == 0) return static_cast<int>(i);
        return -1;
    }
    static std::vector<float> Ys(const std::vector<Drawn>& drawn) {
        std::vector<float> ys;
        for (const Drawn& d : drawn) ys.push_back(d.call.y);
        return ys;
    }

    platform::RecordingRenderer* recorder_ = nullptr;
};

TEST_F(TableDraw, AFrameOfPlayLaysItsPiecesBottomToTop) {
    for (int mode : {TGamePlay::modeNormal, TGamePlay::modeBrenno}) {
        SCOPED_TRACE(mode);
        StartGame(mode);
        ThrowAndLand("123456");
        gameplay.bonusfile = u"bonusgreat";
        gameplay.bonusCounter = 100.0f;
        gameplay.bonusMessageStage = 2;
        // The list must exist before VictoryParticlesMake puts particles into it, and it is
        // dropped at the end of the loop so that the next mode starts without them.
        VictoryParticles = TParticleList::Create();
        VictoryParticlesMake(300.0f, 300.0f, images->Find(u"particle2"), 5);
        const auto drawn = Frame();
        const bool brenno = mode == TGamePlay::modeBrenno;
        const std::vector<std::string> layers = {
            "GAMESCREEN", brenno ? "SCORECARDBRENNO1" : "SCORECARD1", brenno ? "TABLE" : "TABLE2",
            "CURRPLAYERBACK", "THROW", "DIE", "BONUSGREAT", "PARTICLE2"};
        // FirstIndex also gives -1 for a picture not drawn, so a first layer that is absent fails
        // the strict comparison too.
        int last = -1;
        for (const std::string& layer : layers) {
            const int at = FirstIndex(drawn, layer);
            EXPECT_GT(at, last) << layer;
            last = at;
        }
        // FirstIndex would take TABLE2 for TABLE; the exact match here proves that the mode's own
        // table was drawn, and once only.
        const auto table = Only(drawn, brenno ? "TABLE" : "TABLE2");
        ASSERT_EQ(table.size(), 1u);
        EXPECT_EQ(table[0].call.x, 549.0f);
        EXPECT_EQ(table[0].call.y, 286.0f);
        const auto panel = Only(drawn, "CURRPLAYERBACK");
        ASSERT_EQ(panel.size(), 1u);
        EXPECT_EQ(panel[0].call.x, 513.0f);
        EXPECT_EQ(panel[0].call.y, 42.0f);
        const auto bonus = Only(drawn, "BONUSGREAT");
        ASSERT_EQ(bonus.size(), 1u);
        EXPECT_EQ(bonus[0].call.x, 400.0f);
        EXPECT_EQ(bonus[0].call.y, 300.0f);
        VictoryParticles.reset();
    }
}

TEST_F(TableDraw, TheThrowButtonShowsWhetherItCanBePressed) {
    struct Case {
        const char* what;
        std::function<void()> setUp;
        const char* look;
        bool prompt;
    };
    const Case cases[] = {
        {"ready, pointer elsewhere", [] {}, "THROW1", false},
        {"ready, pointer on it",
         [] {
             // The move alone is not enough: the Tick lets the game take in the pointer before the
             // frame is drawn.
             PointAt(TPlayerInput::throwButtonX, TPlayerInput::throwButtonY);
             Tick();
         },
         "THROW2", false},
        {"three throws made",
         [] {
             // Three throws use up the turn, and of the cases that show THROW3 this one alone
             // brings up PLEASEENTER.
             for (int i = 0; i < 3; ++i) ThrowAndLand("12345");
         },
         "THROW3", true},
        {"a bonus message runs",
         [] {
             gameplay.bonusCounter = 200.0f;
             gameplay.bonusMessageStage = 2;
         },
         "THROW3", false},
        {"after an extra Yatzy", [] { gameplay.cannotThrow = 1; }, "THROW3", false},
        {"a computer's turn", [] { gameplay.players[0]->isHuman = 0; }, "THROW3", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartGame(TGamePlay::modeNormal);
        // Keeps the pointer off the button, where the case before may have left it.
        PointAt(100, 580);
        c.setUp();
        const auto drawn = Frame();
        for (const char* look : {"THROW1", "THROW2", "THROW3"}) {
            const auto found = Only(drawn, look);
            // One side is made a std::string so that the text is compared and not the two
            // pointers.
            if (look != std::string(c.look)) {
                EXPECT_TRUE(found.empty()) << look;
                continue;
            }
            // The ready button is drawn a second time in light for its glow.
            ASSERT_EQ(found.size(), look == std::string("THROW1") ? 2u : 1u);
            EXPECT_EQ(found[0].call.x, 553.0f);
            EXPECT_EQ(found[0].call.y, 540.0f);
            EXPECT_EQ(found[0].call.state.blend, blendAlpha);
            if (found.size() == 2) { EXPECT_EQ(found[1].call.state.blend, blendLight); }
        }
        const auto prompt = Only(drawn, "PLEASEENTER");
        EXPECT_EQ(prompt.size(), c.prompt ? 1u : 0u);
        if (c.prompt) { EXPECT_EQ(prompt[0].call.y, 13.0f); }
        EXPECT_EQ(Only(drawn, "COMPUTERPLAYINGBACK").size(), gameplay.players[0]->isHuman == 0 ? 1u : 0u);
        gameplay.players[0]->isHuman = 1;
    }
}

TEST_F(TableDraw, ADieFlyingToItsSlotPassesOverTheOthers) {
    StartGame(TGamePlay::modeNormal);
    ThrowAndLand("12345");
    ClickDie(0);
    ASSERT_EQ(gameplay.dice[0]->state, TDie::stateFlyToHeld);
    const auto drawn = Frame();
    std::vector<float> xs;
    for (const Drawn& d : drawn)
        if (d.name.rfind("DIE", 0) == 0) xs.push_back(d.call.x);
    // Die 0 would come first if the dice were drawn by index; its x in last place shows that the
    // flying die was held back to lie on top.
    ASSERT_EQ(xs.size(), 5u);
    EXPECT_EQ(xs.back(), gameplay.dice[0]->x) << "the flying die comes last";
}

TEST_F(TableDraw, TheBonusPictureGrowsTurningThenFades) {
    struct Case {
        int stage;
        float counter;
        float scale, rotation, alpha;
    };
    // Stage 1 counts down from 420, and the part already run gives both size and turn: at 210 it
    // is (420 - 210) / 420 = 0.5, so half size and 180 degrees. At 0.5 it is still just short of
    // full size. Stages 0 and 2 show the picture plain, and stage 3 lowers only its alpha.
    const Case cases[] = {
        {1, 420.0f, 0.0f, 0.0f, 1.0f},
        {1, 210.0f, 0.5f, 180.0f, 1.0f},
        {1, 0.5f, 419.5f / 420.0f, 419.5f / 420.0f * 360.0f, 1.0f},
        {0, 420.0f, 1.0f, 0.0f, 1.0f},
        {2, 100.0f, 1.0f, 0.0f, 1.0f},
        {3, 50.0f, 1.0f, 0.0f, 0.5f},
    };
    // One game serves all cases: stage and counter are set by hand and no Tick runs between, so
    // nothing moves them on.
    StartGame(TGamePlay::modeNormal);
    gameplay.bonusfile = u"bonusyatzy";
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stage " << c.stage << " at " << c.counter);
        gameplay.bonusMessageStage = c.stage;
        gameplay.bonusCounter = c.counter;
        const auto picture = Only(Frame(), "BONUSYATZY");
        ASSERT_EQ(picture.size(), 1u);
        EXPECT_FLOAT_EQ(picture[0].call.state.scaleX, c.scale);
        EXPECT_FLOAT_EQ(picture[0].call.state.scaleY, c.scale);
        EXPECT_FLOAT_EQ(picture[0].call.state.rotation, c.rotation);
        EXPECT_FLOAT_EQ(picture[0].call.state.alpha, c.alpha);
        // Scale, rotation and alpha are renderer state and would apply to whatever is drawn next,
        // so Draw has to leave them neutral.
        const auto& after = recorder_->State();
        EXPECT_EQ(after.scaleX, 1.0f);
        EXPECT_EQ(after.rotation, 0.0f);
        EXPECT_EQ(after.alpha, 1.0f);
    }
}

TEST_F(TableDraw, TheTurnBannerFadesOverItsSecondHalf) {
    StartGame(TGamePlay::modeNormal, {1, 1});
    ASSERT_EQ(gameplay.showSwitchUserMessage, 2);
    // The banner runs 400 ticks from the tick after the opening's last.
    Ticks(100);
    // After 100 of the 400 ticks the ratio is 0.75, still in the first half, so the banner is
    // opaque.
    auto banner = Only(Frame(), "NEXTPLAYERBACK");
    ASSERT_EQ(banner.size(), 1u);
    EXPECT_FLOAT_EQ(gameplay.switchedUserCounter.GetRatio(), 0.75f);
    EXPECT_EQ(banner[0].call.state.alpha, 1.0f);
    EXPECT_EQ(banner[0].call.x, 400.0f);
    EXPECT_EQ(banner[0].call.y, 300.0f);
    Ticks(200);
    // After 300 ticks the ratio is 0.25. Below one half the alpha is twice the ratio, hence 0.5.
    banner = Only(Frame(), "NEXTPLAYERBACK");
    ASSERT_EQ(banner.size(), 1u);
    EXPECT_FLOAT_EQ(banner[0].call.state.alpha, 0.5f);
    EXPECT_EQ(recorder_->State().alpha, 1.0f);
    Ticks(100);
    EXPECT_TRUE(Only(Frame(), "NEXTPLAYERBACK").empty());
}

TEST_F(TableDraw, EachStateShowsItsOwnPieces) {
    struct Case {
        int state;
        bool dice, button, computerPanel;
        const char* display;
    };
    const Case cases[] = {
        {TGamePlay::stateStartShowUsers, false, false, true, "NAMEBACKGROUND"},
        {TGamePlay::stateShowUsers, false, false, true, "NAMEBACKGROUND"},
        {TGamePlay::stateStartGame, false, false, true, "LETSGO"},
        {TGamePlay::stateShowTutorial, false, false, true, nullptr},
        {TGamePlay::stateWaitForPlayer, true, true, true, nullptr},
        {TGamePlay::stateThrowingDice, true, true, true, nullptr},
        {TGamePlay::stateStartGameOver, false, false, false, "DIMSCREEN"},
        {TGamePlay::stateShowGameFinishedMessage, false, false, false, "ENDLEVELBACK"},
    };
    // Seat 0 has to be a computer player, or COMPUTERPLAYINGBACK would have no reason to show.
    StartGame(TGamePlay::modeNormal, {0, 1});
    ThrowAndLand("12345");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        // The state is set directly, with no Tick, so only Draw's choice is tested. The dice have
        // already landed; where they are not drawn, that is the state's doing.
        gameplay.state = c.state;
        const auto drawn = Frame();
        EXPECT_EQ(FirstIndex(drawn, "DIE") >= 0, c.dice);
        EXPECT_EQ(FirstIndex(drawn, "THROW") >= 0, c.button);
        EXPECT_EQ(FirstIndex(drawn, "COMPUTERPLAYINGBACK") >= 0, c.computerPanel);
        if (c.display) { EXPECT_GE(FirstIndex(drawn, c.display), 0); }
        // Background, card, table and panel in every state.
        for (const char* always : {"GAMESCREEN", "SCORECARD1", "TABLE2", "CURRPLAYERBACK"})
            EXPECT_GE(FirstIndex(drawn, always), 0) << always;
    }
}

TEST_F(TableDraw, TheSeatsSlideDownIntoRowsAboutTheMiddle) {
    struct Case {
        int seats;
        std::vector<float> rows;
    };
    // Rows stand 70 apart about y 300 and the lowest is drawn first: two seats give 300 + 35 and
    // 300 - 35, four run from 405 up to 195.
    const Case cases[] = {{1, {300}}, {2, {335, 265}}, {4, {405, 335, 265, 195}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seats);
        // Set up by hand rather than through StartGame, to catch the opening before its first
        // tick.
        gameplay.Clear();
        gameplay.numPlayers = c.seats;
        gameplay.Init();
        // The first frame of the slide: every row above the top edge.
        auto rows = Only(Frame(), "NAMEBACKGROUND");
        ASSERT_EQ(rows.size(), static_cast<std::size_t>(c.seats));
        EXPECT_EQ(rows[0].call.y, -100.0f);
        for (const Drawn& row : rows) {
            EXPECT_LE(row.call.y, -100.0f);
            EXPECT_EQ(row.call.x, 400.0f);
        }
        // Half way, the rows are half way down.
        Ticks(100);
        rows = Only(Frame(), "NAMEBACKGROUND");
        // The first row starts at -100. With four seats it still has 0.5 * (405 + 100) = 252.5 to
        // fall at half way and so stands at 152.5; the inner cast cuts this to the whole pixel
        // 152.
        EXPECT_EQ(rows[0].call.y, static_cast<float>(static_cast<int>(c.rows[0] - 0.5f * (c.rows[0] + 100))));
        Ticks(100);
        ASSERT_EQ(gameplay.state, TGamePlay::stateShowUsers);
        EXPECT_EQ(Ys(Only(Frame(), "NAMEBACKGROUND")), c.rows);
    }
}

TEST_F(TableDraw, TheRankingDropsInAndStandsWithEqualScoresSharingAPlace) {
    struct Case {
        std::vector<int> scores;  // in ranking order, seats 0 to 3
        std::vector<std::string> places;
        std::vector<std::string> panels;  // rows 4, 3, 2, 1 as drawn
    };
    // Equal scores share a place and the next lower score takes the very next number, so 100, 90,
    // 90, 80 ends at 3 and not 4. Each row in first place gets the 1ST panel, two of them in the
    // first case.
    const Case cases[] = {
        {{100, 100, 90, 90}, {"1. ", "1. ", "2. ", "2. "},
         {"NAMEBACKGROUND", "NAMEBACKGROUND", "NAMEBACKGROUND1ST", "NAMEBACKGROUND1ST"}},
        {{100, 90, 90, 80}, {"1. ", "2. ", "2. ", "3. "},
         {"NAMEBACKGROUND", "NAMEBACKGROUND", "NAMEBACKGROUND", "NAMEBACKGROUND1ST"}},
    };
    for (const Case& c : cases) {
        StartGame(TGamePlay::modeNormal, {1, 1, 1, 1});
        for (int seat = 0; seat < 4; ++seat) gameplay.players[seat]->score = c.scores[seat];
        // The ranking is filled in by hand, with seat numbers from best to worst, so no sorting is
        // involved and the scores in the cases have to be given in falling order.
        gameplay.p1 = 0, gameplay.p2 = 1, gameplay.p3 = 2, gameplay.p4 = 3;
        for (int row = 0; row < 4; ++row)
            EXPECT_EQ(platform::ToUtf8(gameplay.RankingText(row)), c.places[row] + "Seat" + std::to_string(row));

        gameplay.state = TGamePlay::stateShowGameFinishedMessage;
        auto drawn = Frame();
        const int dim = FirstIndex(drawn, "DIMSCREEN");
        ASSERT_GE(dim, 0);
        EXPECT_EQ(drawn[dim].call.x, 0.0f);
        std::vector<Drawn> panels;
        for (const Drawn& d : drawn)
            if (d.name.rfind("NAMEBACKGROUND", 0) == 0) panels.push_back(d);
        EXPECT_EQ(Names(panels), c.panels);
        EXPECT_EQ(Ys(panels), (std::vector<float>{405, 335, 265, 195}));
        EXPECT_EQ(panels[0].call.x, 550.0f);
        EXPECT_GT(FirstIndex(drawn, "ENDLEVELBACK"), FirstIndex(drawn, "NAMEBACKGROUND1ST"));

        // At the start of the drop the lower rows wait just above the top
        // edge and the winner's row far above them.
        gameplay.state = TGamePlay::stateStartGameOver;
        // The counter is restarted with nothing run off, which is the first moment of the drop.
        gameplay.generalCounter.Clear();
        gameplay.generalCounter.Init(2000, 0, 0, 0, 0);
        gameplay.generalCounter.Start();
        panels.clear();
        for (const Drawn& d : Frame())
            if (d.name.rfind("NAMEBACKGROUND", 0) == 0) panels.push_back(d);
        // The lower rows keep their spacing of 70 upwards from -100. The winner's row would follow
        // at -310 but starts 600 higher, at -910.
        EXPECT_EQ(Ys(panels), (std::vector<float>{-100, -170, -240, -910}));
    }
}

}  // namespace
