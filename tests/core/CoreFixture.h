#pragma once
// A headless application object for the core's tests: the manual clock,
// the scripted event pump and the recording display, a scratch data home,
// silent audio, and alerts and browser openings that come back to the test.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/Globals.h"
#include "core/Input.h"
#include "core/QVMouse.h"
#include "core/TFixedRateLogic.h"
#include "core/TGame.h"
#include "core/TGameFade.h"
#include "core/TMousePointer.h"
#include "core/TScreen.h"
#include "platform/Audio.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "platform/System.h"
#include "resources/ConfigIni.h"
#include "resources/TIniFile.h"

namespace coretest {

inline std::vector<std::string>& Alerts() {
    static std::vector<std::string> alerts;
    return alerts;
}
inline std::vector<std::string>& OpenedUrls() {
    static std::vector<std::string> urls;
    return urls;
}
inline void RecordAlert(const String&, const String& text) { Alerts().push_back(platform::ToUtf8(text)); }
inline bool RecordUrl(const std::string& url) {
    OpenedUrls().push_back(url);
    return true;
}

inline std::string ReadText(const std::string& path) {
    auto bytes = platform::ReadWholeFile(path);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string("(missing)");
}

inline bool Exists(const std::string& path) { return platform::FileType(path) != platform::FILETYPE_NONE; }

// A screen that counts what the core does to it.
class ProbeScreen : public TScreen {
public:
    explicit ProbeScreen(const char16_t* screenName) { name = screenName; }
    int Load() override {
        ++loads;
        return 0;
    }
    int Start() override {
        ++starts;
        TScreen::Start();
        if (fadeIn) Game->GameFade->Init(FADE_SPEED, 0, nullptr, 0, 0, nullptr);
        return 0;
    }
    int Kill() override {
        ++kills;
        return TScreen::Kill();
    }
    int Logic() override {
        deltas.push_back(Delta);
        return 0;
    }
    int PostFadeIn() override {
        ++fadeInsEnded;
        return 0;
    }
    int PostFadeOut() override {
        ++fadeOutsEnded;
        return 0;
    }
    // Leaves the way a screen does: destination, then a fade-out.
    void Leave(const std::shared_ptr<TScreen>& destination) {
        Game->DestinationTScreen = destination;
        Game->GameFade->Init(FADE_SPEED, 1, nullptr, 1, 0, nullptr);
    }
    bool fadeIn = true;
    int loads = 0, starts = 0, kills = 0, fadeInsEnded = 0, fadeOutsEnded = 0;
    std::vector<float> deltas;
};

class CoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "zm-core-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        setenv("XDG_DATA_HOME", (root + "/data").c_str(), 1);
        // No sound device: the audio layer keeps its silent driver, and no
        // mixing thread runs under the death tests' fork.
        setenv("ALSOFT_DRIVERS", "no-device", 1);
        services = platform::InstallHeadlessServices(1000);
        platform::InstallAudioDriver(std::make_unique<platform::SilentAudioDriver>());
        platform::SetAlertHook(RecordAlert);
        platform::SetOpenURLHook(RecordUrl);
        Alerts().clear();
        OpenedUrls().clear();
        Keys.fill(0);
        KeyStates.fill(0);
        charGet = charPut = 0;
        ccPolledInputState = 0;
        ccGraphicalErrors = 1;
        DebugInt = 0;
        Delta = 1.0f;
        StartTime = 1000;
        ccFlipSync = 1;
        Game = std::make_shared<TQuorvanelGame>();
        zmouse = std::make_shared<QVMouse>();
        ConfigIni = std::make_shared<TIniFile>();
        FirstRun = 1;
    }

    void TearDown() override {
        Game.reset();
        platform::SetAlertHook(nullptr);
        platform::SetOpenURLHook(nullptr);
        std::filesystem::remove_all(root);
    }

    std::string DataFolder() const { return root + "/data/Quorvanel Games/Zellomar/"; }
    std::string Resources() const { return root + "/res/"; }

    // The folders and framework settings as start-up makes them, with the
    // read-only data in the scratch folder.
    void InitGame() {
        Game->DataPrefix = platform::FromUtf8(Resources());
        Game->SetSubPathWrapper(u"Quorvanel Games/Zellomar", 0);
        Game->Init(0, 0);
        Game->FixedRateLogic->JitterCorrection = 0;
        Game->FadeMouse = 1;
    }

    // Game ready for the frame loop with the display open and a first
    // screen current (started without a fade).
    std::shared_ptr<ProbeScreen> RunningGame() {
        InitGame();
        Game->FullScreen = 0;
        Game->GraphicsCreate();
        auto screen = std::make_shared<ProbeScreen>(u"first");
        screen->fadeIn = false;
        screen->PreStart();
        Game->FixedRateLogic->Init();
        return screen;
    }

    // One frame measured at the given milliseconds.
    int Frame(int ms) {
        services.clock->Advance(ms);
        int result = Game->MainLogicLoop();
        if (result != -1) Game->ScreenDraw();
        return result;
    }

    // Frames of 5 ms (one tick each) until the loop asks to leave; the
    // number of frames run, or -1 when it never did.
    int FramesUntilExit(int limit) {
        for (int i = 1; i <= limit; ++i)
            if (Frame(5) == -1) return i;
        return -1;
    }

    void WriteFile(const std::string& path, const std::string& bytes) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        ASSERT_TRUE(platform::WriteFileAtomic(path, bytes)) << path;
    }

    std::string root;
    platform::HeadlessServices services{};
};

}  // namespace coretest
