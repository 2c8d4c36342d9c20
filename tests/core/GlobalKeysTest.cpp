// The keys that act on the whole application: pause and resume, Escape,
// Alt+Enter, the framework's hot keys and the debug key.
#include <functional>
#include <utility>
#include <vector>

#include "InputFixture.h"
#include "core/TExitScreen.h"
#include "graphics/TGameImage.h"
#include "graphics/TSprite.h"
#include "platform/Image.h"

namespace {

using inputtest::InputTest;

// Adds to the input fixture a way to tap a key and two views of what was saved on disk.
class GlobalKeysTest : public InputTest {
protected:
    // Both events are queued before the next tick, so by the end of that tick the key is up again.
    // Only its hit is left to act on, not its held state.
    void Press(int key) {
        Push(platform::EVENT_KEYDOWN, key);
        Push(platform::EVENT_KEYUP, key);
    }
    // Reads the file and not the settings in memory, so a change that was never saved does not
    // show.
    std::string Settings() const { return coretest::ReadText(platform::ToUtf8(Game->Ini->FileName) + ".ini"); }
    bool ChangeMarker() const { return coretest::Exists(DataFolder() + "inichanged.dat"); }
};

TEST_F(GlobalKeysTest, PauseByPOrAClickStopsTheLogicAfterTheStartUpGrace) {
    enum Resume { ByP, ByClick, ByEscape };
    struct Case {
        const char* name;
        bool afterGrace;
        Resume resume;
    };
    const Case cases[] = {
        {"P, then P", true, ByP},
        {"P, then a click", true, ByClick},
        {"P, then Escape", true, ByEscape},
        {"P in the first five seconds, then a click", false, ByClick},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        auto screen = RunningGame();
        // With music on and speech off, pausing and resuming leave just MusicOff and MusicOn in
        // the recorder. Its calls add up over the case, which is why the later check expects both.
        Game->Music = 1;
        Game->Speech = 0;
        if (c.afterGrace) services.clock->Set(StartTime + 6000);
        Game->FixedRateLogic->Init();

        Press(80);
        Tick();
        ASSERT_EQ(Game->Paused, 1);
        EXPECT_EQ(recorder->Calls(), "MusicOff");
        const std::size_t logicBefore = screen->deltas.size();
        for (int i = 0; i < 10; ++i) Tick();
        // Ten paused ticks run the screen's logic ten times within the first five seconds, and not
        // at all after them.
        EXPECT_EQ(screen->deltas.size() - logicBefore, c.afterGrace ? 0u : 10u);

        if (c.resume == ByP) Press(80);
        if (c.resume == ByClick) services.pump->Click(400, 300);
        if (c.resume == ByEscape) Press(27);
        Tick();
        EXPECT_EQ(Game->Paused, 0);
        EXPECT_EQ(Game->Mouse->GetMh(0), 0);     // the resuming click reaches nothing else
        EXPECT_EQ(Game->GameFade->Active, 0);    // Escape only resumed
        EXPECT_EQ(recorder->Calls(), "MusicOff MusicOn");
        // The count is taken after the resuming tick, so that tick may or may not have run the
        // logic; the one after it must run it exactly once.
        const std::size_t logicResumed = screen->deltas.size();
        Tick();
        EXPECT_EQ(screen->deltas.size(), logicResumed + 1);
    }
}

TEST_F(GlobalKeysTest, PausedOverlayDimsTheScreenUnderThePicture) {
    struct Case {
        const char* name;
        int paused, suspended, dim;
        bool sprite;
        bool rect, picture;
    };
    // Either being paused or being suspended brings up the overlay. Turning the dim off drops only
    // the rectangle, but without the picture nothing is drawn at all, so the screen is not
    // darkened without a word of why.
    const Case cases[] = {
        {"paused", 1, 0, 1, true, true, true},
        {"in the background", 0, 1, 1, true, true, true},
        {"paused without the dim", 1, 0, 0, true, false, true},
        {"running", 0, 0, 1, true, false, false},
        {"paused before the picture was loaded", 1, 0, 1, false, false, false},
    };
    InitGame();
    auto picture = TGameImage::CreateFromImage(
        platform::Image::FromPixmapRaw(platform::Pixmap(420, 170), 0), u"PAUSED", 0);
    auto& renderer = services.display->renderer;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The sprite made for the case before would otherwise still be there in the case that
        // needs none.
        Game->SpritePaused.reset();
        if (c.sprite) Game->SpritePausedCreate(picture);
        Game->Paused = c.paused;
        Game->Suspended = c.suspended;
        Game->DimWhenPaused = c.dim;
        // ShowPaused is called on its own after the clear, so the recorded calls are the overlay's
        // alone and can be counted exactly.
        renderer.Clear();
        Game->ShowPaused();
        const auto& calls = renderer.Calls();
        // This has to be an assertion, as front() and back() below need a call to look at. When
        // both are drawn, front() is the rectangle and back() the picture, which also proves that
        // the dim lies underneath.
        ASSERT_EQ(calls.size(), static_cast<std::size_t>(c.rect) + static_cast<std::size_t>(c.picture));
        if (c.rect) {
            const platform::DrawCall& dim = calls.front();
            EXPECT_EQ(dim.kind, platform::DrawCall::Rect);
            EXPECT_EQ(dim.w, 800.0f);
            EXPECT_EQ(dim.h, 600.0f);
            EXPECT_EQ(dim.state.alpha, 0.5f);
            EXPECT_EQ(dim.state.r + dim.state.g + dim.state.b, 0);
        }
        if (c.picture) {
            const platform::DrawCall& shown = calls.back();
            EXPECT_EQ(shown.image, picture->image.get());
            // This is the centre of the 800 x 600 screen. As the picture is drawn around its
            // middle, its 420 x 170 pixels cover 190 to 610 across and 215 to 385 down.
            EXPECT_EQ(shown.x, 400.0f);
            EXPECT_EQ(shown.y, 300.0f);
            // The half alpha and the black used for the rectangle must have been put back, or the
            // picture would come out as a faint dark patch.
            EXPECT_EQ(shown.state.alpha, 1.0f);
            EXPECT_EQ(shown.state.r, 255);
            EXPECT_EQ(picture->midhandled, 1);  // centred on the screen
        }
    }
}

TEST_F(GlobalKeysTest, EscapeGoesToTheFirstThingThatWantsIt) {
    struct Case {
        const char* name;
        // Run after the case's SetUp. The functions capture nothing and look up Game when called,
        // so they act on the game of their own case and not on the one that existed when the table
        // was built.
        std::function<void()> before;
        bool fadeOut;     // a fade-out to the exit screen started
        bool hitLeft;     // the hit is there for the screen to read
        const char* calls;
    };
    // Each case sets up one taker for Escape. Where the game acts on the key the hit is used up,
    // so one press cannot both end a pause and leave the screen; where the screen or a text field
    // wants it, the hit stays.
    const Case cases[] = {
        {"a fade-in is finished at once", [] { Game->GameFade->Init(FADE_SPEED, 0, nullptr, 0, 0, nullptr); },
         false, false, ""},
        {"the pause ends", [] { Game->TogglePause(); }, false, false, "MusicOff MusicOn"},
        {"the screen reads it itself", [] { Game->IgnoreEscapeKey = 1; }, false, true, ""},
        {"a text field keeps it", [] { Game->BlockKeys = 1; }, false, true, ""},
        {"the screen is left", [] {}, true, false, "EscapeSound"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        RunningGame();
        Game->Music = 1;
        Game->Speech = 0;
        c.before();
        Press(27);
        Tick();
        // Active is 1 during a fade-in too, so Out is needed to tell that the screen is being
        // left.
        EXPECT_EQ(Game->GameFade->Active == 1 && Game->GameFade->Out == 1, c.fadeOut);
        EXPECT_EQ(Game->DestinationTScreen == Game->ExitScreen, c.fadeOut);
        EXPECT_EQ(Keys[27], c.hitLeft ? 1 : 0);
        EXPECT_EQ(recorder->Calls(), c.calls);
        EXPECT_EQ(Game->Paused, 0);
    }
}

TEST_F(GlobalKeysTest, EscapeWithoutMusicFadeFadesOnlyThePicture) {
    RunningGame();
    // With a channel in place, the empty Channel in the fade below can only come from FadeMusic
    // being 0, not from there being no music to fade.
    Game->MusicChannel = platform::ActiveAudio().AllocChannel();
    Game->FadeMusic = 0;
    Press(27);
    Tick();
    EXPECT_EQ(Game->GameFade->Out, 1);
    EXPECT_EQ(Game->GameFade->Channel, nullptr);
    EXPECT_EQ(Game->FadeMusic, 1);  // the next leave fades the music again
}

TEST_F(GlobalKeysTest, AltEnterTogglesOnceAndSavesFullScreen) {
    struct Case {
        const char* name;
        int startFull;
        bool fullScreenOpens;
        int full;          // after the keys
        bool saved;        // settings rewritten with the change marker
    };
    // In the last case full screen was asked for but the display refused it, so the game runs in a
    // window. The keys then try nothing again: no new opening, no change marker, and FullScreen
    // stays 0.
    const Case cases[] = {
        {"from a window", 0, true, 1, true},
        {"from full screen", 1, true, 0, true},
        {"after full screen failed at start-up", 1, false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        InitGame();
        // Set before GraphicsCreate, because that call opens the display and is where full screen
        // can fail.
        services.display->allowFullScreen = c.fullScreenOpens;
        Game->FullScreen = c.startFull;
        Game->GraphicsCreate();
        auto screen = std::make_shared<coretest::ProbeScreen>(u"first");
        screen->fadeIn = false;
        screen->PreStart();
        Game->FixedRateLogic->Init();
        // Counted after the start-up opening, so the difference below is the openings caused by
        // the keys: one for a toggle that worked, none otherwise.
        const int opens = services.display->opens;
        services.display->pointerVisible = false;

        Push(platform::EVENT_KEYDOWN, 164);
        Push(platform::EVENT_KEYDOWN, 13);
        Push(platform::EVENT_KEYCHAR, 13);
        for (int i = 0; i < 5; ++i) Tick();  // held all along
        EXPECT_EQ(Game->FullScreen, c.full);
        EXPECT_EQ(services.display->opens, opens + (c.saved ? 1 : 0));
        EXPECT_EQ(services.display->IsFullScreen(), c.full == 1);
        EXPECT_FALSE(services.display->pointerVisible);  // the game draws its own
        EXPECT_EQ(ChangeMarker(), c.saved);
        // When nothing was saved the file must still hold the value from the start. After a failed
        // start that is FULL SCREEN=1 although the game is in a window, so the player's choice is
        // not lost.
        const std::string line = "FULL SCREEN=" + std::to_string(c.saved ? c.full : c.startFull) + "\r\n";
        EXPECT_NE(Settings().find(line), std::string::npos) << Settings();
    }
}

// A screen whose OK button takes Enter, as the title's Play does (or a
// text field, while one holds the keys).
class EnterScreen : public coretest::ProbeScreen {
public:
    // Without a fade-in the logic runs from the first tick, the one in which the keys arrive.
    EnterScreen() : ProbeScreen(u"title") { fadeIn = false; }
    // Counts what is left for a screen once the game has handled its own keys. The characters are
    // read until none is waiting, so one left over by the toggle shows up in the same tick.
    int Logic() override {
        enters += KeyHit(13);
        while (GetChar() != 0) ++typed;
        return 0;
    }
    int enters = 0;
    int typed = 0;
};

TEST_F(GlobalKeysTest, AltEnterOnlyTogglesHoweverQuicklyTheKeysComeAndGo) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> events;   // (event, key) within one tick
        bool textField;
        int toggles;
        int enters;        // Enter hits the screen still sees
    };
    using E = std::pair<int, int>;
    const int down = platform::EVENT_KEYDOWN, up = platform::EVENT_KEYUP, typed = platform::EVENT_KEYCHAR;
    // What counts is whether Alt was down when Enter went down, not what is held once the tick
    // looks. In the first case both keys are already up by then and the toggle must still happen;
    // in the third both were pressed in the same tick, but Alt came too late and Enter stays a
    // plain Enter.
    const Case cases[] = {
        {"both keys let go within the tick", {E{down, 164}, E{down, 13}, E{typed, 13}, E{up, 164}, E{up, 13}},
         false, 1, 0},
        {"Enter let go first", {E{down, 165}, E{down, 13}, E{typed, 13}, E{up, 13}, E{up, 165}}, false, 1, 0},
        {"Alt after Enter was let go", {E{down, 13}, E{typed, 13}, E{up, 13}, E{down, 164}, E{up, 164}}, false, 0,
         1},
        {"Enter alone", {E{down, 13}, E{typed, 13}, E{up, 13}}, false, 0, 1},
        {"a text field gets no Enter from it", {E{down, 164}, E{down, 13}, E{typed, 13}, E{up, 13}, E{up, 164}},
         true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        InitGame();
        Game->FullScreen = 0;
        Game->GraphicsCreate();
        auto screen = std::make_shared<EnterScreen>();
        screen->PreStart();
        Game->FixedRateLogic->Init();
        const int opens = services.display->opens;
        Game->BlockKeys = c.textField ? 1 : 0;
        // The whole sequence is queued before a single tick, as when the keys come and go faster
        // than the logic runs.
        for (const E& e : c.events) Push(e.first, e.second);
        Tick();
        // A text field done with its keys does not find the chord waiting.
        Game->BlockKeys = 0;
        // Further ticks would bring out a toggle, a hit or a character that was only put off and
        // not used up.
        for (int i = 0; i < 3; ++i) Tick();
        EXPECT_EQ(services.display->opens - opens, c.toggles);
        // The game starts in a window, so the number of toggles, 0 or 1, is also the expected
        // value of FullScreen.
        EXPECT_EQ(Game->FullScreen, c.toggles);
        EXPECT_EQ(screen->enters, c.enters);
        EXPECT_EQ(screen->typed, c.enters) << "Enter's character goes with its hit";
    }
}

TEST_F(GlobalKeysTest, FrameworkAndDebugKeysAreOffInThisGame) {
    struct Case {
        const char* name;
        std::vector<int> held;
        int key;
    };
    const Case cases[] = {
        {"F", {}, 70}, {"M", {}, 77}, {"S", {}, 83}, {"minus", {}, 189}, {"equals", {}, 187},
        {"F12", {}, 123}, {"Control+X", {162}, 88}, {"V", {}, 86}, {"G", {}, 71}, {"D", {}, 68},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        RunningGame();
        // Two separate switches: this one covers the framework's hot keys and the next the debug
        // key. Both are on, so none of the keys in the table may change anything.
        Game->IgnoreFrameworkKeys = 1;
        Game->IgnoreDebugKey = 1;
        const int opens = services.display->opens;
        for (int key : c.held) Push(platform::EVENT_KEYDOWN, key);
        Push(platform::EVENT_KEYDOWN, c.key);
        Tick();
        EXPECT_EQ(Game->InstantExit, 0);
        EXPECT_EQ(Game->Debug, 0);
        EXPECT_EQ(Game->VSync, 1);
        EXPECT_EQ(Game->Sound, 1);
        EXPECT_EQ(services.display->opens, opens);
        EXPECT_EQ(recorder->Calls(), "");
        EXPECT_EQ(Keys[c.key], 1);  // still there for the screen
    }
}

TEST_F(GlobalKeysTest, FrameworkKeysWhenSwitchedOn) {
    struct Case {
        const char* name;
        std::vector<int> held;
        int key;
        // Debug is set to this before the key is pressed. The two T cases differ only in it: the
        // same key does nothing at 0 and starts fast mode at 1.
        int debug;
        std::function<void()> expect;
    };
    const Case cases[] = {
        {"F toggles full screen", {}, 70, 0, [] { EXPECT_EQ(Game->FullScreen, 1); }},
        {"Control+X ends at once", {163}, 88, 0, [] { EXPECT_EQ(Game->InstantExit, 1); }},
        {"V toggles vertical sync", {}, 86, 0, [] {
             EXPECT_EQ(Game->VSync, 0);
             // Changing the setting is not enough: ccFlipSync is kept apart from VSync and has to
             // follow it.
             EXPECT_EQ(ccFlipSync, 0);
         }},
        {"T needs the debug overlay", {}, 84, 0, [] { EXPECT_EQ(Game->Fast, 0); }},
        {"T with the overlay: fast mode", {}, 84, 1, [] {
             EXPECT_EQ(Game->Fast, 1);
             // Fast mode must also stop the flip from waiting for the display, or the display's
             // rate would hold the loop back.
             EXPECT_EQ(ccFlipSync, 0);
         }},
        {"L with the overlay: slow motion", {}, 76, 1, [] {
             EXPECT_EQ(Game->SlowMotion, 1);
             EXPECT_FLOAT_EQ(Game->CurrentSpeed, 0.25f);
             // A quarter of the usual 200 ticks a second: 200 x 0.25 = 50.
             EXPECT_FLOAT_EQ(Game->FixedRateLogic->Framerate, 50.0f);
         }},
        {"I with the overlay steps the flip sync", {}, 73, 1, [] { EXPECT_EQ(ccFlipSync, -1); }},
        {"N with the overlay: no timing", {}, 78, 1, [] { EXPECT_EQ(Game->NoTiming, 1); }},
        {"D shows the overlay", {}, 68, 0, [] {
             EXPECT_EQ(Game->Debug, 1);
             EXPECT_EQ(Game->DebugShowFPSOnly, 0);
         }},
        {"Shift+D shows the short overlay", {160}, 68, 0, [] {
             EXPECT_EQ(Game->Debug, 1);
             EXPECT_EQ(Game->DebugShowFPSOnly, 1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        RunningGame();
        Game->IgnoreFrameworkKeys = 0;
        Game->IgnoreDebugKey = 0;
        Game->Debug = c.debug;
        for (int key : c.held) Push(platform::EVENT_KEYDOWN, key);
        Push(platform::EVENT_KEYDOWN, c.key);
        // Called directly so that exactly one logic tick runs, even though several of these keys
        // change the speed or the timing of the loop.
        Game->LogicWrapper();
        c.expect();
    }
}

}  // namespace
