// JPEG pictures, decoded as the backgrounds and title picture load them.
#include "PictureCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::ReadPicture(data, size);
    return 0;
}
