#include "screens/Globals.h"

#include "core/TScreen.h"

int LoadSaveProgress = 0;
int ShouldLoadProgress = 0;

std::shared_ptr<TScreen> TitleScreen;
std::shared_ptr<TScreen> OpponentScreen;
