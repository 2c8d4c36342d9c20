/*
 * Loads effects into the map and finds them again by upper-cased name. Load uses Path as it stands
 * at the call, so SetPath comes first, and a later change leaves effects already stored alone.
 */
#include "audio/TSoundBank.h"

#include "core/DataFolders.h"
#include "core/ErrorReport.h"
#include "core/Globals.h"
#include "platform/Files.h"
#include "resources/StringHelpers.h"

int TSoundBank::SetPath(const String& path) {
    Path = ccAddSlash(path);
    return 0;
}

int TSoundBank::Load(const String& file, float pitch, float volume, const String& name, int flags) {
    auto effect = std::make_shared<TGameSound>();
    const std::string bytes = platform::ToUtf8(file);
    const std::string ext = platform::ExtractExt(bytes);
    // With Ext ".wav", "jump" loads "jump.wav", while "jump.ogg" keeps its own extension.
    const String extension = ext.empty() ? Ext : u"." + platform::FromUtf8(ext);
    const String stem = platform::FromUtf8(platform::StripExt(bytes));
    effect->Load(Path + stem + extension, flags);
    effect->pitch = pitch;
    effect->volume = volume;
    if (!name.empty()) effect->name = ccUpper(name);
    (*this)[effect->name] = effect;
    return 0;
}

std::shared_ptr<TGameSound> TSoundBank::Find(const String& name) const {
    const String key = ccUpper(name);
    // Unlike [], find adds no null entry for a missing name.
    auto it = find(key);
    if (it != end()) return it->second;
    if (ShowErrors != 0) ccRunTimeError(u"Sound '" + key + u"' was not found in the SoundBank", 1);
    return nullptr;
}
