#pragma once
// A game-text table like TGameText, which may also be read from the
// resource archives: the archive item is named by the file name alone, the
// file is TextPath + the file name. Text without a byte-order mark is read
// as UTF-8. A missing file or item ends the program.
#include <memory>

#include "resources/TGameText.h"

class QVGameText : public TGameText {
public:
    static std::shared_ptr<QVGameText> Create(const String& fileName, int fromArchive);
    int Read(const String& fileName, int fromArchive);
};
