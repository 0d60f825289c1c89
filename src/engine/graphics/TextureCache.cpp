/*
 * Shares one texture among all who ask for the same key, and reads an image file only when its
 * name is not yet known.
 */
#include "engine/graphics/TextureCache.h"

namespace mippo {

Ref<Texture> TextureCache::load(std::string_view fileName) {
    if (auto known = find(fileName)) return known;
    auto texture = Texture::load([name = std::string(fileName)] { return Image::load(name); });
    // A failed load is not stored, so the next request tries the file again.
    if (texture) insert(fileName, texture);
    return texture;
}

Ref<Texture> TextureCache::find(std::string_view key) const {
    const auto found = textures_.find(key);
    return found == textures_.end() ? nullptr : found->second;
}

void TextureCache::insert(std::string_view key, Ref<Texture> texture) {
    textures_[std::string(key)] = std::move(texture);
}

void TextureCache::remove(std::string_view key) { textures_.erase(std::string(key)); }

void TextureCache::clear() { textures_.clear(); }

TextureCache& textureCache() {
    static TextureCache cache;
    return cache;
}

}  // namespace mippo
