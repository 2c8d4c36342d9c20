// Pictures whose headers claim more than the game can use must be refused
// before anything is allocated for them, and a good picture is decoded
// without a second full-size copy. This file counts the bytes held through
// operator new in this test program, so the peak of one call can be read.
#include <gtest/gtest.h>

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <new>

#include "platform/Pixmap.h"

namespace {

std::atomic<std::size_t> liveBytes{0};
std::atomic<std::size_t> peakBytes{0};

void Count(void* memory) {
    const std::size_t now = liveBytes += malloc_usable_size(memory);
    std::size_t peak = peakBytes.load();
    while (now > peak && !peakBytes.compare_exchange_weak(peak, now)) {
    }
}

}  // namespace

// Kept out of line: inlined into their callers, the compiler would pair
// this malloc and free with new and delete expressions and warn.
[[gnu::noinline]] void* operator new(std::size_t size) {
    void* memory = std::malloc(size ? size : 1);
    if (!memory) throw std::bad_alloc();
    Count(memory);
    return memory;
}
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    if (memory) liveBytes -= malloc_usable_size(memory);
    std::free(memory);
}
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { operator delete(memory); }

namespace {

// The most held at once during the call, above what was held before it.
template <typename F>
std::size_t PeakOf(F&& call) {
    const std::size_t before = liveBytes.load();
    peakBytes = before;
    call();
    return peakBytes.load() - before;
}

constexpr std::size_t MiB = 1024 * 1024;

std::vector<uint8_t> ReadFixture(const std::string& name) {
    std::ifstream in(std::string(ZM_TEST_FIXTURES) + "/" + name, std::ios::binary);
    EXPECT_TRUE(in) << name;
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The JPEG with its frame header claiming another size.
std::vector<uint8_t> JpegClaiming(int width, int height) {
    std::vector<uint8_t> bytes = ReadFixture("platform/red_blue_16x8.jpg");
    for (std::size_t i = 2; i + 9 < bytes.size(); ++i) {
        if (bytes[i] == 0xFF && bytes[i + 1] == 0xC0) {
            bytes[i + 5] = static_cast<uint8_t>(height >> 8);
            bytes[i + 6] = static_cast<uint8_t>(height);
            bytes[i + 7] = static_cast<uint8_t>(width >> 8);
            bytes[i + 8] = static_cast<uint8_t>(width);
            return bytes;
        }
    }
    ADD_FAILURE() << "no frame header";
    return bytes;
}

}  // namespace

TEST(DamagedPicture, AHugeClaimIsRefusedBeforeAnythingIsAllocated) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    const Case cases[] = {
        {"a PNG header of 16384 x 16384 without its pixels", ReadFixture("damaged/png-header-16384-square.png")},
        {"a JPEG claiming 16000 x 16000", JpegClaiming(16000, 16000)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::Pixmap map;
        EXPECT_LT(PeakOf([&] { map = platform::LoadPixmap(c.bytes); }), MiB);
        EXPECT_TRUE(map.Empty());
    }
}

TEST(DamagedPicture, NoSideMayPass4096) {
    struct Case {
        int width, height;
        bool decodes;
    };
    const Case cases[] = {{4096, 1, true}, {1, 4096, true}, {4097, 1, false}, {1, 4097, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        const std::vector<uint8_t> png = platform::EncodePixmapPNG(platform::Pixmap(c.width, c.height, 0xFF336699u), 1);
        ASSERT_FALSE(png.empty());
        platform::Pixmap map = platform::LoadPixmap(png);
        EXPECT_EQ(!map.Empty(), c.decodes);
        if (!map.Empty()) {
            EXPECT_EQ(map.ReadPixel(c.width - 1, c.height - 1), 0xFF336699u);
        }
    }
}

TEST(DamagedPicture, APngIsDecodedStraightIntoItsMap) {
    platform::Pixmap source(512, 512);
    for (int y = 0; y < 512; ++y)
        for (int x = 0; x < 512; ++x)
            source.WritePixel(x, y, (uint32_t(x * 7 + y) << 24) | (uint32_t(x) << 16) | (uint32_t(y) << 8) | uint32_t(x ^ y));
    const std::vector<uint8_t> png = platform::EncodePixmapPNG(source, 1);
    platform::Pixmap map;
    const std::size_t peak = PeakOf([&] { map = platform::LoadPixmap(png); });
    EXPECT_EQ(map.Pixels(), source.Pixels());
    // The map itself is 1 MiB; a second full-size buffer would double it.
    EXPECT_LT(peak, MiB + MiB / 4);
}
