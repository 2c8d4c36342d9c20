// The four bitmap fonts: every glyph the game's texts need (ASCII, Latin-1,
// Latin Extended-A and the common typographic punctuation) rendered with
// FreeType from the packed TrueType face onto one page per font, with a text
// descriptor that gives each glyph's rectangle and metrics. Glyphs are plain
// white coverage: the game tints them and draws shadows itself.
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "assetgen/AssetModule.h"
#include "assetgen/Canvas.h"

namespace assetgen {

namespace {

struct FontSpec {
    const char* name;
    int pixelSize;
    // Width of the digits against the face's own: the score card centres
    // every seat's number on columns 32 px apart, and three digits of the
    // face's width would run into the next seat's.
    double digitWidth = 1.0;
};

constexpr FontSpec fontSpecs[] = {{"font16", 16}, {"font20", 20, 0.88}, {"font25", 25}, {"font45", 45}};

// Empty pixels kept around every glyph so that filtered sampling never
// picks up a neighbour.
constexpr int glyphPadding = 2;

std::vector<unsigned> WantedCodes() {
    std::vector<unsigned> codes;
    for (unsigned c = 32; c <= 126; ++c) codes.push_back(c);
    for (unsigned c = 160; c <= 383; ++c) codes.push_back(c);   // Latin-1 and Extended-A
    for (unsigned c : {0x2013u, 0x2014u, 0x2018u, 0x2019u, 0x201Au, 0x201Cu, 0x201Du, 0x201Eu,
                       0x2022u, 0x2026u, 0x2039u, 0x203Au, 0x20ACu, 0x2122u}) {
        codes.push_back(c);
    }
    return codes;
}

struct Glyph {
    unsigned code = 0;
    int width = 0, height = 0;
    int xOffset = 0, yOffset = 0, xAdvance = 0;
    int x = 0, y = 0;                   // place on the page
    std::vector<uint8_t> coverage;      // width x height
};

class FreeTypeFace {
public:
    FreeTypeFace(const std::string& path, int pixelSize) {
        if (FT_Init_FreeType(&library_) != 0) throw std::runtime_error("FreeType did not start");
        if (FT_New_Face(library_, path.c_str(), 0, &face_) != 0) {
            FT_Done_FreeType(library_);
            throw std::runtime_error("cannot open the font face " + path);
        }
        if (FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(pixelSize)) != 0) {
            FT_Done_Face(face_);
            FT_Done_FreeType(library_);
            throw std::runtime_error("the font face refuses pixel size " + std::to_string(pixelSize));
        }
    }
    ~FreeTypeFace() {
        FT_Done_Face(face_);
        FT_Done_FreeType(library_);
    }
    FreeTypeFace(const FreeTypeFace&) = delete;
    FreeTypeFace& operator=(const FreeTypeFace&) = delete;
    FT_Face face() const { return face_; }

private:
    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
};

int Ceil26Dot6(long v) { return static_cast<int>((v + 63) >> 6); }
int Round26Dot6(long v) { return static_cast<int>((v + 32) >> 6); }

std::vector<Glyph> RenderGlyphs(FT_Face face, double digitWidth, int& ascender, int& lineHeight) {
    // The line's top is the face's Windows ascent, as in the system's own
    // text layout, so accented capitals stay below the top of the line.
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    if (os2 != nullptr && os2->usWinAscent > 0 && face->units_per_EM > 0) {
        const long ppem = face->size->metrics.y_ppem;
        ascender = static_cast<int>((os2->usWinAscent * ppem + face->units_per_EM / 2) / face->units_per_EM);
        lineHeight = static_cast<int>(((os2->usWinAscent + os2->usWinDescent) * ppem + face->units_per_EM / 2) /
                                      face->units_per_EM);
    } else {
        ascender = Ceil26Dot6(face->size->metrics.ascender);
        lineHeight = Ceil26Dot6(face->size->metrics.height);
    }
    std::vector<Glyph> glyphs;
    for (unsigned code : WantedCodes()) {
        const FT_UInt index = FT_Get_Char_Index(face, code);
        if (index == 0) continue;   // the face has no such letter: no box either
        const bool narrowed = code >= '0' && code <= '9' && digitWidth != 1.0;
        FT_Matrix narrow{static_cast<FT_Fixed>(digitWidth * 0x10000 + 0.5), 0, 0, 0x10000};
        FT_Set_Transform(face, narrowed ? &narrow : nullptr, nullptr);
        const bool loaded = FT_Load_Glyph(face, index, FT_LOAD_DEFAULT) == 0 &&
                            FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) == 0;
        FT_Set_Transform(face, nullptr, nullptr);
        if (!loaded) continue;
        const FT_Bitmap& bitmap = face->glyph->bitmap;
        Glyph glyph;
        glyph.code = code;
        glyph.width = static_cast<int>(bitmap.width);
        glyph.height = static_cast<int>(bitmap.rows);
        glyph.xOffset = face->glyph->bitmap_left;
        glyph.yOffset = ascender - face->glyph->bitmap_top;
        glyph.xAdvance = Round26Dot6(face->glyph->advance.x);
        glyph.coverage.resize(static_cast<std::size_t>(glyph.width) * glyph.height);
        for (int row = 0; row < glyph.height; ++row) {
            const uint8_t* src = bitmap.buffer + static_cast<long>(row) * bitmap.pitch;
            std::copy(src, src + glyph.width, glyph.coverage.begin() + static_cast<long>(row) * glyph.width);
        }
        glyphs.push_back(std::move(glyph));
    }
    return glyphs;
}

// Shelf packing in code order; false when the glyphs do not fit the width.
bool Pack(std::vector<Glyph>& glyphs, int pageWidth, int& usedHeight) {
    int x = glyphPadding, y = glyphPadding, shelf = 0;
    for (auto& glyph : glyphs) {
        if (glyph.width == 0 || glyph.height == 0) {
            glyph.x = 0;
            glyph.y = 0;
            continue;
        }
        if (glyph.width + 2 * glyphPadding > pageWidth) return false;
        if (x + glyph.width + glyphPadding > pageWidth) {
            x = glyphPadding;
            y += shelf + glyphPadding;
            shelf = 0;
        }
        glyph.x = x;
        glyph.y = y;
        x += glyph.width + glyphPadding;
        shelf = std::max(shelf, glyph.height);
    }
    usedHeight = y + shelf + glyphPadding;
    return true;
}

int NextPowerOfTwo(int n) {
    int size = 1;
    while (size < n) size <<= 1;
    return size;
}

// A value padded with blanks to the width the descriptor reader slices off
// after its key; a value that does not fit would be read cut short.
std::string Field(const char* key, int value, int width) {
    const std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) > width) {
        throw std::runtime_error(std::string("bitmap-font value ") + key + digits + " is too wide");
    }
    return key + digits + std::string(static_cast<std::size_t>(width - static_cast<int>(digits.size())), ' ') + ' ';
}

std::string Descriptor(const FontSpec& spec, const std::vector<Glyph>& glyphs, int ascender,
                       int lineHeight, int pageW, int pageH) {
    std::string text;
    text += "info face=\"Zellomar Sans\" size=" + std::to_string(spec.pixelSize) +
            " bold=0 italic=0 unicode=1 smooth=1 aa=1 padding=0,0,0,0 spacing=" +
            std::to_string(glyphPadding) + "," + std::to_string(glyphPadding) + "\n";
    text += "common lineHeight=" + std::to_string(lineHeight) + " base=" + std::to_string(ascender) +
            " " + Field("scaleW=", pageW, 4) + Field("scaleH=", pageH, 4) + "pages=1 packed=0\n";
    text += std::string("page id=0 file=\"") + spec.name + ".png\"\n";
    text += "chars count=" + std::to_string(glyphs.size()) + "\n";
    for (const auto& g : glyphs) {
        text += "char " + Field("id=", static_cast<int>(g.code), 5) + Field("x=", g.x, 4) +
                Field("y=", g.y, 4) + Field("width=", g.width, 3) + Field("height=", g.height, 3) +
                Field("xoffset=", g.xOffset, 3) + Field("yoffset=", g.yOffset, 3) +
                Field("xadvance=", g.xAdvance, 3) + "page=0  chnl=15\n";
    }
    return text;
}

void MakeFont(const AssetContext& context, const FontSpec& spec) {
    FreeTypeFace face(context.fontPath, spec.pixelSize);
    int ascender = 0, lineHeight = 0;
    std::vector<Glyph> glyphs = RenderGlyphs(face.face(), spec.digitWidth, ascender, lineHeight);
    if (glyphs.empty()) throw std::runtime_error(std::string("no glyphs for ") + spec.name);

    int pageW = 128, usedH = 0;
    // The narrowest power-of-two page that keeps the page at most as high as
    // it is wide.
    while (!Pack(glyphs, pageW, usedH) || usedH > pageW) pageW *= 2;
    const int pageH = NextPowerOfTwo(usedH);

    Canvas page(pageW, pageH);
    page.BeginPixels();
    for (const auto& g : glyphs) {
        for (int row = 0; row < g.height; ++row) {
            uint32_t* out = page.Row(g.y + row) + g.x;
            for (int col = 0; col < g.width; ++col) {
                // White at the glyph's coverage, premultiplied.
                const uint32_t a = g.coverage[static_cast<std::size_t>(row) * g.width + col];
                out[col] = (a << 24) | (a << 16) | (a << 8) | a;
            }
        }
    }
    page.EndPixels();

    const std::string base = std::string("data/resources/") + spec.name;
    context.Write(base + ".png", page.Png());
    context.Write(base + ".fnt", Descriptor(spec, glyphs, ascender, lineHeight, pageW, pageH));
}

void BitmapFonts(AssetContext& context) {
    for (const auto& spec : fontSpecs) MakeFont(context, spec);
}

}  // namespace

}  // namespace assetgen

REGISTER_ASSET_MODULE("bitmapfonts", assetgen::BitmapFonts);
