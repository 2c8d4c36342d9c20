#pragma once
// Globals of the application core. They live from program start until the
// process ends.
#include <array>
#include <memory>

#include "platform/String.h"

namespace platform {
class ImageFont;
}
class TGame;
class QVMouse;
class TScreen;

// The application object (a TQuorvanelGame once start-up has run).
extern std::shared_ptr<TGame> Game;
// Time step of the logic tick that runs now: 1.0 for a whole tick, the
// fraction for the last tick of a frame.
extern float Delta;

extern int ScreenWidth;    // 800
extern int ScreenHeight;   // 600
extern int ScreenWidth2;   // 400
extern int ScreenHeight2;  // 300

// Millisecond clock when start-up began; pause and suspension stop the
// logic tick only from 5000 ms after it.
extern int StartTime;
// The last numbered step of the framework initialisation, the display
// set-up and the settings-file save; shown in front of run-time errors.
extern int DebugInt;

extern const String GAMENAME;    // "Zellomar"
extern const String VERSION_NO;  // "0.1"

// Sync argument of every buffer flip: 1 wait for the vertical blank, 0 do
// not wait, -1 the platform's default.
extern int ccFlipSync;
// DataPrefix + "data/resources/".
extern String ResourcesPath;

// Default length of a screen fade in milliseconds.
constexpr int FADE_SPEED = 500;
// The pool of sound-effect channels made at start-up.
constexpr int SOUND_EFFECT_CHANNELS = 16;

// Framework key numbers.
extern int FRAMEWORK_PAUSE_KEY;
extern int FRAMEWORK_VOLUME_DOWN_KEY;
extern int FRAMEWORK_VOLUME_UP_KEY;
extern int FRAMEWORK_EXIT_KEY;
extern int FRAMEWORK_FULLSCREEN_KEY;
extern int FRAMEWORK_BOSS_KEY;
extern int FRAMEWORK_MUSIC_KEY;
extern int FRAMEWORK_SOUND_KEY;
extern int FRAMEWORK_FAST_KEY;
extern int FRAMEWORK_SLOW_KEY;
extern int FRAMEWORK_SCREENSHOT_KEY;
extern int FRAMEWORK_FLIPSYNC_KEY;
extern int FRAMEWORK_NOTIMING_KEY;
extern int FRAMEWORK_VSYNC_KEY;
extern int FRAMEWORK_GRAPHICS_KEY;
extern int FRAMEWORK_SOUNDDRIVER_KEY;
extern int FRAMEWORK_DEBUG_KEY;

// Keyboard tables: hit counters, held flags and the ring of typed
// characters with its read and write counts.
extern std::array<int, 256> Keys;
extern std::array<int, 256> KeyStates;
extern std::array<int, 256> charQueue;
extern int charGet;
extern int charPut;
// Enter went down while Alt was held, since the keys were last read or
// flushed: the full-screen chord, kept even when a hand quicker than a
// tick has let both keys go again before they are read.
extern int AltEnterHit;
// 1 while the platform's polled input is enabled.
extern int ccPolledInputState;
extern int MouseVisible;

// Error reporting switches and the folder of the error log.
extern int ccGraphicalErrors;
extern int ccWriteErrors;
extern int ShowErrors;
extern String ccErrorPath;

// The click tracker, updated once per logic tick.
extern std::shared_ptr<QVMouse> zmouse;

// Image fonts made from "calibri.ttf" at start-up.
extern std::shared_ptr<platform::ImageFont> FontCalibri16;
extern std::shared_ptr<platform::ImageFont> FontCalibri18;
extern std::shared_ptr<platform::ImageFont> FontCalibri20;
extern std::shared_ptr<platform::ImageFont> FontCalibri25;
extern std::shared_ptr<platform::ImageFont> FontCalibri34;

// The screen objects, made at start-up (CreateScreens) and kept until the
// process ends. The table's own screen is GameScreen of the table's
// globals.
extern std::shared_ptr<TScreen> TitleScreen;      // TTitleScreen
extern std::shared_ptr<TScreen> PlayScreen;       // TPlayScreen: the variant
extern std::shared_ptr<TScreen> OptionsScreen;    // TOptionsScreen
extern std::shared_ptr<TScreen> OpponentScreen;   // TOpponentScreen
extern std::shared_ptr<TScreen> HighscoreScreen;  // THighScoreScreen
extern std::shared_ptr<TScreen> LoadScreen;       // TLoadScreen
