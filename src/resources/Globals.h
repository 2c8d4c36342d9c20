#pragma once
// Globals of the resource services. They live from program start until the
// process ends.
#include <memory>

class TPakFileManager;
class TGameText;
class TVeviduHighScoreList;
class QVProfile;

// Every archive and loose file of the resources folder, by name.
extern std::shared_ptr<TPakFileManager> pakManager;
// The on-screen wording, read from gametext.txt at start-up.
extern std::shared_ptr<TGameText> GameText;
// The ten best results of the five-dice game ("yatzy") and of Brenno.
extern std::shared_ptr<TVeviduHighScoreList> HighscoreListNormal;
extern std::shared_ptr<TVeviduHighScoreList> HighscoreListBrenno;
// The profile of the person now playing; null until the first is chosen.
extern std::shared_ptr<QVProfile> currentProfile;

// The stopwatch: the millisecond-clock reading that counts as its zero, and
// the reading at which it was stopped (0 while it runs).
extern int TimeClock;
extern int TimeClockStopValue;
