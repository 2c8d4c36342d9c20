// The level browser's ticks and frames: the arrows, the pulse, the pointer
// on the tiles, the arrow keys, and the drawing of a page.
#include <cmath>

#include "core/DrawingLayer.h"
#include "core/Globals.h"
#include "core/Input.h"
#include "core/QVMouse.h"
#include "graphics/DrawHelpers.h"
#include "graphics/Globals.h"
#include "graphics/TGameImage.h"
#include "graphics/TImageBank.h"
#include "graphics/TSineCounter.h"
#include "graphics/TextDrawing.h"
#include "platform/Image.h"
#include "resources/StringHelpers.h"
#include "widgets/QVLevelList.h"
#include "widgets/TMenu.h"

namespace {

constexpr int kKeyLeft = 37, kKeyUp = 38, kKeyRight = 39, kKeyDown = 40;
// Half the size of a tile's pointer area.
constexpr int kTileHalfW = 80, kTileHalfH = 50;

// A picture missing from the bank is skipped silently, so a tile still draws its other parts.
void DrawBankImage(const char16_t* name, float x, float y) {
    auto picture = images->Find(name);
    if (picture && picture->image) ccDrawImage(*picture->image, x, y);
}

}  // namespace

// --- Per tick ---

int QVLevelList::Manage() {
    // The arrows go first because a page turn rebuilds ImageList, and the tiles are then tested
    // against the new page. The keyboard comes last and moves on from whatever the pointer
    // selected in the same tick.
    ManageMenu();
    ManageGlowAnimation();
    ManageLevels();
    return ManageKeyboard();
}

int QVLevelList::ManageMenu() {
    NavigationMenu->Manage(0.0f, 0.0f);
    if (NavigationMenu->Clicked(u"arrowLeft") != 0) MoveLeft();
    if (NavigationMenu->Clicked(u"arrowRight") != 0) MoveRight();
    return 0;
}

int QVLevelList::ManageGlowAnimation() {
    GlowCounter->Manage();
    // The absolute value makes both halves of the wave brighten the tile. A ratio of -1 gives 0.5,
    // which DrawLevelImage turns into a colour of 127.
    Glow = 0.5f * std::fabs(GlowCounter->ratio);
    return 0;
}

int QVLevelList::ManageLevels() {
    // Cleared before the empty check, so a request lasts one tick and the owner has to read it
    // after Manage and before the next call.
    StartLevel = 0;
    if (LevelList.empty()) return 0;
    for (int position = 0; position < TilesOnPage; ++position) ManageLevelItem(TileX(position), TileY(position), position);
    return 0;
}

int QVLevelList::ManageLevelItem(int x, int y, int position) {
    // ImageList holds only the tiles built for this page, so empty places on a short page, or a
    // page not built yet, take no presses.
    if (position >= static_cast<int>(ImageList.size())) return 0;
    // The areas are 160 by 100 around centres 200 apart across and 143 apart down, so they never
    // overlap and one pointer position hits at most one tile.
    const bool over = zmouse->x >= x - kTileHalfW && zmouse->x <= x + kTileHalfW && zmouse->y >= y - kTileHalfH &&
                      zmouse->y <= y + kTileHalfH;
    if (!over) return 0;
    // Read from the click tracker and not consumed: a held button dragged
    // over the tiles carries the selection along.
    if (zmouse->LeftClick() != 0) {
        CurrentLevel = LevelAt(CurrentPagePosition + position);
        CurrentLevelID = position;
    }
    if (zmouse->DoubleClick() != 0) StartLevel = 1;
    return 0;
}

int QVLevelList::ManageKeyboard() {
    if (LevelList.empty()) return 0;
    const int count = LevelCount();
    // Derives the name from page and tile at the moment of the call, so each key branch settles
    // those two first and calls this last.
    auto select = [this] { CurrentLevel = LevelAt(CurrentPagePosition + CurrentLevelID); };
    if (KeyHit(kKeyUp) != 0) {
        if (CurrentLevelID >= 4 && CurrentLevelID <= 7) CurrentLevelID -= 4;
        select();
    }
    // The tile below must hold a level. With 6 levels, tile 1 moves to 5, but tile 2 stays because
    // entry 6 does not exist.
    if (KeyHit(kKeyDown) != 0) {
        if (CurrentLevelID >= 0 && CurrentLevelID <= 3 && count > CurrentPagePosition + CurrentLevelID + 4)
            CurrentLevelID += 4;
        select();
    }
    if (KeyHit(kKeyLeft) != 0) {
        if (CurrentLevelID == 0) {
            // With 20 levels and the page at 12, MoveLeft goes to 4 and the selection to tile 7,
            // entry 11, the one just before the old selection. On the first page nothing moves.
            const int old = CurrentPagePosition;
            MoveLeft();
            // Onto the last tile of the page before.
            if (CurrentPagePosition != old) CurrentLevelID = std::min(NumLevelItems, count - CurrentPagePosition) - 1;
        } else {
            --CurrentLevelID;
        }
        select();
    }
    if (KeyHit(kKeyRight) != 0) {
        if (CurrentLevelID == NumLevelItems - 1) {
            // MoveRight sets the tile to 0 whether or not the page turns, so the old position is
            // kept to tell the two cases apart.
            const int old = CurrentPagePosition;
            MoveRight();
            // The last page: the selection stays on its last tile.
            if (CurrentPagePosition == old) CurrentLevelID = NumLevelItems - 1;
        } else if (count > CurrentPagePosition + CurrentLevelID + 1) {
            // Reached only if a next level exists, which stops the selection at the last level of
            // a page that is not full.
            ++CurrentLevelID;
        }
        select();
    }
    return 0;
}

// --- Per frame ---

int QVLevelList::Draw() {
    DrawMenu();
    return DrawLevels();
}

int QVLevelList::DrawMenu() {
    if (NavigationMenu) NavigationMenu->Draw(0.0f, 0.0f);
    return 0;
}

int QVLevelList::DrawLevels() {
    if (LevelList.empty()) {
        vqDrawMultiLineText(NoLevelsText, -1.0f, static_cast<float>(DrawStartY + 250), FontCalibri25, 1, 1, 1, 1);
        return 0;
    }
    for (int position = 0; position < TilesOnPage; ++position) DrawLevelImage(TileX(position), TileY(position), position);
    return 0;
}

int QVLevelList::DrawLevelImage(int x, int y, int position) {
    if (position >= static_cast<int>(ImageList.size())) return 0;
    auto& gfx = ccRenderer();
    const auto px = static_cast<float>(x), py = static_cast<float>(y);
    const String& name = LevelAt(CurrentPagePosition + position);
    // The highlight follows the name, not CurrentLevelID, so CurrentLevel has to be spelled
    // exactly as in LevelList.
    const bool selected = name == CurrentLevel;
    const auto index = static_cast<std::size_t>(position);
    if (selected) {
        DrawBankImage(u"levelhighlight", px, py);
        // The pulse: the highlight once more, added on top.
        const int c = static_cast<int>(Glow * 255.0f);
        gfx.SetBlend(blendLight);
        gfx.SetColor(c, c, c);
        DrawBankImage(u"levelhighlight", px, py);
        // Blend mode and colour go back to normal here, or the tile picture, the tick and the text
        // would be drawn with the pulse's settings.
        gfx.SetBlend(blendAlpha);
        gfx.SetColor(255, 255, 255);
    } else {
        DrawBankImage(u"levelback", px, py);
    }
    // The picture is null when no hook is set or the hook returned none; the tile then shows just
    // its background, name and tick.
    if (const auto& picture = ImageList[index])
        ccDrawImage(*picture, px + static_cast<float>(DrawOffsetX), py + static_cast<float>(DrawOffsetY));
    if (ccStringToInt(LevelCompletedList[index]) == 1) DrawBankImage(u"check", px - 74.0f, py - 50.0f);
    gfx.SetImageFont(FontCalibri16);
    // Zeros are trimmed for display only; selection and file paths keep the full name.
    ccDrawTextCentred(TrimLevelTextZeros != 0 ? vqTrimLeadingZeros(name) : name, px, py - 60.0f, 1, 1);
    // The position does not depend on the tile, so only the selected one may write here.
    if (DrawLevelInfo != 0 && selected && !LevelSizeText.empty())
        vqDrawMultiLineText(LevelSizeText + u": " + LevelSizeList[index], -1.0f, static_cast<float>(DrawStartY + 455),
                            FontCalibri25, 1, 1, 1, 1);
    return 0;
}
