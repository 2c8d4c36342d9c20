#pragma once
// Globals of the screens and the player flow that the table reaches: the
// two flags of a continued game and the screens the table leaves for. The
// screen objects are made at start-up with the other screens; until a
// screen exists its global stays null and nothing leaves for it.
#include <memory>

class TScreen;

// 1: the table screen continues the saved game instead of starting a new
// one; the table screen clears it.
extern int LoadSaveProgress;
// 1: a profile read also puts the saved game into the table; the title,
// variant and opponents screens clear it as they start.
extern int ShouldLoadProgress;

extern std::shared_ptr<TScreen> TitleScreen;
extern std::shared_ptr<TScreen> OpponentScreen;
