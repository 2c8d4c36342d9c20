// The application object's construction, which makes the objects it owns
// of every layer, and the framework's initialisation that start-up runs
// first; with them the step of the framework's own loading screen.
#include "core/TGame.h"

#include "core/DataFolders.h"
#include "core/DrawingLayer.h"
#include "core/ErrorReport.h"
#include "core/Globals.h"
#include "core/OwnFiles.h"
#include "core/TDebugVar.h"
#include "core/TExitScreen.h"
#include "core/TFPSCounter.h"
#include "core/TFixedRateLogic.h"
#include "core/TFramePacer.h"
#include "core/TGameFade.h"
#include "core/TMousePointer.h"
#include "platform/Audio.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "resources/THighScoreList.h"
#include "resources/TIniFile.h"
#include "widgets/ErrorBox.h"
#include "widgets/TLoadingScreen.h"

TGame::TGame() {
    // Fields not set above take their defaults from their declarations; the
    // owned objects come in this order.
    VersionNumber = VERSION_NO;
    Ini = std::make_shared<TIniFile>();
    FixedRateLogic = std::make_shared<TFixedRateLogic>();
    FramePacer = std::make_shared<TFramePacer>();
    LogicTime = std::make_shared<TDebugVar>();
    DrawTime = std::make_shared<TDebugVar>();
    CodeTime = std::make_shared<TDebugVar>();
    FPS = std::make_shared<TFPSCounter>();
    LoadingScreen = std::make_shared<TLoadingScreen>();
    ExitScreen = std::make_shared<TExitScreen>();
    GameFade = std::make_shared<TGameFade>();
    Mouse = std::make_shared<TMousePointer>();
    HighScores = std::make_shared<THighScoreList>();
    PausedMusicState = Music;
    PausedSpeechState = Speech;
    // From here on a fatal report on the open display shows in the game's
    // own box.
    ccSetErrorBoxHook(ccDialogOK);
}

TGame::~TGame() = default;

int TGame::Init(int soundDriverChoice, int unused) {
    (void)unused;
    DebugInt = 1;
    platform::SeedRnd(platform::GetClock().Millisecs());
    FixedRateLogic->Label = u"Ticks   ";
    LogicTime->Label = u"Logic   ";
    DrawTime->Label = u"Draw    ";
    CodeTime->Label = u"Code    ";
    FPS->Label = u"FPS     ";

    if (UseCorrectPath == 1) {
        DebugInt = 1001;
        // Without a home folder the data folder would land at the root of
        // the file system; refuse instead of using or making it there.
        if (ccGetMacProfileUserDataFolder().empty()) {
            DebugInt = 1002;
            ccRunTimeError(u"Cannot create shared data folder " + SubPath, 1);
        }
        if (ccFolderListable(SubPath) == 0) {
            DebugInt = 1002;
            if (!platform::CreateDir(platform::ToUtf8(SubPath), true))
                ccRunTimeError(u"Cannot create shared data folder " + SubPath, 1);
            ccShareFileOSX(SubPath);
        }
    }

    DebugInt = 3;
    Ini->FileName = IniFileName();
    DebugInt = 4;
    IniFill();
    DebugInt = 5;
    const String iniPath = Ini->FileName + iniExtension;
    const String defaults = DataPrefix + u"data/default.ini";
    if (platform::FileType(platform::ToUtf8(iniPath)) != platform::FILETYPE_FILE &&
        platform::FileType(platform::ToUtf8(defaults)) == platform::FILETYPE_FILE) {
        DebugInt = 5001;
        platform::CopyFile(platform::ToUtf8(defaults), platform::ToUtf8(iniPath));
        ccShareFileOSX(iniPath);
    }
    DebugInt = 5002;
    Ini->Load();
    DebugInt = 6;
    IniExtract();

    DebugInt = 6001;
    if (ccFolderListable(ProfilePath) == 0) {
        DebugInt = 6002;
        if (!platform::CreateDir(platform::ToUtf8(ProfilePath), false))
            ccRunTimeError(u"Cannot create shared profiles folder " + ProfilePath, 1);
        ccShareFileOSX(ProfilePath);
    }

    DebugInt = 7;
    SetFlipSync();

    DebugInt = 8;
    // The audio device is made for the voices the game plays at once: in
    // mono the effect channels, speech, the Escape click, the list boxes'
    // clicks and the odd sound on a channel of its own; in stereo the
    // music, the splash's sound and a music stream.
    platform::SetAudioVoices(SOUND_EFFECT_CHANNELS + 16, 4);
    DebugInt = 8001;
    String first;
    if (soundDriverChoice <= 0)
        first = SoundDriver == u"None" ? String(u"Kettlemix") : SoundDriver;
    else if (soundDriverChoice == 1)
        first = u"Kettlemix";
    else if (soundDriverChoice == 2)
        first = u"DirectSound";
    else if (soundDriverChoice == 3)
        first = u"OpenAL Generic Software";
    if (!first.empty()) ChangeSoundDriver(first, 0);

    DebugInt = 8002;
    SoundDriver = u"OpenAL";
    ChangeSoundDriver(SoundDriver, 0);

    DebugInt = 8004;
    FixedRateLogic->Create();

    DebugInt = 2;
    MusicChannel = platform::ActiveAudio().AllocChannel();
    SpeechChannel = platform::ActiveAudio().AllocChannel();
    EscapeChannel = platform::ActiveAudio().AllocChannel();

    DebugInt = 9;
    return 0;
}

int TGame::MoveBar() {
    LoadingScreen->Progress();
    LoadingScreen->Draw();
    ccFlipUnpaced();
    return 0;
}
