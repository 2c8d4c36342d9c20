// Packs data/resources/data.pak (version 1.1): the TrueType face, the
// full-screen backgrounds, the particle pictures and the portraits. It runs
// last, after every other module has written its files.
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "assetgen/Art.h"
#include "assetgen/Pictures.h"
#include "pak/PakWriter.h"

namespace assetgen {

namespace {

std::vector<uint8_t> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void Add(std::vector<pak::PakEntry>& entries, const std::string& name, std::vector<uint8_t> data) {
    entries.push_back(pak::PakEntry{name, pak::VarTypeForName(name), std::move(data)});
}

void PackArchive(AssetContext& context) {
    LoadArtFont(context.fontPath);
    std::vector<pak::PakEntry> entries;
    // The game asks for its face by this name; Carlito is metric-compatible
    // with it, so text laid out for one fits the other.
    Add(entries, "calibri.ttf", ReadFile(context.fontPath));
    Add(entries, "titlescreen.jpg", DrawTitleScreen());
    Add(entries, "playscreen.jpg", DrawPlayScreen());
    for (int i = 1; i <= 4; ++i) Add(entries, "gamescreen" + std::to_string(i) + ".jpg", DrawGameScreen(i));
    for (int i = 1; i <= 2; ++i) Add(entries, "particle" + std::to_string(i) + ".png", DrawParticle(i));
    for (int i = 1; i <= 8; ++i) Add(entries, "f" + std::to_string(i) + ".png", DrawPortrait(i));
    context.Write("data/resources/data.pak", pak::WritePakV11(entries));
}

}  // namespace

}  // namespace assetgen

REGISTER_ASSET_MODULE("zz-pak", assetgen::PackArchive);
