#pragma once
// Image fonts: a TrueType face held in memory, rendered with FreeType into
// one coverage image per glyph at a fixed pixel size.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/Image.h"
#include "platform/String.h"

namespace platform {

struct Glyph {
    std::shared_ptr<Image> image;  // white with coverage in alpha; null for blanks
    int advance = 0;               // pixels to the next glyph
    int x = 0;                     // offset of the image from the pen position
    int y = 0;                     // offset from the top of the line
    int width = 0;
    int height = 0;
};

class ImageFont {
public:
    // Null when FreeType cannot open the bytes. The pixel size steps down one
    // pixel at a time until the face accepts one. With the smooth bit (4) of
    // the style the glyph images are filtered and mip-mapped.
    static std::shared_ptr<ImageFont> Load(const std::vector<uint8_t>& ttfBytes, int pixelSize,
                                           int style = 4);

    int Size() const { return size_; }
    int Height() const { return height_; }      // line height in pixels
    int TextWidth(const String& text) const;    // sum of advances
    // The glyph of a character code (rendered on first use); a missing
    // character gives the face's missing-glyph box.
    const Glyph& GetGlyph(char16_t code) const;
    // The face's bytes as FreeType reads them: one copy for every size
    // loaded from the same bytes while any of them lives.
    const uint8_t* FaceData() const { return bytes_->data(); }

    ~ImageFont();

private:
    struct Key {};   // only Load makes fonts

public:
    explicit ImageFont(Key);

private:
    struct Face;
    std::unique_ptr<Face> face_;
    // FreeType reads the face from this copy, which every font loaded from
    // the same bytes shares: the sizes of one face hold it once.
    std::shared_ptr<const std::vector<uint8_t>> bytes_;
    int size_ = 0;
    int height_ = 0;
    int ascender_ = 0;
    int imageFlags_ = 0;
    mutable std::map<char16_t, Glyph> glyphs_;
};

}  // namespace platform
