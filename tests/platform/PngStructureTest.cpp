// A PNG is checked and measured by its structure when it loads, and decoded
// only when its pixels are wanted: the check must refuse what the decoder
// refuses for damage, and take what it takes; a file cut short it refuses
// even where the decoder would still make do.
#include <gtest/gtest.h>

#include <zlib.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/Image.h"
#include "platform/Pixmap.h"
#include "platform/PngStructure.h"

using platform::Image;
using platform::Pixmap;

namespace {

using Bytes = std::vector<uint8_t>;

uint32_t BigEndian(const uint8_t* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

void PutBigEndian(uint8_t* p, uint32_t v) {
    p[0] = uint8_t(v >> 24);
    p[1] = uint8_t(v >> 16);
    p[2] = uint8_t(v >> 8);
    p[3] = uint8_t(v);
}

// Where each chunk of a PNG starts, by type.
std::size_t ChunkAt(const Bytes& png, const char* type) {
    for (std::size_t at = 8; at + 12 <= png.size(); at += 12 + BigEndian(&png[at]))
        if (std::memcmp(&png[at + 4], type, 4) == 0) return at;
    ADD_FAILURE() << "no " << type << " chunk";
    return 8;
}

// The chunk's checksum made right again after a change to its body.
void Reseal(Bytes& png, std::size_t at) {
    const uint32_t length = BigEndian(&png[at]);
    const uint32_t sum = static_cast<uint32_t>(crc32(crc32(0L, Z_NULL, 0), &png[at + 4], length + 4));
    PutBigEndian(&png[at + 8 + length], sum);
}

Bytes Chunk(const char* type, const Bytes& body) {
    Bytes chunk(12 + body.size());
    PutBigEndian(chunk.data(), static_cast<uint32_t>(body.size()));
    std::memcpy(&chunk[4], type, 4);
    std::copy(body.begin(), body.end(), chunk.begin() + 8);
    Reseal(chunk, 0);
    return chunk;
}

Bytes Picture() {
    Pixmap pixmap(37, 21);
    for (int y = 0; y < 21; ++y)
        for (int x = 0; x < 37; ++x) pixmap.WritePixel(x, y, 0x80000000u | uint32_t(x * 6) << 16 | uint32_t(y * 11));
    return platform::EncodePixmapPNG(pixmap);
}

}  // namespace

TEST(PngStructure, TakesWhatTheDecoderTakesAndRefusesDamage) {
    struct Case {
        const char* name;
        std::function<void(Bytes&)> change;
        bool whole;
        bool decodes;
    };
    const Case cases[] = {
        {"the file as written", [](Bytes&) {}, true, true},
        {"cut inside the image data", [](Bytes& b) { b.resize(ChunkAt(b, "IDAT") + 20); }, false, false},
        {"cut before the end chunk", [](Bytes& b) { b.resize(ChunkAt(b, "IEND")); }, false, true},
        {"cut inside the header", [](Bytes& b) { b.resize(20); }, false, false},
        {"a byte of the image data changed", [](Bytes& b) { b[ChunkAt(b, "IDAT") + 10] ^= 0x40; }, false, false},
        {"a byte of the header changed", [](Bytes& b) { b[ChunkAt(b, "IHDR") + 11] ^= 0x01; }, false, false},
        {"an ancillary chunk with a wrong checksum, which the decoder leaves out",
         [](Bytes& b) {
             Bytes text = Chunk("tEXt", {'a', 0, 'b'});
             text.back() ^= 0xFF;
             b.insert(b.begin() + static_cast<long>(ChunkAt(b, "IDAT")), text.begin(), text.end());
         },
         true, true},
        {"an unknown critical chunk",
         [](Bytes& b) {
             const Bytes odd = Chunk("ZZZZ", {1, 2, 3});
             b.insert(b.begin() + static_cast<long>(ChunkAt(b, "IDAT")), odd.begin(), odd.end());
         },
         false, false},
        {"a colour type that does not exist",
         [](Bytes& b) {
             b[ChunkAt(b, "IHDR") + 8 + 9] = 7;
             Reseal(b, ChunkAt(b, "IHDR"));
         },
         false, false},
        {"a palette picture without its palette",
         [](Bytes& b) {
             b[ChunkAt(b, "IHDR") + 8 + 9] = 3;
             Reseal(b, ChunkAt(b, "IHDR"));
         },
         false, false},
        {"a side above the picture limit",
         [](Bytes& b) {
             PutBigEndian(&b[ChunkAt(b, "IHDR") + 8], platform::maxPictureSide + 1);
             Reseal(b, ChunkAt(b, "IHDR"));
         },
         false, false},
        {"no image data",
         [](Bytes& b) {
             const std::size_t at = ChunkAt(b, "IDAT");
             b.erase(b.begin() + static_cast<long>(at), b.begin() + static_cast<long>(at + 12 + BigEndian(&b[at])));
         },
         false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes png = Picture();
        c.change(png);
        int w = 0, h = 0;
        EXPECT_EQ(platform::PngStructureWhole(png, w, h), c.whole);
        const Pixmap decoded = platform::LoadPixmap(png);
        EXPECT_EQ(!decoded.Empty(), c.decodes) << "the decoder disagrees";
        if (c.whole) {
            EXPECT_EQ(w, 37);
            EXPECT_EQ(h, 21);
        }
    }
}

// Checksums that hold over data that does not inflate pass the check: the
// picture loads at its size and draws nothing, as one whose file went
// missing after loading does.
TEST(PngStructure, DataThatDoesNotInflateIsFoundWhenThePixelsAreWanted) {
    Bytes png = Picture();
    const std::size_t at = ChunkAt(png, "IDAT");
    for (uint32_t i = 0; i < BigEndian(&png[at]); ++i) png[at + 8 + i] = uint8_t(0xA5 ^ i);
    Reseal(png, at);
    ASSERT_TRUE(platform::LoadPixmap(png).Empty());
    auto image = Image::FromEncoded(std::make_shared<const Bytes>(png));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->Width(), 37);
    EXPECT_EQ(image->Height(), 21);
    EXPECT_TRUE(image->Frame(0).Empty());
}
