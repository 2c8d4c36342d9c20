/*
 * Defines the state that the input, error, drawing and screen code share, with its start values.
 * The shared pointers begin null and stay so until start-up fills them, so code that may run
 * earlier tests them first, as ccFlip does with Game.
 */
#include "core/Globals.h"

#include "core/QVMouse.h"
#include "core/TGame.h"
#include "core/TScreen.h"
#include "platform/ImageFont.h"

std::shared_ptr<TGame> Game;
float Delta = 1.0f;

int ScreenWidth = 800;
int ScreenHeight = 600;
// Plain numbers, not worked out from the two above: 800 / 2 = 400 and 600 / 2 = 300 have to be
// kept in step by hand.
int ScreenWidth2 = 400;
int ScreenHeight2 = 300;

int StartTime = 0;
int DebugInt = 0;

const String GAMENAME = u"Zellomar";
const String VERSION_NO = u"0.1";

int ccFlipSync = 1;
String ResourcesPath;

int FRAMEWORK_PAUSE_KEY = 80;
int FRAMEWORK_VOLUME_DOWN_KEY = 189;
int FRAMEWORK_VOLUME_UP_KEY = 187;
int FRAMEWORK_EXIT_KEY = 88;
int FRAMEWORK_FULLSCREEN_KEY = 70;
int FRAMEWORK_BOSS_KEY = 66;
int FRAMEWORK_MUSIC_KEY = 77;
int FRAMEWORK_SOUND_KEY = 83;
int FRAMEWORK_FAST_KEY = 84;
int FRAMEWORK_SLOW_KEY = 76;
int FRAMEWORK_SCREENSHOT_KEY = 123;
int FRAMEWORK_FLIPSYNC_KEY = 73;
int FRAMEWORK_NOTIMING_KEY = 78;
int FRAMEWORK_VSYNC_KEY = 86;
int FRAMEWORK_GRAPHICS_KEY = 71;
int FRAMEWORK_SOUNDDRIVER_KEY = 72;
int FRAMEWORK_DEBUG_KEY = 68;

std::array<int, 256> Keys{};
std::array<int, 256> KeyStates{};
std::array<int, 256> charQueue{};
// charGet runs on past 255 and GetChar masks it to a slot; the ring is empty once it has caught up
// with charPut.
int charGet = 0;
int charPut = 0;
int AltEnterHit = 0;
int ccPolledInputState = 0;
int MouseVisible = 0;

int ccGraphicalErrors = 1;
int ccWriteErrors = 1;
int ShowErrors = 1;
String ccErrorPath;

std::shared_ptr<QVMouse> zmouse;

std::shared_ptr<platform::ImageFont> FontCalibri16;
std::shared_ptr<platform::ImageFont> FontCalibri18;
std::shared_ptr<platform::ImageFont> FontCalibri20;
std::shared_ptr<platform::ImageFont> FontCalibri25;
std::shared_ptr<platform::ImageFont> FontCalibri34;

std::shared_ptr<TScreen> TitleScreen;
std::shared_ptr<TScreen> PlayScreen;
std::shared_ptr<TScreen> OptionsScreen;
std::shared_ptr<TScreen> OpponentScreen;
std::shared_ptr<TScreen> HighscoreScreen;
std::shared_ptr<TScreen> LoadScreen;
