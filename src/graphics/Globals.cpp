/*
 * Defines shared text settings, fonts, image banks and particle handles. The banks exist from
 * start-up, while the fonts and particle pointers begin null and must be filled before use.
 */
#include "graphics/Globals.h"

#include "graphics/TBitmapFont.h"
#include "graphics/TImageBank.h"
#include "graphics/TParticleList.h"

float ccShadowTextDepthX = 1.0f;
float ccShadowTextDepthY = 1.0f;
float ccShadowTextAlpha = 0.5f;
float ccTextAlpha = 1.0f;

std::shared_ptr<TBitmapFont> BitMapFont16;
std::shared_ptr<TBitmapFont> BitMapFont20;
std::shared_ptr<TBitmapFont> BitMapFont25;
std::shared_ptr<TBitmapFont> BitMapFont45;

// Static initialisers in other source files must not use these banks, because the order of
// initialisation across files is not fixed.
std::shared_ptr<TImageBank> images = std::make_shared<TImageBank>();
std::shared_ptr<TImageBank> imagesGameplay = std::make_shared<TImageBank>();
std::shared_ptr<TImageBank> imagesDice = std::make_shared<TImageBank>();
std::shared_ptr<TImageBank> imagesOppScreen = std::make_shared<TImageBank>();
std::shared_ptr<TImageBank> imagesScorecard = std::make_shared<TImageBank>();

std::shared_ptr<TParticleList> VictoryParticles;
int LastVictoryParticle = 0;
std::shared_ptr<TGameImage> PointerParticle;
