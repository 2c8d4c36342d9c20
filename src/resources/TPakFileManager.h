#pragma once
// Serves every item of the archives in one folder, and every loose file
// below that folder, by a name compared without regard to letter case. A
// loose file overrides an archive item of the same name, so one file
// dropped into the folder replaces a packed one.
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "platform/String.h"
#include "resources/TPakItem.h"

namespace platform {
class Image;
class ImageFont;
class Pixmap;
class Sound;
class Stream;
}  // namespace platform

class TPakFileManager {
public:
    String Path;  // absolute form of the folder
    String Ext;   // archive extension, ".pak" in this game
    // Key: the item's name lower-cased; for a loose file its path below
    // Path with "/" between folder names.
    std::map<String, TPakItem> Map;

    // Reads everything at once; an archive that cannot be opened is
    // skipped, a damaged one raises its reader's error.
    static std::shared_ptr<TPakFileManager> Create(const String& path, const String& ext);

    int Reload();
    int LoadPaks(const String& path, const String& ext);
    int LoadFiles(const String& path);
    int LoadPakFile(const String& file);

    // An absent name gives null, an empty text or empty bytes.
    const TPakItem* GetItem(const String& name) const;
    const std::vector<uint8_t>& GetBinary(const String& name) const;
    // The decoded text, the same as GetText (not the item's GetString).
    String GetString(const String& name) const;
    std::span<const uint8_t> GetBank(const String& name) const;
    std::unique_ptr<platform::Stream> GetStream(const String& name) const;
    String GetText(const String& name) const;
    std::shared_ptr<platform::Pixmap> GetPixmap(const String& name) const;
    std::shared_ptr<platform::Image> GetImage(const String& name, int flags) const;
    std::shared_ptr<platform::Image> GetAnimImage(const String& name, int cellWidth, int cellHeight,
                                                  int firstCell, int cellCount, int flags) const;
    std::shared_ptr<platform::ImageFont> GetImageFont(const String& name, int size, int style) const;
    std::shared_ptr<platform::Sound> GetSound(const String& name, int flags) const;
    std::shared_ptr<platform::Sound> GetAudioSample(const String& name) const;
};
