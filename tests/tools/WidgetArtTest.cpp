// The widgets' generated pictures: every button a screen names has its
// hover twin of the same size (the hover area is the normal picture's),
// and the pictures whose sizes the layouts rely on have them.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

const std::string kData = std::string(ZM_RESOURCES_DIR) + "/data/";

struct Size {
    int w = -1, h = -1;
    bool operator==(const Size&) const = default;
};

// Width and height from the PNG header; -1s when the file is missing.
Size PngSize(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (b.size() < 24 || b[1] != 'P' || b[2] != 'N' || b[3] != 'G') return {};
    auto be32 = [&](std::size_t at) {
        return static_cast<int>((uint32_t{b[at]} << 24) | (uint32_t{b[at + 1]} << 16) | (uint32_t{b[at + 2]} << 8) |
                                b[at + 3]);
    };
    return {be32(16), be32(20)};
}

// The menu pictures of every screen and dialog, as the game asks for
// them; the loader lower-cases the part of a path below the data folder.
const char* const kButtons[] = {
    "play", "options", "highscore", "Exit", "changeplayer", "menu", "resume", "restart", "backgroundcycle",
    "background1", "background2", "background3", "background4", "musicon", "musicoff", "soundon", "soundoff",
    "backtomenu", "nextpuzzle", "restartpuzzle", "playagain", "selectopponents", "exittomenu", "OK", "Yes",
    "No", "Cancel", "Create", "Delete", "Continue", "NewGame", "modenormal", "modebrenno", "backtiny",
    "opponent1", "opponent2", "oktiny", "cancelsmall", "addplayer", "playtiny", "oksmall", "clear",
    "yatzybutton", "brennobutton", "fullscreen", "fullscreenOn", "showtutorial", "showtutorialOn", "tutprev",
    "tutclose", "tutnext", "Load", "Up", "Down", "arrowLeft", "arrowRight",
};

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return text;
}

TEST(WidgetArt, EveryButtonHasAHoverTwinOfItsSize) {
    for (const char* name : kButtons) {
        const Size normal = PngSize(kData + "menus/" + Lower(name) + ".png");
        const Size hover = PngSize(kData + "menus/" + Lower(std::string(name) + "MO") + ".png");
        EXPECT_GT(normal.w, 0) << name;
        EXPECT_EQ(hover, normal) << name;
    }
    // A check button keeps its place whichever state it shows.
    for (const char* name : {"fullscreen", "showtutorial"})
        EXPECT_EQ(PngSize(kData + "menus/" + std::string(name) + "on.png"),
                  PngSize(kData + "menus/" + std::string(name) + ".png"))
            << name;
    // The table's menu button stands in the top right corner from x 724.
    EXPECT_LE(724 + PngSize(kData + "menus/menu.png").w, 800);
}

TEST(WidgetArt, PicturesHaveTheSizesTheLayoutsUse) {
    struct Case {
        const char* file;
        int w, h;  // -1: any
    };
    const Case cases[] = {
        {"graphics/slider.png", 200, -1},  // the volume's range runs 22 px inside either end
        {"graphics/marker.png", 16, -1},
        {"graphics/loading.png", -1, -1},
        {"graphics/entername.png", -1, -1},
        {"graphics/tutorial11.png", 800, 600},
        {"graphics/tutorial21.png", 800, 600},
        {"graphics/tutorial31.png", 800, 600},
        {"graphics/tutorial41.png", 800, 600},
        {"graphics/tutorial51.png", 800, 600},
        {"graphics/levelback.png", 161, 101},  // a level tile's pointer area
        {"graphics/check.png", -1, -1},
        {"graphics/generating.png", -1, -1},
        {"graphics/tooltip.png", -1, -1},
        {"graphics/filechooser.png", -1, -1},
    };
    for (const Case& c : cases) {
        const Size size = PngSize(kData + c.file);
        EXPECT_GT(size.w, 0) << c.file;
        if (c.w >= 0) { EXPECT_EQ(size.w, c.w) << c.file; }
        if (c.h >= 0) { EXPECT_EQ(size.h, c.h) << c.file; }
    }
    // The marker's top sits on the bar's top, so both are the same height;
    // the empty bar lies under the full one.
    EXPECT_EQ(PngSize(kData + "graphics/marker.png").h, PngSize(kData + "graphics/slider.png").h);
    EXPECT_EQ(PngSize(kData + "graphics/loadingbarempty.png"), PngSize(kData + "graphics/loadingbar.png"));
    // The selected level tile takes the place of the plain one, and the
    // fill slider's fill lies over the bar.
    EXPECT_EQ(PngSize(kData + "graphics/levelhighlight.png"), PngSize(kData + "graphics/levelback.png"));
    EXPECT_EQ(PngSize(kData + "graphics/sliderfill.png"), PngSize(kData + "graphics/slider.png"));
}

}  // namespace
