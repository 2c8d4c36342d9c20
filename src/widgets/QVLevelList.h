#pragma once
// The level browser: the level files of one folder (every file with one
// extension), sorted by name, shown in pages of eight tiles in two rows of
// four. A tile shows a back picture, a picture the owner's hook makes from
// the level file, the level name above it and a tick when the completed-
// levels settings file records the level as completed; the selected tile
// pulses, and a line under the page gives its size. Two arrow buttons and
// the arrow keys turn the pages and move the selection; a press selects a
// tile, a double click asks the owner to start it (StartLevel, for the
// tick it happened in).
//
// The owner calls Create, sets the hook, Init and CreateImages(1), then
// Manage every logic tick and Draw every frame. The pictures "levelback",
// "levelhighlight" (both drawn at a tile's centre) and "check" come from
// the image bank.
#include <memory>
#include <vector>

#include "platform/String.h"

namespace platform {
class Image;
}
class TIniFile;
class TMenu;
class TSineCounter;

class QVLevelList {
public:
    // Makes a tile's picture from the level file at the path and reports
    // the level's size; index is the level's place in LevelList.
    using LevelImageFunction = std::shared_ptr<platform::Image> (*)(const String& path, int& size, int index);

    QVLevelList();
    ~QVLevelList();

    std::shared_ptr<TMenu> NavigationMenu;
    String FolderPath;  // ends with a separator
    String FilePrefix;  // the extension without the dot, compared exactly
    String LevelCompletedFile = u"standard";  // without ".ini"
    String LevelCompletedPath;
    std::vector<String> LevelList;
    // One entry per tile of the current page.
    std::vector<std::shared_ptr<platform::Image>> ImageList;
    std::vector<String> LevelSizeList;
    std::vector<String> LevelCompletedList;  // "1" or "0"
    std::shared_ptr<TIniFile> CompletedIniFile;  // only while a page is built
    int CurrentPagePosition = -1;  // LevelList index of the page's first tile
    String CurrentLevel;
    int CurrentLevelID = 0;  // tile of the selection, 0 to 7
    int StartLevel = 0;
    String LevelSizeText = u"Cards";
    String NoLevelsText = u"There are no levels currently available";
    int TrimLevelTextZeros = 1;
    int DrawOffsetX = 0, DrawOffsetY = 0;  // of a tile's picture from its centre
    int DrawStartX = 0, DrawStartY = 0;    // origin of the page
    int DrawLevelInfo = 1;
    int ArrowDist = 0;
    std::unique_ptr<TSineCounter> GlowCounter;
    float Glow = 0.0f;
    int NumLevelItems = 8;
    LevelImageFunction CreateLevelImageFunction = nullptr;

    static std::unique_ptr<QVLevelList> Create(const String& folderPath, const String& filePrefix,
                                               const String& currentLevel, const String& levelSizeText,
                                               const String& noLevelsText, int trimLevelTextZeros, int drawOffsetX,
                                               int drawOffsetY, const String& levelCompletedFile,
                                               const String& levelCompletedPath, int drawStartX, int drawStartY,
                                               int drawLevelInfo, int arrowDist);

    int CalculateCurrentPagePosition(int levelIndex) const;
    int CheckLevelCompleted(const String& path);
    // Nonzero: first find the page of CurrentLevel.
    int CreateImages(int update);
    int CreateMenu();
    int Draw();
    int DrawLevels();
    int DrawLevelImage(int x, int y, int position);
    int DrawMenu();
    int GetIndexOfLevelList(const String& name) const;
    int Init();
    int Manage();
    int ManageGlowAnimation();
    int ManageKeyboard();
    int ManageLevels();
    int ManageLevelItem(int x, int y, int position);
    int ManageMenu();
    int MoveLeft();
    int MoveRight();
    int ScanLevelFolder();
    // Code unit by code unit; a name that is a prefix of the other sorts first.
    static int CompareStringFunction(const String& first, const String& second);
    int UpdateCurrentPagePosition();

private:
    // The layout has room for eight tiles, whatever NumLevelItems says.
    static constexpr int TilesOnPage = 8;
    // The centre of the tile at the position of a page.
    int TileX(int position) const;
    int TileY(int position) const;
    int LevelCount() const { return static_cast<int>(LevelList.size()); }
    const String& LevelAt(int index) const;
};
