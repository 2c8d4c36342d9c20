/*
 * Copies, mirrors, draws and blends pixels of image frames. Block copying goes through one
 * routine, which cuts the block to both images, takes a private copy and writes it out pixel by
 * pixel; the plain copy is that routine with flip 0. Blending works straight on a pixel map and
 * skips pixels beyond its right and bottom edges. The int results are 0 whether or not anything
 * was drawn or copied, so they tell a caller nothing.
 */
#include "graphics/PixmapHelpers.h"

#include <algorithm>

#include "core/DrawingLayer.h"
#include "platform/Exceptions.h"
#include "platform/Image.h"
#include "platform/Pixmap.h"

std::shared_ptr<platform::Image> ccCopyImage(const platform::Image& image) { return image.Copy(); }

int ccCopyImageRect(const platform::Image& src, int sx, int sy, int w, int h, platform::Image& dst, int dx,
                    int dy) {
    return ccCopyImageToImage(src, sx, sy, w, h, dst, dx, dy, 0);
}

int ccCopyImageToImage(const platform::Image& src, int sx, int sy, int w, int h, platform::Image& dst, int dx,
                       int dy, int flip) {
    if (sx >= src.Width() || sy >= src.Height() || dx >= dst.Width() || dy >= dst.Height()) return 0;
    // A width of 50 from column 80 of a 100-wide source to column 50 of a 64-wide target becomes
    // min(50, 20, 14) = 14. Mirroring comes afterwards, so it turns the cut block and not the one
    // asked for.
    w = std::min({w, src.Width() - sx, dst.Width() - dx});
    h = std::min({h, src.Height() - sy, dst.Height() - dy});
    if (flip < 0 || flip > 3 || w <= 0 || h <= 0) return 0;
    // Bit 0 of flip mirrors the columns and bit 1 the rows, so 3 does both.
    const bool mirrorX = (flip & 1) != 0;
    const bool mirrorY = (flip & 2) != 0;
    const platform::Pixmap& from = src.Frame(0);
    // A copy of the source first: src and dst may be one image.
    const platform::Pixmap block = from.Window(sx, sy, w, h);
    platform::Pixmap& to = dst.LockFrame(0);
    for (int j = 0; j < h; ++j) {
        const int row = mirrorY ? h - 1 - j : j;
        for (int i = 0; i < w; ++i) {
            // In a mirrored block 14 wide, column 0 of the target takes column 13 of the source.
            const int column = mirrorX ? w - 1 - i : i;
            to.WritePixel(dx + i, dy + j, block.ReadPixel(column, row));
        }
    }
    return 0;
}

int ccDrawImageRect(const platform::Image& image, int x, int y, int sx, int sy, int w, int h) {
    // The size goes to Window as given, without the cutting done for block copies. A new image is
    // built on every call, so the cost grows with the area and the number of draws.
    const auto part = platform::Image::FromPixmap(image.Frame(0).Window(sx, sy, w, h), -1);
    if (part) ccRenderer().DrawImage(*part, static_cast<float>(x), static_cast<float>(y), 0);
    return 0;
}

int ccDrawOnPixmap(const platform::Image* image, int frame, platform::Pixmap& pixmap, int x, int y, float alpha,
                   float light) {
    if (!image) throw TRuntimeException(u"image doesnt exist");
    const platform::Pixmap& pixels = image->Frame(frame);
    for (int i = 0; i < pixels.Width(); ++i) {
        for (int j = 0; j < pixels.Height(); ++j) {
            if (x + i >= pixmap.Width() || y + j >= pixmap.Height()) continue;
            const uint32_t s = pixels.ReadPixel(i, j);
            const uint32_t d = pixmap.ReadPixel(x + i, y + j);
            const float sA = static_cast<float>(ARGB_Alpha(s)) * alpha;
            // Leaves the target pixel as it is, including the colour bits of a fully clear one.
            if (sA == 0.0f) continue;
            // An opaque source covers whatever was there.
            const float dA = sA == 255.0f ? 0.0f : static_cast<float>(ARGB_Alpha(d));
            // Half-strength red 200 over opaque red 100: sA is 127.5 and dA 255, so total is 382.
            // The source gives 200 * 127.5 / 382 = 66.75 and the target 100 * (255 / 382) squared
            // = 44.56, together 111. The alpha stored is capped at 255, but the shares use the
            // uncapped total.
            const int total = static_cast<int>(dA + sA);
            // A faint source over a clear pixel adds up to no whole alpha
            // at all; nothing of either side is left then.
            const auto channel = [&](int source, int kept) {
                if (total == 0) return 0;
                const float share = dA / static_cast<float>(total);
                return static_cast<int>(static_cast<float>(source) * light * sA / static_cast<float>(total) +
                                        static_cast<float>(kept) * share * share);
            };
            pixmap.WritePixel(x + i, y + j,
                              ARGB_Color(std::min(total, 255), channel(ARGB_Red(s), ARGB_Red(d)),
                                         channel(ARGB_Green(s), ARGB_Green(d)), channel(ARGB_Blue(s), ARGB_Blue(d))));
        }
    }
    return 0;
}
