/*
 * Lists the level files of a folder, works out which eight of them are on view and prepares what
 * each tile needs. Init fills LevelList, and CreateImages(1) then finds the page holding
 * CurrentLevel and builds it. CurrentPagePosition, CurrentLevelID and CurrentLevel together
 * describe the selection, so code that changes one must keep the other two in step. Turning a page
 * moves these first and then rebuilds the tile lists with CreateImages(0), which leaves the
 * position alone.
 */
#include "widgets/QVLevelList.h"

#include <algorithm>

#include "graphics/TSineCounter.h"
#include "platform/Image.h"
#include "resources/FileHelpers.h"
#include "resources/LevelRecords.h"
#include "resources/StringHelpers.h"
#include "resources/TIniFile.h"
#include "widgets/TMenu.h"

QVLevelList::QVLevelList() : GlowCounter(std::make_unique<TSineCounter>()) {}
QVLevelList::~QVLevelList() = default;

std::unique_ptr<QVLevelList> QVLevelList::Create(const String& folderPath, const String& filePrefix,
                                                 const String& currentLevel, const String& levelSizeText,
                                                 const String& noLevelsText, int trimLevelTextZeros, int drawOffsetX,
                                                 int drawOffsetY, const String& levelCompletedFile,
                                                 const String& levelCompletedPath, int drawStartX, int drawStartY,
                                                 int drawLevelInfo, int arrowDist) {
    auto browser = std::make_unique<QVLevelList>();
    browser->DrawStartX = drawStartX;
    browser->DrawStartY = drawStartY;
    browser->ArrowDist = arrowDist;
    // CreateMenu reads ArrowDist and DrawStartY, so the layout values have to be stored before
    // this call.
    browser->CreateMenu();
    browser->FolderPath = folderPath;
    browser->FilePrefix = filePrefix;
    browser->CurrentLevel = currentLevel;
    browser->LevelSizeText = levelSizeText;
    browser->NoLevelsText = noLevelsText;
    browser->TrimLevelTextZeros = trimLevelTextZeros;
    browser->DrawOffsetX = drawOffsetX;
    browser->DrawOffsetY = drawOffsetY;
    browser->LevelCompletedFile = levelCompletedFile;
    browser->LevelCompletedPath = levelCompletedPath;
    browser->GlowCounter->Init(0.0f, 360.0f, 0.5f, 0);
    browser->DrawLevelInfo = drawLevelInfo;
    return browser;
}

int QVLevelList::CreateMenu() {
    NavigationMenu = TMenu::Create(u"buttonMO", u"buttonclick", 0.0f, 0.0f, 0);
    // The names serve as button identifiers too: ManageMenu asks for clicks by the same two
    // strings.
    for (const char16_t* name : {u"arrowLeft", u"arrowRight"}) NavigationMenu->AddQuick(name, name)->ScaleOnMOMax = 1.15f;
    NavigationMenu->MakeRow(ArrowDist);
    return NavigationMenu->SetY(static_cast<float>(DrawStartY + 450));
}

// --- The folder ---

int QVLevelList::Init() { return ScanLevelFolder(); }

// Replaces the list but not the page or the selection, so CreateImages(1) has to follow before
// tiles match the new list.
int QVLevelList::ScanLevelFolder() {
    LevelList = vqListNamesWithExtension(FolderPath, FilePrefix, 0);
    // The order is textual, not numeric: "10" comes before "2", while "002" comes before "010".
    std::stable_sort(LevelList.begin(), LevelList.end(),
                     [](const String& a, const String& b) { return CompareStringFunction(a, b) < 0; });
    return 0;
}

int QVLevelList::CompareStringFunction(const String& first, const String& second) {
    const int order = first.compare(second);
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

int QVLevelList::GetIndexOfLevelList(const String& name) const {
    const auto found = std::find(LevelList.begin(), LevelList.end(), name);
    return found == LevelList.end() ? -1 : static_cast<int>(found - LevelList.begin());
}

// An index outside the list yields a shared empty string instead of failing. The reference
// otherwise points into LevelList and ends with the next scan.
const String& QVLevelList::LevelAt(int index) const {
    static const String none;
    return index >= 0 && index < LevelCount() ? LevelList[static_cast<std::size_t>(index)] : none;
}

// --- Pages ---

int QVLevelList::CalculateCurrentPagePosition(int levelIndex) const {
    if (levelIndex < 0) return 0;
    // Integer division rounds down to a page start. With 20 levels, index 17 gives 16, which the
    // next step pulls back to 12 so that the page shows 12 to 19.
    int page = levelIndex / NumLevelItems * NumLevelItems;
    // The last page ends with the last level and is full.
    if (page > LevelCount() - NumLevelItems) page = LevelCount() - NumLevelItems;
    // With fewer levels than a page holds the clamp above goes negative, and the page starts at 0.
    return page < 0 ? 0 : page;
}

int QVLevelList::UpdateCurrentPagePosition() {
    const int index = GetIndexOfLevelList(CurrentLevel);
    // A level that is no longer in the folder falls back to the first one. With an empty list
    // CurrentLevel keeps its old name.
    if (index == -1) {
        CurrentPagePosition = 0;
        CurrentLevelID = 0;
        if (!LevelList.empty()) CurrentLevel = LevelList.front();
        return 0;
    }
    CurrentPagePosition = CalculateCurrentPagePosition(index);
    CurrentLevelID = index - CurrentPagePosition;
    return 0;
}

// Selects the first tile of the page it ends on, even when already on the first page; only the
// costly image rebuild depends on the page having changed.
int QVLevelList::MoveLeft() {
    if (LevelList.empty()) return 0;
    const int old = CurrentPagePosition;
    CurrentPagePosition = CurrentPagePosition - NumLevelItems < 0 ? 0 : CurrentPagePosition - NumLevelItems;
    CurrentLevel = LevelAt(CurrentPagePosition);
    CurrentLevelID = 0;
    if (CurrentPagePosition != old) CreateImages(0);
    return 0;
}

int QVLevelList::MoveRight() {
    if (LevelList.empty()) return 0;
    const int old = CurrentPagePosition;
    const int last = LevelCount() - NumLevelItems;
    CurrentPagePosition = CurrentPagePosition + NumLevelItems < last ? CurrentPagePosition + NumLevelItems : last;
    // A list shorter than one page makes last negative, which must not become a page position.
    if (CurrentPagePosition < 0) CurrentPagePosition = 0;
    CurrentLevel = LevelAt(CurrentPagePosition);
    CurrentLevelID = 0;
    if (CurrentPagePosition != old) CreateImages(0);
    return 0;
}

// --- Building a page ---

int QVLevelList::CreateImages(int update) {
    if (update != 0) UpdateCurrentPagePosition();
    // The three lists are cleared and filled together, one entry per tile even when the picture is
    // null, so that one tile position indexes all of them.
    ImageList.clear();
    LevelSizeList.clear();
    LevelCompletedList.clear();
    CompletedIniFile.reset();
    const int end = std::min(CurrentPagePosition + TilesOnPage, LevelCount());
    for (int i = CurrentPagePosition; i < end; ++i) {
        const String path = FolderPath + LevelAt(i) + u"." + FilePrefix;
        int size = 0;
        std::shared_ptr<platform::Image> picture;
        if (CreateLevelImageFunction) picture = CreateLevelImageFunction(path, size, i);
        LevelCompletedList.push_back(platform::FromInt(CheckLevelCompleted(path)));
        ImageList.push_back(std::move(picture));
        LevelSizeList.push_back(platform::FromInt(size));
    }
    // Dropping the record here makes the next page build fetch it again, so levels completed in
    // between get their tick.
    CompletedIniFile.reset();
    return 0;
}

int QVLevelList::CheckLevelCompleted(const String& path) {
    // The key is the bare file name: "levels/007.lev" becomes "007". Only the last dot is cut, so
    // dots within a level name survive.
    String key = path.substr(path.rfind(u'/') == String::npos ? 0 : path.rfind(u'/') + 1);
    if (const std::size_t dot = key.rfind(u'.'); dot != String::npos) key.erase(dot);
    if (!CompletedIniFile) {
        // The browser writes the record back at each page build, so that a
        // missing one exists from the first page on.
        CompletedIniFile = vqCreateCompletedIniFileObject(LevelCompletedPath + LevelCompletedFile);
        CompletedIniFile->Save();
    }
    // The key is upper-cased before it is compared with the line names, and the first line of that
    // name decides. A level with no line counts as not completed.
    const String name = ccUpper(key);
    for (const TIniLine& line : CompletedIniFile->Lines)
        if (line.Name == name) return line.Value == u"1" ? 1 : 0;
    return 0;
}

// Position 5 is column 1 of the second row: x is DrawStartX + 300 and y is DrawStartY + 360.
int QVLevelList::TileX(int position) const { return DrawStartX + 100 + (position % 4) * 200; }

int QVLevelList::TileY(int position) const { return DrawStartY + (position < 4 ? 217 : 360); }
