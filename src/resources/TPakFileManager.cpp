/*
 * Fills one map with archive items and loose files, then answers every lookup from it. Create
 * fixes Path and Ext and calls Reload, which empties the map, loads the archives and then the
 * loose files. That order matters, because each insertion replaces an earlier entry with the same
 * lower-cased key. The getters all go through GetItem and pass the work to the item found, or give
 * an empty result when there is none.
 */
#include "resources/TPakFileManager.h"

#include <string>

#include "platform/Exceptions.h"
#include "platform/Files.h"
#include "platform/Image.h"
#include "platform/ImageFont.h"
#include "platform/Pixmap.h"
#include "platform/Stream.h"
#include "resources/StringHelpers.h"
#include "resources/TPakFile.h"

namespace {

// The folder in absolute form, closed with "/"; a folder that does not
// exist keeps the form it was given.
std::string FolderOf(const String& path) {
    std::string folder = platform::ToUtf8(path);
    const std::string real = platform::RealPath(folder);
    if (!real.empty()) folder = real;
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

// The size test comes before the subtraction, which would wrap for a text shorter than the ending.
// Letter case counts: with ".pak", "A.PAK" is no match and is loaded as a loose file. An empty
// ending matches nothing, so every file is then loose.
bool EndsWith(const std::string& text, const std::string& end) {
    return !end.empty() && text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Walks the folder depth first and appends full paths. The folder must already end in "/", since
// names are joined to it directly.
void CollectFiles(const std::string& folder, const std::string& ext, std::vector<std::string>& files) {
    for (const std::string& name : platform::ReadDir(folder)) {
        // Archives, and folders named like them, are not loose files.
        if (EndsWith(name, ext)) continue;
        const std::string full = folder + name;
        if (platform::FileType(full) == platform::FILETYPE_DIR)
            CollectFiles(full + "/", ext, files);
        else
            files.push_back(full);
    }
}

// GetBinary returns a reference, so its answer for an absent name needs an object that outlives
// the call.
const std::vector<uint8_t> noBytes;

}  // namespace

std::shared_ptr<TPakFileManager> TPakFileManager::Create(const String& path, const String& ext) {
    auto manager = std::make_shared<TPakFileManager>();
    std::string folder = FolderOf(path);
    // FolderOf always closes the folder with "/", so exactly that one character comes off:
    // "/data/res/" is kept as "/data/res".
    folder.pop_back();
    manager->Path = platform::FromUtf8(folder);
    manager->Ext = ext;
    manager->Reload();
    return manager;
}

// The map is cleared first, so items whose files are gone disappear, and an error raised by
// LoadPaks leaves it empty. Pointers and views obtained earlier from the map's items end here.
int TPakFileManager::Reload() {
    Map.clear();
    LoadPaks(Path, Ext);
    LoadFiles(Path);
    return 0;
}

int TPakFileManager::LoadPaks(const String& path, const String& ext) {
    const std::string folder = FolderOf(path);
    const std::string extension = platform::ToUtf8(ext);
    // Every archive is read before any item is mapped, so a damaged one
    // leaves the map as it was.
    std::vector<std::unique_ptr<TPakFile>> paks;
    // Only the folder itself is searched for archives, not its subfolders. When two archives hold
    // the same name, the one listed later wins.
    for (const std::string& name : platform::ReadDir(folder)) {
        if (!EndsWith(name, extension)) continue;
        if (std::unique_ptr<TPakFile> pak = TPakFile::Create(platform::FromUtf8(folder + name)))
            paks.push_back(std::move(pak));
    }
    for (std::unique_ptr<TPakFile>& pak : paks)
        for (TPakItem& item : pak->Items) {
            // The key is built before the item is moved into the map, as the move takes the name
            // with it.
            String key = ccLower(item.Name);
            Map.insert_or_assign(std::move(key), std::move(item));
        }
    return 0;
}

// Archives are told apart by the member Ext, so it must be set before this is called. An
// unreadable file raises an error, and the files mapped before it stay mapped.
int TPakFileManager::LoadFiles(const String& path) {
    const std::string root = FolderOf(path);
    std::vector<std::string> files;
    CollectFiles(root, platform::ToUtf8(Ext), files);
    for (const std::string& file : files) {
        std::optional<std::vector<uint8_t>> bytes = platform::ReadWholeFile(file);
        if (!bytes) throw TException(u"Error reading from stream");
        // Cutting off the root leaves the path below it: with root "/data/res/",
        // "/data/res/Img/A.PNG" becomes the name "Img/A.PNG" with the key "img/a.png".
        String name = platform::FromUtf8(file.substr(root.size()));
        const int varType = VarTypeFromExt(name);
        String key = ccLower(name);
        Map.insert_or_assign(std::move(key), TPakItem(std::move(name), varType, std::move(*bytes)));
    }
    return 0;
}

// Adds one archive on top of what is loaded, so its items also replace loose files of the same
// name until the next Reload. A file that cannot be opened changes nothing.
int TPakFileManager::LoadPakFile(const String& file) {
    std::unique_ptr<TPakFile> pak = TPakFile::Create(file);
    if (!pak) return 0;
    for (TPakItem& item : pak->Items) {
        String key = ccLower(item.Name);
        Map.insert_or_assign(std::move(key), std::move(item));
    }
    return 0;
}

// The pointer leads into the map and stays valid while other entries are added, but not past a
// Reload. Loading the same name again changes the item behind it.
const TPakItem* TPakFileManager::GetItem(const String& name) const {
    auto found = Map.find(ccLower(name));
    return found == Map.end() ? nullptr : &found->second;
}

const std::vector<uint8_t>& TPakFileManager::GetBinary(const String& name) const {
    const TPakItem* item = GetItem(name);
    return item ? item->GetBinary() : noBytes;
}

String TPakFileManager::GetString(const String& name) const { return GetText(name); }

// The span views the item's own bytes, so it must not be used after that item is replaced or the
// map is cleared.
std::span<const uint8_t> TPakFileManager::GetBank(const String& name) const {
    const TPakItem* item = GetItem(name);
    return item ? item->GetBank() : std::span<const uint8_t>();
}

std::unique_ptr<platform::Stream> TPakFileManager::GetStream(const String& name) const {
    const TPakItem* item = GetItem(name);
    return item ? item->GetStream() : nullptr;
}

String TPakFileManager::GetText(const String& name) const {
    const TPakItem* item = GetItem(name);
    return item ? item->GetText() : String();
}

// Null means either that the name is absent or that the item gave no picture; GetItem tells the
// two apart.
std::shared_ptr<platform::Pixmap> TPakFileManager::GetPixmap(const String& name) const {
    const TPakItem* item = GetItem(name);
    return item ? item->GetPixmap() : nullptr;
}

std::shared_ptr<platform::Image> TPakFileManager::GetImage(const String& name, int flags) const {
    const TPakItem* item = GetItem(name);
    return item ? item->GetImage(flags) : nullptr;
}

std::shared_ptr<platform::Image> TPakFileManager::GetAnimImage(const String& name, int cellWidth,
                                                               int cellHeight, int firstCell,
                                                               int cellCount, int flags) const {
    const TPakItem* item = GetItem(name);
    return item ? item->GetAnimImage(cellWidth, cellHeight, firstCell, cellCount, flags) : nullptr;
}

std::shared_ptr<platform::ImageFont> TPakFileManager::GetImageFont(const String& name, int size,
                                                                   int style) const {
    const TPakItem* item = GetItem(name);
    return item ? item->GetImageFont(size, style) : nullptr;
}

std::shared_ptr<platform::Sound> TPakFileManager::GetSound(const String& name, int flags) const {
    const TPakItem* item = GetItem(name);
    return item ? item->GetSound(flags) : nullptr;
}

std::shared_ptr<platform::Sound> TPakFileManager::GetAudioSample(const String& name) const {
    const TPakItem* item = GetItem(name);
    return item ? item->GetAudioSample() : nullptr;
}
