/*
 * Fills a map of pictures from files and looks them up by upper-cased name. SetPath comes before
 * the loads, since they join Path and the file name directly. Load and LoadAnim use the picture's
 * own name as the key, while the lookups upper-case what they are asked for.
 */
#include "graphics/TImageBank.h"

#include "core/DataFolders.h"
#include "core/ErrorReport.h"
#include "core/Globals.h"
#include "graphics/DrawHelpers.h"
#include "platform/Files.h"
#include "resources/StringHelpers.h"

int TImageBank::CalcRAM() const {
    long long bytes = 0;
    for (const auto& [key, picture] : *this) {
        if (picture) bytes += picture->CalcRAM();
    }
    // Divided once, after summing: two pictures of 600 bytes give 1 kilobyte, where dividing each
    // would give 0.
    return static_cast<int>(bytes / 1024);
}

int TImageBank::CalcVRAM() const {
    long long bytes = 0;
    for (const auto& [key, picture] : *this) {
        if (picture) bytes += picture->CalcVRAM();
    }
    return static_cast<int>(bytes / 1024);
}

int TImageBank::SetPath(const String& folder) {
    Path = ccAddSlash(folder);
    return 0;
}

int TImageBank::Load(const String& file, const String& name, int flags, int mid) {
    const std::string bytes = platform::ToUtf8(file);
    const std::string ext = platform::ExtractExt(bytes);
    // With the default Ext, "die3" becomes "die3.png", while "die3.jpg" keeps its own extension.
    const String extension = ext.empty() ? Ext : u"." + platform::FromUtf8(ext);
    const String stem = platform::FromUtf8(platform::StripExt(bytes));
    auto picture = TGameImage::Create(Path + stem + extension, flags, mid);
    // Renamed before the insertion so that the key and the picture's name agree.
    if (!name.empty()) picture->name = ccUpper(name);
    (*this)[picture->name] = picture;
    return 0;
}

int TImageBank::LoadNoMid(const String& file, const String& name, int flags) {
    return Load(file, name, flags, 0);
}

int TImageBank::LoadAnim(const String& file, int cellW, int cellH, int first, int count,
                         int flags, int mid) {
    auto picture = std::make_shared<TGameImage>();
    // Ext is added unconditionally here, so the file must be given without an extension.
    picture->LoadAnim(Path + file + Ext, cellW, cellH, first, count, flags, mid == 1 ? 1 : 0);
    (*this)[picture->name] = picture;
    return 0;
}

std::shared_ptr<TGameImage> TImageBank::Find(std::u16string_view name) const {
    const String& key = ccUpperKey(name);
    auto it = find(key);
    // An entry found is returned as it is; only a missing key leads to the error.
    if (it != end()) return it->second;
    if (ShowErrors != 0) {
        ccRunTimeError(u"Image '" + key + u"' was Not found in the ImageBank", 1);
    }
    return nullptr;
}

std::shared_ptr<platform::Image> TImageBank::FindTImage(std::u16string_view name) const {
    auto it = find(ccUpperKey(name));
    // Guards against an entry that holds no picture as well as a missing one.
    if (it == end() || !it->second) return nullptr;
    return it->second->image;
}

int TImageBank::Precache() const {
    for (const auto& [key, picture] : *this) {
        if (picture) picture->Precache();
    }
    return 0;
}
