#include "platform/GlTexture.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <memory>

#include "platform/Image.h"

namespace platform {

namespace {

unsigned contextCount = 0;
unsigned liveContext = 0;

GLint MinFilter(int flags) {
    const bool filtered = (flags & FILTEREDIMAGE) != 0;
    if ((flags & MIPMAPPEDIMAGE) != 0) return filtered ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST;
    return filtered ? GL_LINEAR : GL_NEAREST;
}

GLint MagFilter(int flags) { return (flags & FILTEREDIMAGE) != 0 ? GL_LINEAR : GL_NEAREST; }

bool AllOpaque(const Pixmap& pixels) {
    for (uint32_t p : pixels.Pixels())
        if ((p >> 24) != 0xFF) return false;
    return true;
}

}  // namespace

GlTexture::~GlTexture() {
    if (id != 0 && context == liveContext && liveContext != 0) {
        GLuint name = id;
        glDeleteTextures(1, &name);
    }
}

void GlContextStarted() { liveContext = ++contextCount; }
void GlContextEnded() { liveContext = 0; }

GlTexture* GlBindFrame(Image& image, int frame, unsigned& boundId) {
    if (liveContext == 0 || frame < 0 || frame >= image.Frames()) return nullptr;
    std::shared_ptr<void>& slot = image.DriverData(frame);
    auto* texture = static_cast<GlTexture*>(slot.get());
    if (texture && texture->context == liveContext) {
        if (boundId != texture->id) {
            glBindTexture(GL_TEXTURE_2D, texture->id);
            boundId = texture->id;
        }
        if (texture->generation == image.Generation(frame)) return texture;
    }
    const Pixmap& pixels = image.Frame(frame);
    if (pixels.Empty()) return nullptr;
    if (!texture || texture->context != liveContext) {
        auto made = std::make_shared<GlTexture>();
        GLuint name = 0;
        glGenTextures(1, &name);
        made->id = name;
        made->context = liveContext;
        texture = made.get();
        slot = std::move(made);
        glBindTexture(GL_TEXTURE_2D, texture->id);
        boundId = texture->id;
        const int flags = image.Flags();
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, MagFilter(flags));
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, MinFilter(flags));
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_GENERATE_MIPMAP, (flags & MIPMAPPEDIMAGE) != 0 ? GL_TRUE : GL_FALSE);
    }
    // 0xAARRGGBB words are B, G, R, A bytes on this machine; the packed
    // type reads them the same on any byte order.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels.Width(), pixels.Height(), 0, GL_BGRA,
                 GL_UNSIGNED_INT_8_8_8_8_REV, pixels.Pixels().data());
    texture->generation = image.Generation(frame);
    texture->opaque = AllOpaque(pixels);
    image.ReleasePixels(frame);
    return texture;
}

void GlSetExactFilter(GlTexture& texture, bool exact, int imageFlags) {
    if (texture.exactFilter == exact) return;
    texture.exactFilter = exact;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, exact ? GL_NEAREST : MagFilter(imageFlags));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, exact ? GL_NEAREST : MinFilter(imageFlags));
}

}  // namespace platform
