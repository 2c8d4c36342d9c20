#pragma once
// What every decoded picture must be, whatever bytes it came from.
#include "FuzzSupport.h"
#include "platform/Image.h"
#include "platform/Pixmap.h"

namespace fuzz {

inline void ReadPicture(const uint8_t* data, std::size_t size) {
    const std::vector<uint8_t> bytes = Bytes(data, size);
    const platform::Pixmap map = platform::LoadPixmap(bytes);
    // The loading check measures a picture without decoding it: where both
    // take the bytes, they agree on its size.
    int measuredW = 0, measuredH = 0;
    const bool measured = platform::MeasurePicture(bytes, measuredW, measuredH);
    if (measured) {
        Check(measuredW > 0 && measuredH > 0 && measuredW <= platform::maxPictureSide &&
                  measuredH <= platform::maxPictureSide,
              "a measured side out of range");
    }
    if (map.Empty()) return;
    if (measured) Check(measuredW == map.Width() && measuredH == map.Height(), "measured at another size than decoded");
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
