#pragma once
// What every decoded picture must be, whatever bytes it came from.
#include "FuzzSupport.h"
#include "platform/Image.h"
#include "platform/Pixmap.h"

namespace fuzz {

inline void ReadPicture(const uint8_t* data, std::size_t size) {
    const platform::Pixmap map = platform::LoadPixmap(Bytes(data, size));
    if (map.Empty()) return;
    Check(map.Width() <= platform::maxPictureSide && map.Height() <= platform::maxPictureSide,
          "a picture side above the limit");
    Check(map.Pixels().size() == static_cast<std::size_t>(map.Width()) * static_cast<std::size_t>(map.Height()),
          "a picture whose pixels do not match its size");
    // As the image banks take it: the game's mask colour applied, cut into
    // frames.
    platform::SetMaskColor(250, 95, 225);
    platform::Image::FromPixmap(map, -1);
    platform::Image::AnimFromPixmap(map, 8, 8, 0, 2, -1);
}

}  // namespace fuzz
