#pragma once
// Collision layers of the drawing layer: pictures are written into them as
// their masks (where the renderer would draw them), each entry with an
// identity of the caller's, and a picture or a rectangle tested against
// them answers which entries it shares a pixel with. There are 32 layers,
// named by the bits of a set: layer 1 is the lowest bit, so the set 1 is
// layer 1 alone and 3 is layers 1 and 2.
//
// The layers keep, for every picture written or tested, which of its
// texels are opaque, so that a picture whose pixels are decoded on demand
// is decoded once for them rather than at every write; pictures that are
// gone are forgotten at the next Clear.
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/CollisionMask.h"
#include "platform/Image.h"

namespace platform {

constexpr uint32_t collisionLayer1 = 1;
constexpr uint32_t allCollisionLayers = 0xFFFFFFFFu;

class CollisionLayers {
public:
    // Who an entry stands for; held weakly, so an entry keeps nothing alive.
    using Identity = std::weak_ptr<const void>;

    // Empties the layers of the set; an entry also in other layers stays
    // in those.
    void Clear(uint32_t layers = allCollisionLayers);
    // Writes the frame drawn at (x, y) with the state into every layer of
    // the set. A frame the image does not have, or one drawn wholly out of
    // drawing's reach, writes nothing.
    void Write(Image& image, int frame, const DrawState& state, float x, float y, uint32_t layers,
               Identity identity = {});
    // The entries of the layers of the set that share a pixel with the
    // mask, in the order they were written: their identities (an empty one
    // for an entry written without, or whose owner is gone). None: no
    // collision.
    std::vector<Identity> Test(const CollisionMask& mask, uint32_t layers) const;
    // The same for the frame drawn at (x, y) with the state.
    std::vector<Identity> Test(Image& image, int frame, const DrawState& state, float x, float y,
                               uint32_t layers);
    // The frame's pixels as drawn at (x, y) with the state; nothing for a
    // frame the image does not have.
    CollisionMask MaskOf(Image& image, int frame, const DrawState& state, float x, float y);
    // Entries in any layer.
    int Entries() const { return static_cast<int>(entries_.size()); }

private:
    struct Entry {
        CollisionMask mask;
        uint32_t layers;
        Identity identity;
    };
    struct Texels {
        std::weak_ptr<const Image> image;
        unsigned generation;
        OpaqueTexels texels;
    };
    const OpaqueTexels* TexelsOf(Image& image, int frame);

    std::vector<Entry> entries_;
    std::map<std::pair<uint64_t, int>, Texels> texels_;
};

}  // namespace platform
