/*
 * Turns drawn pictures into screen masks and answers which stored masks a given one overlaps.
 * Write and the picture form of Test both go through MaskOf, which places the opaque texels that
 * TexelsOf caches per image id and frame. Entries own their finished masks, so they depend on
 * neither the image nor the cache afterwards.
 */
#include "platform/CollisionLayers.h"

#include <algorithm>

namespace platform {

void CollisionLayers::Clear(uint32_t layers) {
    // An entry written with set 3 and cleared with 1 keeps 2 and survives; cleared with 3 it
    // reaches 0 and is erased below.
    for (Entry& entry : entries_) entry.layers &= ~layers;
    std::erase_if(entries_, [](const Entry& entry) { return entry.layers == 0; });
    std::erase_if(texels_, [](const auto& kept) { return kept.second.image.expired(); });
}

const OpaqueTexels* CollisionLayers::TexelsOf(Image& image, int frame) {
    if (frame < 0 || frame >= image.Frames()) return nullptr;
    const std::pair<uint64_t, int> key{image.Id(), frame};
    const unsigned generation = image.Generation(frame);
    auto found = texels_.find(key);
    // A changed generation makes the cached texels stale, so the frame is read again and the same
    // key overwritten.
    if (found != texels_.end() && found->second.generation == generation) return &found->second.texels;
    // A picture that holds its pixels only until its texture is made lets
    // them go again once read here.
    const bool held = image.HoldsPixels(frame);
    OpaqueTexels texels(image.Frame(frame));
    if (!held) image.ReleasePixels(frame);
    // Map nodes don't move on insertion, so the returned pointer stays good until Clear drops the
    // entry or a re-read replaces its texels.
    Texels& kept = texels_[key];
    kept = Texels{image.weak_from_this(), generation, std::move(texels)};
    return &kept.texels;
}

CollisionMask CollisionLayers::MaskOf(Image& image, int frame, const DrawState& state, float x, float y) {
    const OpaqueTexels* texels = TexelsOf(image, frame);
    if (!texels) return {};
    return CollisionMask::OfPicture(*texels, image.HandleX(), image.HandleY(), state, x, y);
}

void CollisionLayers::Write(Image& image, int frame, const DrawState& state, float x, float y, uint32_t layers,
                            Identity identity) {
    if (layers == 0) return;
    CollisionMask mask = MaskOf(image, frame, state, x, y);
    if (mask.Box().Empty()) return;
    entries_.push_back(Entry{std::move(mask), layers, std::move(identity)});
}

std::vector<CollisionLayers::Identity> CollisionLayers::Test(const CollisionMask& mask, uint32_t layers) const {
    // An identity written twice can be reported twice.
    std::vector<Identity> hits;
    for (const Entry& entry : entries_)
        if ((entry.layers & layers) != 0 && entry.mask.Meets(mask)) hits.push_back(entry.identity);
    return hits;
}

std::vector<CollisionLayers::Identity> CollisionLayers::Test(Image& image, int frame, const DrawState& state, float x,
                                                             float y, uint32_t layers) {
    return Test(MaskOf(image, frame, state, x, y), layers);
}

}  // namespace platform
