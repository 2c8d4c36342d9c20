// PNG pictures, decoded as the image banks and the fonts' pages load them.
#include "PictureCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::ReadPicture(data, size);
    return 0;
}
