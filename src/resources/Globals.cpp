/*
 * Defines the shared objects of the resource services: the two score lists exist from static
 * initialisation, while pakManager, GameText and currentProfile start null and must be tested or
 * filled before use.
 */
#include "resources/Globals.h"

#include "resources/QVProfile.h"
#include "resources/TGameText.h"
#include "resources/TPakFileManager.h"
#include "resources/TVeviduHighScoreList.h"

std::shared_ptr<TPakFileManager> pakManager;
std::shared_ptr<TGameText> GameText;
std::shared_ptr<TVeviduHighScoreList> HighscoreListNormal = std::make_shared<TVeviduHighScoreList>();
std::shared_ptr<TVeviduHighScoreList> HighscoreListBrenno = std::make_shared<TVeviduHighScoreList>();
std::shared_ptr<QVProfile> currentProfile;
int TimeClock = 0;
int TimeClockStopValue = 0;
