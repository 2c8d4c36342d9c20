/*
 * Turns an item's raw bytes into text, streams, pictures, fonts and sounds, and derives a type
 * code from a file name. Each getter works from Data alone and leaves it unchanged. The media
 * getters test for empty data and unusable sizes first and give null without calling a decoder.
 */
#include "resources/TPakItem.h"

#include "platform/Audio.h"
#include "platform/Files.h"
#include "platform/Image.h"
#include "platform/ImageFont.h"
#include "platform/Pixmap.h"
#include "platform/Stream.h"
#include "resources/StringHelpers.h"
#include "resources/TextDecoding.h"

// The last full stop decides, and the extension is lower-cased before the table is searched:
// "a/B.PNG" gives "png" and so varTypeImage. A name ending in a full stop has an empty extension,
// matches no entry and counts as binary.
int VarTypeFromExt(const String& name) {
    // The extension counts only when its full stop lies in the last part of
    // the path: "data.v2/readme" has none.
    const std::size_t dot = name.rfind(u'.');
    const std::size_t slash = name.rfind(u'/');
    if (dot == String::npos || (slash != String::npos && dot < slash)) return varTypeBinary;
    const String ext = ccLower(name.substr(dot + 1));
    struct Group {
        const char16_t* ext;
        int code;
    };
    static const Group groups[] = {
        {u"dat", varTypeBinary}, {u"bin", varTypeBinary}, {u"txt", varTypeText},
        {u"png", varTypeImage},  {u"jpg", varTypeImage},  {u"tga", varTypeImage},
        {u"bmp", varTypeImage},  {u"ttf", varTypeFont},   {u"wav", varTypeSound},
        {u"ogg", varTypeSound},
    };
    for (const Group& group : groups)
        if (ext == group.ext) return group.code;
    return varTypeBinary;
}

String TPakItem::GetString() const {
    String text;
    text.reserve(Data.size());
    // The bytes are unsigned, so values above 127 widen without a sign: 0xE9 becomes character
    // 0x00E9, not 0xFFE9.
    for (uint8_t b : Data) text.push_back(static_cast<char16_t>(b));
    return text;
}

std::unique_ptr<platform::Stream> TPakItem::GetStream() const {
    return std::make_unique<platform::MemoryStream>(Data);
}

String TPakItem::GetText() const { return ccDecodeText(Data); }

std::shared_ptr<platform::Pixmap> TPakItem::GetPixmap() const {
    if (Data.empty()) return nullptr;
    platform::Pixmap pixmap = platform::LoadPixmap(Data);
    // An empty pixmap is turned into null, so callers have one test for failure.
    if (pixmap.Empty()) return nullptr;
    return std::make_shared<platform::Pixmap>(std::move(pixmap));
}

// An image keeps the item's encoded bytes, not its pixels, which it makes
// again whenever they are needed.
std::shared_ptr<platform::Image> TPakItem::GetImage(int flags) const {
    if (Data.empty()) return nullptr;
    // The image shares a copy of the bytes, so it can outlive this item and any reload of the map.
    return platform::Image::FromEncoded(std::make_shared<const std::vector<uint8_t>>(Data), flags);
}

std::shared_ptr<platform::Image> TPakItem::GetAnimImage(int cellWidth, int cellHeight, int firstCell,
                                                        int cellCount, int flags) const {
    // Cell sizes and the count must be positive; firstCell is passed on unchecked.
    if (Data.empty() || cellWidth <= 0 || cellHeight <= 0 || cellCount <= 0) return nullptr;
    return platform::Image::AnimFromEncoded(std::make_shared<const std::vector<uint8_t>>(Data), cellWidth,
                                            cellHeight, firstCell, cellCount, flags);
}

std::shared_ptr<platform::ImageFont> TPakItem::GetImageFont(int size, int style) const {
    if (Data.empty() || size <= 0) return nullptr;
    return platform::ImageFont::Load(Data, size, style);
}

std::shared_ptr<platform::Sound> TPakItem::GetSound(int flags) const {
    if (Data.empty()) return nullptr;
    // The sound comes from whichever audio driver is active at the time of the call.
    return platform::ActiveAudio().LoadSound(Data, flags);
}

std::shared_ptr<platform::Sound> TPakItem::GetAudioSample() const {
    if (Data.empty()) return nullptr;
    // WAV is tried first, and Ogg only when that gives null, so the type code and the file's
    // extension play no part.
    if (std::shared_ptr<platform::Sound> sound = platform::DecodeWav(Data)) return sound;
    return platform::DecodeOgg(Data);
}
