#include "app/Startup.h"

#include <cstdio>
#include <string>

#include "app/LoadingLists.h"
#include "app/Screens.h"
#include "audio/Globals.h"
#include "audio/Sonvane.h"
#include "audio/TChannelArray.h"
#include "audio/TSoundBank.h"
#include "core/ErrorReport.h"
#include "core/Globals.h"
#include "core/Input.h"
#include "core/NativeQueries.h"
#include "core/OwnFiles.h"
#include "core/QVMouse.h"
#include "core/TFixedRateLogic.h"
#include "core/TGame.h"
#include "graphics/Globals.h"
#include "graphics/TBitmapFont.h"
#include "graphics/TImageBank.h"
#include "platform/Exceptions.h"
#include "platform/Files.h"
#include "platform/Image.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "platform/System.h"
#include "resources/ConfigIni.h"
#include "resources/Globals.h"
#include "resources/PlayerNames.h"
#include "resources/StringHelpers.h"
#include "resources/TDateTime.h"
#include "resources/TGameText.h"
#include "resources/TIniFile.h"
#include "resources/TPakFileManager.h"
#include "resources/TVeviduHighScoreList.h"
#include "screens/MakerSplash.h"
#include "table/Globals.h"
#include "table/TState.h"

namespace {

// A file:// address for a page of the read-only data, with every byte
// outside the plain path characters escaped.
String FileUrl(const String& relative) {
    std::string path = platform::RealPath(platform::ToUtf8(Game ? Game->DataPrefix + relative : relative));
    if (path.empty()) path = platform::ToUtf8(Game ? Game->DataPrefix + relative : relative);
    static const char* const hex = "0123456789ABCDEF";
    std::string url = "file://";
    for (unsigned char c : path) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '/' || c == '-' || c == '_' || c == '.' || c == '~';
        if (plain) {
            url += static_cast<char>(c);
        } else {
            url += '%';
            url += hex[c >> 4];
            url += hex[c & 15];
        }
    }
    return platform::FromUtf8(url);
}

bool DisplayExists() { return static_cast<bool>(platform::Get().display); }

}  // namespace

String vqInstallationUrl() { return FileUrl(u"data/web/getting-started.html"); }
String vqHomePageUrl() { return FileUrl(u"data/web/home.html"); }

int PrepareProgram() {
    // The music-streaming module starts first, on the platform's layers:
    // its loaders and its 120 Hz timer. Nothing of the game streams, so its
    // ticks only pass through the event drain.
    SonvaneAudioStreamInit();
    SonvaneOggInit();
    TDateTime::FillNameTables();
    Keys.fill(0);
    KeyStates.fill(0);
    charQueue.fill(0);
    ScreenWidth2 = 400;
    ScreenHeight2 = 300;
    FRAMEWORK_PAUSE_KEY = 80;
    if (DisplayExists()) platform::GetDisplay().SetTitle(GAMENAME);
    ConfigIni = std::make_shared<TIniFile>();
    zmouse = std::make_shared<QVMouse>();
    CreateScreens();
    ScreenWidth = 800;
    ScreenHeight = 600;
    ccCreateMutex(GAMENAME);
    platform::SeedRnd(platform::GetClock().Millisecs());
    return 0;
}

int GameInits() {
    platform::SetMaskColor(250, 95, 225);
    Game = std::make_shared<TQuorvanelGame>();
    Game->FullScreen = 1;
    Game->MusicSetVolume(50, 0);
    Game->SoundSetVolume(50, 0);
    Game->DataInAppBundle = 1;
    Game->SetSubPathWrapper(u"Quorvanel Games/" + GAMENAME, 0);
    // A run that was killed in the middle of a save leaves its temporary
    // file beside the file it was writing, which itself stayed whole. Only
    // the temporaries of the game's own files go: the folder is the
    // player's too.
    ccRemoveLeftoverTemporaries([](const String& stem) { return vqIsPlayerName(stem) == 1; });
    Game->CheckGoodExit();
    Game->Init(0, 0);
    Game->ChannelsCreate(SOUND_EFFECT_CHANNELS);
    if (Game->Channels) Game->Channels->MaxVol = 16.0f;
    Game->SetEscapeSound(u"buttonclick");
    Game->IgnoreDebugKey = 1;
    Game->IgnoreFrameworkKeys = 1;
    StartTime = platform::GetClock().Millisecs();
    Game->FadeMouse = 1;
    Game->FixedRateLogic->JitterCorrection = 0;
    Game->MusicFadeIn = 0.0f;
    Game->PauseOnLossOfFullScreenFocus = 1;

    GameText = TGameText::Create(u"gametext.txt");
    ccGraphicalErrors = 0;
    ResourcesPath = Game->DataPrefix + u"data/resources/";
    if (platform::FileType(platform::ToUtf8(ResourcesPath + u"data.pak")) != platform::FILETYPE_FILE) {
        ccRunTimeError(GameText->FindString(u"Data Pak Error"), 0);
        Shutdown(1);
    }
    pakManager = TPakFileManager::Create(ResourcesPath, u".pak");
    FontCalibri16 = pakManager->GetImageFont(u"calibri.ttf", 16, 4);
    FontCalibri18 = pakManager->GetImageFont(u"calibri.ttf", 18, 4);
    FontCalibri20 = pakManager->GetImageFont(u"calibri.ttf", 20, 4);
    FontCalibri25 = pakManager->GetImageFont(u"calibri.ttf", 25, 4);
    FontCalibri34 = pakManager->GetImageFont(u"calibri.ttf", 34, 4);
    BitMapFont16 = TBitmapFont::Create(ResourcesPath + u"font16", -1, 1, 0, u".png");
    BitMapFont20 = TBitmapFont::Create(ResourcesPath + u"font20", -1, 1, 0, u".png");
    BitMapFont25 = TBitmapFont::Create(ResourcesPath + u"font25", -1, 1, 0, u".png");
    BitMapFont45 = TBitmapFont::Create(ResourcesPath + u"font45", -1, 1, 0, u".png");
    images->SetPath(Game->ImagePath);
    sounds->SetPath(Game->SoundPath);

    ConfigIni->FileName = Game->SubPath + configFileStem;
    ConfigIniFill();
    ConfigIni->Load();
    ConfigIniExtract();

    Game->GraphicsCreate();
    HighscoreListNormal->Create(highScoreNormalList, 10);
    HighscoreListNormal->Load();
    HighscoreListBrenno->Create(highScoreBrennoList, 10);
    HighscoreListBrenno->Load();
    platform::GetDisplay().ShowPointer(false);

    Game->PortalSplash = 0;
    platform::AutoMidHandle(false);
    if (Game->Fade == 1) QuorvanelSplash(Game->Sound, 0);
    platform::AutoMidHandle(true);
    EndOnCloseRequest();

    LoadData();
    ccFlushAll();
    states.ClearAll();
    return 0;
}

[[noreturn]] void RunProgram() {
    try {
        GameInits();
        // The time start-up took must not come back as catch-up ticks.
        Game->FixedRateLogic->Init();
        Game->NoTimingTicks = 3;
        for (;;) {
            if (Game->MainLogicLoop() == -1) Shutdown(0);
            Game->ScreenDraw();
        }
    } catch (...) {
        HandleGeneralError(std::current_exception());
    }
    Shutdown(1);
}

int HandleGeneralError(const std::exception_ptr& error) {
    if (DisplayExists()) {
        platform::GetDisplay().Close();
        platform::GetDisplay().ShowPointer(true);
    }
    String message;
    try {
        std::rethrow_exception(error);
    } catch (const TRuntimeException& e) {
        message = DebugInt != 0 ? u"(" + platform::FromInt(DebugInt) + u") " + e.Message() : e.Message();
    } catch (const TException& e) {
        message = e.Message();
    } catch (const std::exception& e) {
        // The run-time library's own failures belong to the run-time family.
        const String text = platform::FromUtf8(e.what());
        message = DebugInt != 0 ? u"(" + platform::FromInt(DebugInt) + u") " + text : text;
    } catch (...) {
        message = u"Unknown error";
    }
    platform::Alert(GAMENAME, message);
    ccErrorLog(message);
    return 0;
}

[[noreturn]] void Shutdown(int status) {
    TGame::MakeGoodExit();
    if (Game) Game->Kill();
    if (DisplayExists()) platform::GetDisplay().ShowPointer(true);
    // Before config.ini was read its name is still empty and FirstRun still
    // holds its start value: neither the page nor a nameless file then.
    if (ConfigIni && !ConfigIni->FileName.empty()) {
        // A run that ended in a fatal error was no first run: the welcome
        // page and the FirstRun flag wait for a start that works.
        if (status == 0) {
            vqOpenInstallationUrl(FirstRun);
            FirstRun = 0;
        }
        try {
            ConfigIniUpdate();
        } catch (...) {
            HandleGeneralError(std::current_exception());
            status = 1;
        }
    }
    std::fflush(stdout);
    ccEndProcess(status);
}

void EndOnCloseRequest() {
    if (!Game) return;
    // Nothing else looks at the events between the loading's steps.
    platform::Events().PumpOnce();
    if (Game->CloseRequested() != 0) Shutdown(0);
}

int vqOpenInstallationUrl(int flag) {
    if (flag == 0) return 0;
    if (Game && Game->FullScreen == 1 && DisplayExists()) platform::GetDisplay().Close();
    platform::OpenURL(platform::ToUtf8(vqInstallationUrl()));
    return 0;
}

int vqOpenURL(const String& address) {
    const bool full = Game && Game->FullScreen == 1;
    if (full && DisplayExists()) platform::GetDisplay().Close();
    platform::OpenURL(platform::ToUtf8(address));
    if (full) Shutdown(0);
    return 0;
}

int vqOpenQuorvanelWebsite() { return vqOpenURL(vqHomePageUrl()); }
