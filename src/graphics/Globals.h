#pragma once
// Globals of the drawing toolkit: the text-shadow settings every text
// drawing reads, the bitmap fonts, and the five image banks every screen
// looks pictures up in.
#include <memory>

class TBitmapFont;
class TGameImage;
class TImageBank;
class TParticleList;

// Offset and alpha of every text shadow; changed by ccShadowTextSet.
extern float ccShadowTextDepthX;
extern float ccShadowTextDepthY;
extern float ccShadowTextAlpha;
// Alpha of shadowed text; it also scales the shadow's alpha.
extern float ccTextAlpha;

// Bitmap fonts "font16", "font20", "font25" and "font45" made at start-up.
extern std::shared_ptr<TBitmapFont> BitMapFont16;
extern std::shared_ptr<TBitmapFont> BitMapFont20;
extern std::shared_ptr<TBitmapFont> BitMapFont25;
extern std::shared_ptr<TBitmapFont> BitMapFont45;

// Created empty with the program; the loading lists fill them at start-up.
extern std::shared_ptr<TImageBank> images;           // menus, dialogs, pointer, particles
extern std::shared_ptr<TImageBank> imagesGameplay;   // the table
extern std::shared_ptr<TImageBank> imagesDice;       // dice and bonus pictures
extern std::shared_ptr<TImageBank> imagesOppScreen;  // the opponent-choice screen
extern std::shared_ptr<TImageBank> imagesScorecard;  // the score card

// The victory display's sparks, or none while no display has run since the
// table screen loaded.
extern std::shared_ptr<TParticleList> VictoryParticles;
// Millisecond clock at the last victory burst; 0 until the first.
extern int LastVictoryParticle;
// The picture of the pointer sparkles, set by the menu screens as they load.
extern std::shared_ptr<TGameImage> PointerParticle;
