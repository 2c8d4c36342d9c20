#pragma once
// A bank of named images: an ordered map from the upper-cased name to the
// image. Inserting under a name that is already there replaces the image.
#include <map>
#include <memory>
#include <string_view>

#include "graphics/TGameImage.h"
#include "platform/String.h"

class TImageBank : public std::map<String, std::shared_ptr<TGameImage>> {
public:
    String Path;          // folder loaded from, with a trailing "/" once set
    String Ext = u".png"; // added to file names given without an extension

    // Kilobytes of all pictures at 4 bytes a pixel.
    int CalcRAM() const;
    int CalcVRAM() const;
    int SetPath(const String& folder);
    // Loads Path + file (Ext added when the file has no extension of its
    // own) and stores it under the upper-cased file name, or under the
    // upper-cased name when one is given.
    int Load(const String& file, const String& name, int flags, int mid);
    int LoadNoMid(const String& file, const String& name, int flags);
    // Loads Path + file + Ext as a strip; mid-handled only for a flag of 1.
    int LoadAnim(const String& file, int cellW, int cellH, int first, int count, int flags, int mid);
    // The image of that name, whatever its case; a missing name is a fatal
    // error while ShowErrors is set, else null. Drawing code asks for its
    // pictures by name every frame, so a lookup allocates nothing.
    std::shared_ptr<TGameImage> Find(std::u16string_view name) const;
    // The drawing-layer image of that name, or null; never an error.
    std::shared_ptr<platform::Image> FindTImage(std::u16string_view name) const;
    int Precache() const;
};
