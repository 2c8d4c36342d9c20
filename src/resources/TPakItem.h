#pragma once
// One named resource held in memory: an archive item after inflation, or a
// loose file of the resources folder. The getters decode the bytes anew on
// every call and keep nothing; callers hold on to what they need.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/String.h"

namespace platform {
class Image;
class ImageFont;
class Pixmap;
class Sound;
class Stream;
}  // namespace platform

// Type codes carried by every item; nothing decodes by them (the getters go
// by content), they are only kept.
enum TPakVarType : int {
    varTypeBinary = 0,
    varTypeText = 1,
    varTypeImage = 2,
    varTypeFont = 3,
    varTypeSound = 4,
};

// The type code of a file name from its extension, letter case ignored;
// 0 for an unknown extension and for a name without one.
int VarTypeFromExt(const String& name);

class TPakItem {
public:
    String Name;
    int VarType = 0;
    std::vector<uint8_t> Data;

    TPakItem() = default;
    TPakItem(String name, int varType, std::vector<uint8_t> data)
        : Name(std::move(name)), VarType(varType), Data(std::move(data)) {}

    // The bytes themselves, not a copy.
    const std::vector<uint8_t>& GetBinary() const { return Data; }
    // A read-only view over the bytes, not a copy.
    std::span<const uint8_t> GetBank() const { return Data; }
    // One character per byte (codes 0-255).
    String GetString() const;
    // An in-memory stream over the bytes, little-endian reads.
    std::unique_ptr<platform::Stream> GetStream() const;
    // A leading byte-order mark selects UTF-8 or UTF-16 (and is dropped);
    // without one every byte is one character.
    String GetText() const;
    // The getters below give null when the bytes cannot be decoded.
    std::shared_ptr<platform::Pixmap> GetPixmap() const;
    // flags -1 asks for the drawing layer's default image flags.
    std::shared_ptr<platform::Image> GetImage(int flags) const;
    std::shared_ptr<platform::Image> GetAnimImage(int cellWidth, int cellHeight, int firstCell,
                                                  int cellCount, int flags) const;
    // A TrueType face rendered at the given pixel size, or the largest
    // size below it that the face accepts; style bit 4 makes the glyph
    // images smooth (filtered and mip-mapped).
    std::shared_ptr<platform::ImageFont> GetImageFont(int size, int style) const;
    // A sound of the active audio driver (WAV or Ogg Vorbis).
    std::shared_ptr<platform::Sound> GetSound(int flags) const;
    // The decoded samples alone, not bound to an audio driver.
    std::shared_ptr<platform::Sound> GetAudioSample() const;
    const String& ToString() const { return Name; }
};
