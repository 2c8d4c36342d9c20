#pragma once
// The application object: one instance (of TQuorvanelGame) in the global
// Game, holding the settings file, folders, display state, audio state and
// channels, the screens, the screen fade, the pointer and the tick clock.
// The core defines what it can with its own folder; the sides that use a
// higher folder are defined there, each beside the types it uses: making
// the owned objects and the initialisation (app/TGameInit.cpp), the settings
// file and the profiles (resources), sound and music (audio), the paused
// overlay, the screenshot and the debug panel (graphics).
#include <memory>

#include "platform/String.h"

namespace platform {
class Channel;
class Sound;
class ImageFont;
}  // namespace platform

class TIniFile;
class TSprite;
class TGameImage;
class TGameSound;
class TChannelArray;
class TGameChannel;
class TMousePointer;
class TGameFade;
class TScreen;
class TFixedRateLogic;
class TFramePacer;
class TDebugVar;
class TFPSCounter;
class TLoadingScreen;
class TExitScreen;
class THighScoreList;
class TProfile;

// A hook: a function taking nothing and returning an int; null when unset.
using TGameHook = int (*)();

class TGame {
public:
    TGame();
    virtual ~TGame();

    // --- Settings file, display and speed ---
    std::shared_ptr<TIniFile> Ini;
    String VersionNumber;
    int FullScreen = 1;
    int ForceWindowedMode = 0;
    int Hertz = 60;
    int Depth = 0;
    int DesktopRefreshRate = 0;
    int GameRefreshRate = 0;
    int Fast = 0;
    int LastFlipSync = 0;
    int SlowMotion = 0;
    float SlowMotionSpeed = 0.25f;
    float CurrentSpeed = 1.0f;
    int WindowHandle = 0;
    int WindowX = 0, WindowY = 0;
    int ClientX = 0, ClientY = 0;
    float ScrollX = 0.0f, ScrollY = 0.0f;

    // --- Screens ---
    std::shared_ptr<TScreen> CurrentTScreen;
    std::shared_ptr<TScreen> DestinationTScreen;
    std::shared_ptr<TScreen> LastTScreen;

    // --- Display and run flags ---
    int LagFix = 0;
    int VSync = 1;
    int FadeOnExit = 1;
    int NoTiming = 0;
    int NoTimingTicks = 1;
    int Driver = 0;
    String DirectXVersion;
    int FadeMouse = 0;
    int DesktopWidth = 0, DesktopHeight = 0;
    int FullScreenProcess = 0, FullScreenThread = 0;
    int WindowedProcess = 0, WindowedThread = 0;

    // --- Folders ---
    int DataInAppBundle = 0;
    int UseCorrectPath = 1;
    String SubPath = u"PellucorGames/My Game/";
    String DataPrefix;
    String ImagePath, SoundPath, MusicPath, SpeechPath, MenuPath, ProfilePath, TextPath, LevelsPath;

    // --- Audio state ---
    int Sound = 1, Music = 1, Speech = 1;
    int SoundVolume = 100;
    int MusicVolume = 100;
    int CustomMusicVolume = 0;
    int SpeechVolume = 100;
    std::shared_ptr<platform::Sound> MusicSample;
    std::shared_ptr<platform::Channel> MusicChannel;
    String MusicFileName = u"none";
    String MusicName = u"none";
    int MusicLooped = 1;
    int MusicRestart = 1;
    int MusicStopped = 0;
    float MusicFadeIn = 50.0f;
    float MusicFadeInCounter = 0.0f, MusicFadeInDelay = 0.0f;
    float MusicFadeOut = 1000.0f;
    float MusicFadeOutCounter = 0.0f;
    float PauseFadeLength = 100.0f;
    float PauseFadeCounter = 0.0f;
    int PauseFadeDirection = 0;
    std::shared_ptr<platform::Channel> SpecialChannel;
    int FadeMusic = 1;
    std::shared_ptr<TGameSound> EscapeSound;
    std::shared_ptr<platform::Channel> EscapeChannel;
    String SoundDriver = u"Kettlemix";
    std::shared_ptr<TChannelArray> Channels;
    std::shared_ptr<platform::Channel> SpeechChannel;
    int SpeechStopped = 0;

    // --- Pause sprite, run and settings flags ---
    std::shared_ptr<TSprite> SpritePaused;
    int FirstTime = 1;
    int InstantExit = 0;
    int Fade = 1;
    int NoFade = 0;
    int NoDraw = 0;
    int Particles = 80;
    int PortalSplash = 0, PortalSplash2 = 0, IntroShow = 0;

    // --- Pause, focus and keys ---
    int Paused = 0;
    int DimWhenPaused = 1;
    int PauseOnLossOfFocus = 0;
    int PauseOnLossOfFullScreenFocus = 0;
    int PausedMusicState = 1, PausedSpeechState = 1;
    int Suspended = 0;
    int BlockKeys = 0;
    int MaxLevels = 10;
    int TerminatedEvent = 0;
    TGameHook TerminatedUserFunction = nullptr;
    int SuspendedEvent = 0;
    int IgnoreEscapeKey = 0;
    int IgnoreFrameworkKeys = 0;
    int IgnorePauseKey = 0;
    int IgnoreDebugKey = 0;
    String OSVersion = u"Mac OSX";
    TGameHook PausedUserFunction = nullptr;
    TGameHook UserSuspendFunction = nullptr;
    TGameHook UserResumeFunction = nullptr;

    // --- Clock, debug overlay and placement aid ---
    std::shared_ptr<TFixedRateLogic> FixedRateLogic;
    // Paces the frames when the buffer swap does not wait for the display.
    std::shared_ptr<TFramePacer> FramePacer;
    int Debug = 0;
    std::shared_ptr<platform::ImageFont> DebugImageFont;
    int DebugImageFontGap = 12;
    int DebugShadow = 1;
    int DebugShowFPSOnly = 0;
    float DebugPanel = 0.4f;
    int Debug1 = 0, Debug2 = 0;
    float Debug3 = 0.0f, Debug4 = 0.0f;
    int DebugDisplayX = 0, DebugDisplayY = 0;
    std::shared_ptr<TDebugVar> LogicTime, DrawTime, CodeTime;
    std::shared_ptr<TFPSCounter> FPS;
    int GraphicPlacement = 0;
    int gpX = 0, gpY = 0;

    // --- Owned objects and the player ---
    std::shared_ptr<TLoadingScreen> LoadingScreen;
    std::shared_ptr<TExitScreen> ExitScreen;
    std::shared_ptr<TGameFade> GameFade;
    std::shared_ptr<TMousePointer> Mouse;
    std::shared_ptr<THighScoreList> HighScores;
    std::shared_ptr<TProfile> CurrentProfile;
    String ProfileName;
    int Region = 0, SubRegion = 0;

    // --- Operations, in slot order ---
    virtual int Init(int soundDriverChoice, int unused);
    virtual int IniFill();
    virtual int IniExtract();
    virtual int IniUpdate(int mark);
    // Works on Game; bound to no object.
    static int MakeGoodExit();
    virtual int CheckGoodExit();

    // Display and window.
    virtual int GraphicsCreate();
    virtual int GetActiveWindowSafe();
    virtual int SetPriority();
    virtual int ToggleFullScreen();
    virtual int ToggleVSync();
    virtual int SetDriver(int driver);
    virtual int DebugReset();
    virtual int DebugPrint();
    virtual int SetGP(int x, int y);
    virtual int CheckWindow();
    virtual int SetWindowCoords();
    virtual int SetClientCoords();
    virtual int GameTerminated();
    // 1 when the game has been asked to end and has not yet: a close
    // request waits in the events as last pumped or in TerminatedEvent, or
    // the exit screen is the destination. Blocking work, which keeps the
    // logic ticks from taking a request, looks here; it pumps the events
    // itself, or reads polled input, which does.
    virtual int CloseRequested();
    virtual int SpritePausedCreate(const std::shared_ptr<TGameImage>& image);
    virtual int ShowPaused();

    // Folders.
    virtual int SetDefaultPaths();
    virtual int SetSubPath(const String& path, int perUser);
    virtual int SetSubPathWrapper(const String& path, int perUser);
    virtual int ApplySubPath();
    virtual int SetImagePath(const String& path);
    virtual int SetSoundPath(const String& path);
    virtual int SetMusicPath(const String& path);
    virtual int SetSpeechPath(const String& path);
    virtual int SetMenuPath(const String& path);
    virtual int SetProfilePath(const String& path);
    virtual int SetTextPath(const String& path);
    virtual int SetLevelsPath(const String& path);

    // Global keys, pause, speed.
    virtual int ReadKeys();
    virtual int TogglePause();
    virtual int FastOn();
    virtual int FastOff();
    virtual int SlowMotionOn();
    virtual int SlowMotionOff();
    virtual int SetFlipSync();
    virtual int Pause();
    virtual int UnPause();

    // Audio.
    virtual int MusicLoad(const String& fileName, int loop);
    virtual int MusicSet(const std::shared_ptr<platform::Sound>& sound, const String& name, int loop);
    virtual int MusicStop();
    virtual int MusicPlay(int fadeIn, int customVolume, int silent);
    virtual int MusicNone();
    virtual int GetMusicVolume();
    virtual float MusicFadeInCalc();
    virtual float MusicFadeOutCalc();
    virtual int MusicFadeInApply();
    virtual int MusicFadeOutApply();
    virtual int MusicFadeInManage();
    virtual int MusicFadeOutManage();
    virtual int MusicFadeOutSet(int milliseconds);
    virtual int MusicSetVolume(int volume, int save);
    virtual int MusicChangeVolume(int change);
    virtual int ToggleMusic();
    virtual int MusicOff();
    virtual int MusicOn();
    virtual float PauseFadeCalc();
    virtual int PauseFadeApply();
    virtual int PauseFadeManage();
    virtual int ChannelsCreate(int count);
    virtual int ChannelsKill();
    virtual int ChangeSoundDriver(const String& name, int save);
    virtual int SoundPlay(const std::shared_ptr<platform::Sound>& sound);
    virtual int SoundPlaySameChannel(std::shared_ptr<platform::Channel>& channel,
                                     const std::shared_ptr<platform::Sound>& sound);
    virtual int SoundPlayReturnChannel(std::shared_ptr<platform::Channel>& channel,
                                       const std::shared_ptr<platform::Sound>& sound, float rate);
    virtual int GameSoundPlay(std::shared_ptr<platform::Channel>& channel,
                              const std::shared_ptr<TGameSound>& sound, float pan);
    virtual int SoundSetVolume(int volume, int save);
    virtual int SoundChangeVolume(int change);
    virtual int ToggleSound();
    virtual int SoundOff();
    virtual int SoundOn();
    virtual int SpeechStop();
    virtual int SpeechPlay(const std::shared_ptr<TGameSound>& sound, int interrupt);
    virtual int SpeechSetVolume(int volume, int save);
    virtual int SpeechChangeVolume(int change);
    virtual int SpeechOff();
    virtual int SpeechOn();
    virtual int StopChannels();
    virtual int SetEscapeSound(const String& name);
    virtual int EscapeSoundPlay();

    // Frame loop.
    virtual int MoveBar();
    virtual int Fading();
    virtual int FadeOff();
    virtual int MainLogicLoop();
    virtual int LogicWrapper();
    virtual int DoPeekEvent();
    virtual int ScreenDraw();
    virtual int PostDraw();
    // After a flip: where it did not wait for the display (or showed
    // nothing, the frame being the one on screen), waits until the next
    // frame's time at the display's refresh rate. Every loop that draws
    // goes through here, the frame loop, the splash, the loading and the
    // waits for a key alike.
    int PaceFrame();
    virtual int ScreenChange();
    virtual int ParticlesSet(int value, int save);
    virtual int ParticlesChange(int change);
    virtual float CalcAnimLength(int milliseconds);
    virtual float CalcAnimLengthFromFloat(float milliseconds);
    virtual int CalcMilliSecsFromFrames(int ticks);
    virtual int Kill();
    virtual int TakeScreenshot();
    virtual int RestoreMouseCoords();

    // Profiles (defined with the profile type).
    // Saves the current profile while the table screen is current, so that
    // the game in progress is kept when the program ends.
    int SaveProfileInGame();
    int DeleteAllProfiles();
    int ProfileFolderInUse();

    // The framework settings file's path without ".ini" (what Init names it).
    String IniFileName() const;
};

class TQuorvanelGame : public TGame {
public:
    int LogicWrapper() override;
    virtual int CheckCommandQForMac();
    virtual int MusicStreamLoad(const String& fileName, int loop);
    virtual int MusicStreamPlay();
    virtual int MusicStreamStop();
    virtual int SoundStop();
};
