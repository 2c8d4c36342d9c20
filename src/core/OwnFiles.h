#pragma once
// The files the game writes in the per-user data folder and in its profiles
// folder, by name. Every writer takes its file's name from here, and the
// start-up's cleanup of temporaries knows the game's own files by these same
// names, so that a file the game writes can never be missed by the cleanup
// nor a player's file of another name taken for one of them.
#include <functional>

#include "platform/String.h"

// In the data folder: the error log, the framework's running log, the
// marker of a clean exit, the marker of settings changed in the last run,
// and the two settings files, the framework's (named after the executable,
// TGame::IniFileName) and the game's own ("config"), each a stem + ".ini".
inline const String errorLogFileName = u"ErrorLog.txt";
inline const String logFileName = u"log.txt";
inline const String goodExitFileName = u"goodexit.dat";
inline const String iniChangedFileName = u"inichanged.dat";
inline const String configFileStem = u"config";
inline const String iniExtension = u".ini";

// In the profiles folder: a player's profile, player + ".dat"; the copies
// kept of a profile that gave no saved game (ccDamagedCopyName); and the
// two high-score lists, list + ".hsdat".
inline const String profileExtension = u".dat";
inline const String highScoreExtension = u".hsdat";
inline const String highScoreNormalList = u"yatzy";
inline const String highScoreBrennoList = u"brenno";

// The name of the number'th copy kept of a profile file: file + ".damaged"
// for the first, file + ".damaged-2", "-3" and so on after it.
String ccDamagedCopyName(const String& profileFileName, int number);
// The highest number a copy takes; past it no more copies are kept.
inline constexpr int maxDamagedCopies = 99;

// Removes from the data folder and the profiles folder the temporaries
// that a run killed in the middle of a save left beside the game's own
// files there (platform::RemoveLeftoverTemporaries), which it knows by the
// names above; isPlayerName tells which stems in the profiles folder are
// players. Every other file in the two folders is the player's and stays.
// The number removed.
int ccRemoveLeftoverTemporaries(const std::function<bool(const String&)>& isPlayerName);
