/*
 * Opens a TrueType face from memory and turns its characters into images with pixel metrics. Load
 * attaches the font to a shared copy of the bytes, opens the face and settles its size. GetGlyph
 * then renders a character when it is first asked for and keeps it in glyphs_, the cache TextWidth
 * also goes through. All faces hang off one static library handle.
 */
#include "platform/ImageFont.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <memory>
#include <vector>

namespace platform {

namespace {

// One library handle serves every font; a failed start is retried by the
// next load.
FT_Library Library() {
    static FT_Library library = nullptr;
    if (!library && FT_Init_FreeType(&library) != 0) library = nullptr;
    return library;
}

// The font bytes of the fonts alive, so that another size of the same face
// takes the copy they share instead of a copy of its own.
std::shared_ptr<const std::vector<uint8_t>> SharedBytes(const std::vector<uint8_t>& bytes) {
    // Weak pointers, so this list never keeps bytes alive by itself; the fonts do.
    static std::vector<std::weak_ptr<const std::vector<uint8_t>>> copies;
    std::erase_if(copies, [](const auto& copy) { return copy.expired(); });
    for (const auto& copy : copies)
        if (auto held = copy.lock(); held && *held == bytes) return held;
    auto made = std::make_shared<const std::vector<uint8_t>>(bytes);
    copies.push_back(made);
    return made;
}

}  // namespace

struct ImageFont::Face {
    FT_Face face = nullptr;
};

ImageFont::ImageFont(Key) {}

ImageFont::~ImageFont() {
    // Runs before the members are destroyed, so bytes_ is still there while FreeType closes the
    // face. The inner handle is null when Load failed to open it.
    if (face_ && face_->face) FT_Done_Face(face_->face);
}

std::shared_ptr<ImageFont> ImageFont::Load(const std::vector<uint8_t>& ttfBytes, int pixelSize, int style) {
    FT_Library library = Library();
    if (!library || ttfBytes.empty() || pixelSize <= 0) return nullptr;

    auto font = std::make_shared<ImageFont>(Key{});
    font->bytes_ = SharedBytes(ttfBytes);   // FreeType keeps reading from this copy
    font->face_ = std::make_unique<Face>();
    FT_Face face = nullptr;
    if (FT_New_Memory_Face(library, font->bytes_->data(), static_cast<FT_Long>(font->bytes_->size()), 0, &face) !=
        0) {
        return nullptr;
    }
    // Stored before the size is tried, so that giving up below still closes the face through the
    // destructor.
    font->face_->face = face;

    int size = pixelSize;
    while (size > 0 && FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(size)) != 0) --size;
    if (size == 0) return nullptr;

    font->size_ = size;
    // FreeType gives these metrics in 64ths of a pixel; the shift drops the fraction, so 1190
    // (18.59 pixels) becomes 18.
    font->height_ = static_cast<int>(face->size->metrics.height >> 6);
    font->ascender_ = static_cast<int>(face->size->metrics.ascender >> 6);
    font->imageFlags_ = (style & 4) ? (FILTEREDIMAGE | MIPMAPPEDIMAGE) : 0;
    return font;
}

int ImageFont::TextWidth(const String& text) const {
    int width = 0;
    for (char16_t c : text) width += GetGlyph(c).advance;
    return width;
}

const Glyph& ImageFont::GetGlyph(char16_t code) const {
    auto found = glyphs_.find(code);
    if (found != glyphs_.end()) return found->second;

    // The entry is made before rendering, so a character that fails to load stays cached as a
    // blank of zero advance and is not tried again. Map nodes don't move, so references handed out
    // earlier survive later inserts.
    Glyph& glyph = glyphs_[code];
    FT_Face face = face_->face;
    // Index 0 is the face's missing-glyph picture (usually a box).
    FT_UInt index = FT_Get_Char_Index(face, code);
    if (FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL) != 0) return glyph;

    FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    // Adding 32, half a pixel in 64ths, rounds to nearest: 600 gives 9, 610 gives 10.
    glyph.advance = static_cast<int>((slot->advance.x + 32) >> 6);
    glyph.x = slot->bitmap_left;
    // bitmap_top counts upwards from the baseline, while y counts down from the line's top:
    // ascender 15 and top 11 give 4.
    glyph.y = ascender_ - slot->bitmap_top;
    glyph.width = static_cast<int>(bitmap.width);
    glyph.height = static_cast<int>(bitmap.rows);
    // Characters without ink, such as a space, keep their advance but get no image.
    if (glyph.width == 0 || glyph.height == 0) return glyph;

    Pixmap pixels(glyph.width, glyph.height);
    const int pitch = bitmap.pitch;
    for (int y = 0; y < glyph.height; ++y) {
        const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * pitch;
        for (int x = 0; x < glyph.width; ++x) {
            uint32_t coverage = 0;
            if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO) {
                // Eight pixels to a byte, leftmost in the highest bit: x = 10 tests 0x20 of byte
                // 1.
                coverage = (row[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0;
            } else if (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) {
                // Stretches the grey levels to 0..255: with 17 levels, 8 becomes 127.
                coverage = bitmap.num_grays > 1 ? row[x] * 255u / (bitmap.num_grays - 1u) : row[x];
            }
            pixels.WritePixel(x, y, (coverage << 24) | 0x00FFFFFFu);
        }
    }
    glyph.image = Image::FromPixmapRaw(pixels, imageFlags_);
    return glyph;
}

}  // namespace platform
