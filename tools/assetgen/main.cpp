// Asset generator entry: zm_assetgen --out <Resources dir> --font <ttf>
//
// Draws, synthesises and packs every read-only file the game ships, the same
// bytes on every run, so a rebuild never shows up as a change.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "assetgen/AssetModule.h"

namespace {

// The game lists these folders at start-up, so each must exist even when
// nothing is generated into it.
const char* const kDataFolders[] = {
    "data/graphics", "data/sound",  "data/music",  "data/speech",
    "data/menus",    "data/text",   "data/levels", "data/resources",
};

int Usage(const char* message) {
    std::fprintf(stderr, "zm_assetgen: %s\nusage: zm_assetgen --out DIR --font TTF\n", message);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string outDir;
    std::string fontPath;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--out" || arg == "--font") && i + 1 < argc) {
            (arg == "--out" ? outDir : fontPath) = argv[++i];
        } else {
            return Usage(("unexpected argument \"" + arg + "\"").c_str());
        }
    }
    if (outDir.empty()) return Usage("--out is required");
    if (fontPath.empty()) return Usage("--font is required");

    namespace fs = std::filesystem;
    std::string current = "starting";
    try {
        std::error_code ec;
        if (!fs::is_regular_file(fontPath, ec)) {
            std::fprintf(stderr, "zm_assetgen: font \"%s\" is not a readable file\n", fontPath.c_str());
            return 1;
        }
        assetgen::AssetContext context;
        context.resourcesDir = outDir;
        context.dataDir = (fs::path(outDir) / "data").string();
        context.fontPath = fontPath;
        for (const char* folder : kDataFolders) {
            current = std::string("folder ") + folder;
            fs::create_directories(fs::path(outDir) / folder);
        }
        for (const auto& [name, run] : assetgen::AssetModules()) {
            current = "module " + name;
            run(context);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zm_assetgen: %s failed: %s\n", current.c_str(), e.what());
        return 1;
    }
    return 0;
}
