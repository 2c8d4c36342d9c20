#include "platform/GlTexture.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "platform/Image.h"
#include "platform/MipLevels.h"
#include "platform/System.h"
#include "platform/TextureSides.h"

namespace platform {

namespace {

unsigned contextCount = 0;
unsigned liveContext = 0;

// Every texture made, so that idle ones can be found. An entry whose image
// is gone, or whose frame holds another texture by now, is dropped.
struct Made {
    std::weak_ptr<Image> image;
    int frame;
    const GlTexture* texture;
};
std::vector<Made> made;
uint64_t bindCount = 0;
int64_t lastBindMs = 0;   // the time of the latest bind
uint64_t nextSweep = 0;
uint64_t idleBinds = 10000;
int64_t idleMs = 10000;
uint64_t sweepEvery = 1024;
uint64_t frameCount = 1;   // the frame being drawn
bool longerSides = true;

int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Lets go of every listed texture that idle() says is no longer wanted;
// the number let go.
template <typename Idle>
int LetTexturesGo(Idle idle, unsigned& boundId) {
    std::size_t kept = 0;
    int freed = 0;
    for (const Made& entry : made) {
        std::shared_ptr<Image> image = entry.image.lock();
        if (!image) continue;
        std::shared_ptr<void>& slot = image->DriverData(entry.frame);
        const auto* texture = static_cast<const GlTexture*>(slot.get());
        if (texture != entry.texture || texture->context != liveContext) continue;
        if (idle(*image, *texture)) {
            if (boundId == texture->id || boundId == texture->premultipliedId) boundId = 0;
            slot.reset();   // deletes the texture
            ++freed;
            continue;
        }
        made[kept++] = entry;
    }
    made.resize(kept);
    if (freed > 0) ReturnFreedMemory();
    return freed;
}

void LetIdleTexturesGo(const Image& current, int64_t now, unsigned& boundId) {
    LetTexturesGo(
        [&](const Image& image, const GlTexture& texture) {
            return &image != &current && bindCount - texture.lastBind > idleBinds && now - texture.lastUseMs > idleMs;
        },
        boundId);
}

GLint MinFilter(int flags) {
    const bool filtered = (flags & FILTEREDIMAGE) != 0;
    if ((flags & MIPMAPPEDIMAGE) != 0) return filtered ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST;
    return filtered ? GL_LINEAR : GL_NEAREST;
}

GLint MagFilter(int flags) { return (flags & FILTEREDIMAGE) != 0 ? GL_LINEAR : GL_NEAREST; }

// 0xAARRGGBB with each colour rounded to colour * alpha / 255.
uint32_t Premultiplied(uint32_t p) {
    const uint32_t a = p >> 24;
    uint32_t out = p & 0xFF000000u;
    for (int shift = 0; shift < 24; shift += 8) out |= ((((p >> shift) & 0xFFu) * a + 127) / 255) << shift;
    return out;
}

bool AllOpaque(const Pixmap& pixels) {
    for (uint32_t p : pixels.Pixels())
        if ((p >> 24) != 0xFF) return false;
    return true;
}

}  // namespace

GlTexture::~GlTexture() {
    if (context == liveContext && liveContext != 0) {
        const GLuint names[2] = {id, premultipliedId};
        glDeleteTextures(2, names);   // a zero name is passed over
    }
}

void GlContextStarted() { liveContext = ++contextCount; }
void GlContextEnded() {
    liveContext = 0;
    made.clear();
}

const GlTexture* GlFrameTexture(Image& image, int frame) {
    if (liveContext == 0 || frame < 0 || frame >= image.Frames()) return nullptr;
    const auto* texture = static_cast<const GlTexture*>(image.DriverData(frame).get());
    return texture && texture->context == liveContext ? texture : nullptr;
}

void GlTouchFrame(Image& image, int frame) {
    if (liveContext == 0 || frame < 0 || frame >= image.Frames()) return;
    auto* texture = static_cast<GlTexture*>(image.DriverData(frame).get());
    if (!texture || texture->context != liveContext) return;
    texture->lastBind = bindCount;
    texture->lastUseMs = lastBindMs;
    texture->lastFrame = frameCount;
}

int GlFrameShown(bool releaseUnused, unsigned& boundId) {
    int freed = 0;
    if (releaseUnused && liveContext != 0) {
        freed = LetTexturesGo([](const Image&, const GlTexture& texture) { return texture.lastFrame != frameCount; },
                              boundId);
    }
    ++frameCount;
    return freed;
}

void GlAllowLongerSides(bool allowed) { longerSides = allowed; }

void GlSetTextureIdleLimits(uint64_t binds, int64_t milliseconds, uint64_t every) {
    idleBinds = binds;
    idleMs = milliseconds;
    sweepEvery = every;
    nextSweep = bindCount + every;
}

GlTexture* GlBindFrame(Image& image, int frame, unsigned& boundId) {
    if (liveContext == 0 || frame < 0 || frame >= image.Frames()) return nullptr;
    const int64_t now = NowMs();
    lastBindMs = now;
    if (++bindCount >= nextSweep) {
        nextSweep = bindCount + sweepEvery;
        LetIdleTexturesGo(image, now, boundId);
    }
    std::shared_ptr<void>& slot = image.DriverData(frame);
    auto* texture = static_cast<GlTexture*>(slot.get());
    if (texture && texture->context == liveContext) {
        texture->lastBind = bindCount;
        texture->lastUseMs = now;
        texture->lastFrame = frameCount;
        if (boundId != texture->id) {
            glBindTexture(GL_TEXTURE_2D, texture->id);
            boundId = texture->id;
        }
        if (texture->generation == image.Generation(frame)) return texture;
    }
    const Pixmap& pixels = image.Frame(frame);
    if (pixels.Empty()) return nullptr;
    if (!texture || texture->context != liveContext) {
        auto fresh = std::make_shared<GlTexture>();
        GLuint name = 0;
        glGenTextures(1, &name);
        fresh->id = name;
        fresh->context = liveContext;
        texture = fresh.get();
        slot = std::move(fresh);
        texture->lastBind = bindCount;
        texture->lastUseMs = now;
        texture->lastFrame = frameCount;
        // A picture nobody holds in a shared pointer is never listed, and
        // keeps its texture while it lives.
        if (std::weak_ptr<Image> holder = image.weak_from_this(); !holder.expired())
            made.push_back({std::move(holder), frame, texture});
        glBindTexture(GL_TEXTURE_2D, texture->id);
        boundId = texture->id;
        const int flags = image.Flags();
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, MagFilter(flags));
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, MinFilter(flags));
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    // 0xAARRGGBB words are B, G, R, A bytes on this machine; the packed
    // type reads them the same on any byte order.
    // Unsized, so that the driver may keep the texels in the order given
    // (a software renderer copies and blends such rows directly).
    const int textureW = longerSides ? TextureSide(pixels.Width()) : pixels.Width();
    const int textureH = longerSides ? TextureSide(pixels.Height()) : pixels.Height();
    auto upload = [&](int level, const Pixmap& texels) {
        const int w = std::max(1, textureW >> level), h = std::max(1, textureH >> level);
        const bool grows = w > texels.Width() || h > texels.Height();
        const Pixmap padded = grows ? PadToTexture(texels, w, h) : Pixmap();
        const Pixmap& up = grows ? padded : texels;
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA, up.Width(), up.Height(), 0, GL_BGRA,
                     GL_UNSIGNED_INT_8_8_8_8_REV, up.Pixels().data());
    };
    upload(0, pixels);
    texture->right = float(pixels.Width()) / float(textureW);
    texture->bottom = float(pixels.Height()) / float(textureH);
    if ((image.Flags() & MIPMAPPEDIMAGE) != 0) {
        // Every level down to 1 x 1: with one missing the texture is
        // incomplete, and shows nothing of the picture drawn smaller.
        Pixmap level = HalfSize(pixels);
        for (int n = 1;; ++n) {
            upload(n, level);
            if (level.Width() == 1 && level.Height() == 1) break;
            level = HalfSize(level);
        }
    }
    texture->generation = image.Generation(frame);
    texture->opaque = AllOpaque(pixels);
    image.ReleasePixels(frame);
    return texture;
}

bool GlBindPremultiplied(GlTexture& texture, unsigned& boundId) {
    if (texture.opaque) return true;
    if (texture.premultipliedId != 0 && texture.premultipliedGeneration == texture.generation) {
        if (boundId != texture.premultipliedId) {
            glBindTexture(GL_TEXTURE_2D, texture.premultipliedId);
            boundId = texture.premultipliedId;
        }
        return true;
    }
    // The frame's pixels were let go once loaded: the texture holds them.
    GLint width = 0, height = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
    if (width <= 0 || height <= 0) return false;
    std::vector<uint32_t> texels(static_cast<std::size_t>(width) * height);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, texels.data());
    for (uint32_t& p : texels) p = Premultiplied(p);
    if (texture.premultipliedId == 0) {
        GLuint name = 0;
        glGenTextures(1, &name);
        if (name == 0) return false;
        texture.premultipliedId = name;
        glBindTexture(GL_TEXTURE_2D, name);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    } else {
        glBindTexture(GL_TEXTURE_2D, texture.premultipliedId);
    }
    boundId = texture.premultipliedId;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
                 texels.data());
    texture.premultipliedGeneration = texture.generation;
    return true;
}

void GlSetExactFilter(GlTexture& texture, bool exact, int imageFlags) {
    if (texture.exactFilter == exact) return;
    texture.exactFilter = exact;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, exact ? GL_NEAREST : MagFilter(imageFlags));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, exact ? GL_NEAREST : MinFilter(imageFlags));
    // Drawn exactly, a mip-mapped picture shows its first level only; with
    // the others out of reach too, a software renderer draws it with the
    // code it has for pictures without levels instead of compiling more.
    if ((imageFlags & MIPMAPPEDIMAGE) != 0) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, exact ? 0 : 1000);
}

}  // namespace platform
