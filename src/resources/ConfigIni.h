#pragma once
// The game's own settings, kept in config.ini in the data folder.
#include <memory>

class TIniFile;

extern std::shared_ptr<TIniFile> ConfigIni;

extern int ShowTimer;
extern int CurrentBackground;   // 0 cycles the table backgrounds, 1..4 fixes one
extern int ShowTutorial1;
extern int ShowTutorial2;
extern int ShowTutorial3;
extern int ShowTutorial4;
extern int ShowTutorial5;
extern int FirstRun;            // 1 until the first shut-down

int ConfigIniFill();
int ConfigIniExtract();
int ConfigIniUpdate();
