#pragma once
// What the picture modules share: where a picture is saved, and the
// pictures that travel inside data.pak rather than as loose files.
#include <cstdint>
#include <string>
#include <vector>

#include "assetgen/AssetModule.h"
#include "assetgen/Canvas.h"

namespace assetgen {

// Saves the canvas as data/graphics/<name>.png.
void SaveGraphic(const AssetContext& context, const std::string& name, Canvas& canvas);
// A die of `size` pixels turned by `angle` (radians) around (cx, cy), with
// its shadow cast down and to the right.
void LooseDie(Canvas& canvas, double cx, double cy, double size, double angle, int face);
// A screen's gold heading, 500 x 100, as data/graphics/<name>.png.
void SaveHeading(const AssetContext& context, const std::string& name, const std::string& text);

// The archive's pictures, drawn on demand by the packing module: loose files
// of the same names in data/resources would override the archive's items.
std::vector<uint8_t> DrawTitleScreen();                 // titlescreen.jpg, 800 x 600
std::vector<uint8_t> DrawPlayScreen();                  // playscreen.jpg, 800 x 600
std::vector<uint8_t> DrawGameScreen(int number);        // gamescreen1..4.jpg, 800 x 600
std::vector<uint8_t> DrawParticle(int number);          // particle1..2.png, 48 x 48
std::vector<uint8_t> DrawPortrait(int number);          // f1..f8.png, 96 x 84

}  // namespace assetgen
