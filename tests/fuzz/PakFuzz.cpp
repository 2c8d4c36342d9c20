// The resource archive as the game opens it: data.pak in the resources
// folder, read by the archive manager, then every item through every
// getter, as the loading lists and the fonts would take them.
#include <memory>

#include "FuzzSupport.h"
#include "platform/Audio.h"
#include "platform/Image.h"
#include "platform/ImageFont.h"
#include "platform/Pixmap.h"
#include "platform/Stream.h"
#include "resources/TPakFileManager.h"

namespace {

void ReadItem(const TPakItem& item) {
    VarTypeFromExt(item.Name);
    item.GetString();
    item.GetText();
    std::unique_ptr<platform::Stream> stream = item.GetStream();
    fuzz::Check(stream && stream->Size() == static_cast<long long>(item.Data.size()), "item stream size");
    if (std::shared_ptr<platform::Pixmap> pixmap = item.GetPixmap()) {
        fuzz::Check(pixmap->Width() <= platform::maxPictureSide && pixmap->Height() <= platform::maxPictureSide,
                    "picture side above the limit");
        item.GetImage(-1);
        item.GetAnimImage(4, 4, 0, 2, -1);
    }
    if (std::shared_ptr<platform::ImageFont> font = item.GetImageFont(16, 4)) font->TextWidth(u"Zellomar \u00C5\u20AC");
    item.GetAudioSample();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::FreshGame();
    const std::string folder = fuzz::Scratch() + "resources/";
    fuzz::WriteInput(folder + "data.pak", data, size);
    std::shared_ptr<TPakFileManager> manager;
    fuzz::Reported([&] { manager = TPakFileManager::Create(platform::FromUtf8(folder), u".pak"); });
    if (!manager) return 0;
    for (const auto& [key, item] : manager->Map) {
        fuzz::Check(manager->GetItem(key) == &item, "an item is not found under its own key");
        ReadItem(item);
    }
    return 0;
}
