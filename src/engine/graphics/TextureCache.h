#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/graphics/Texture.h"

namespace mippo {

/// Textures by key, kept until removed.
class TextureCache {
public:
    /// The image file's texture, keyed by its name. A missing or damaged file is reported and gives null.
    Ref<Texture> load(std::string_view fileName);
    Ref<Texture> find(std::string_view key) const;
    void insert(std::string_view key, Ref<Texture> texture);
    void remove(std::string_view key);
    void clear();

private:
    std::map<std::string, Ref<Texture>, std::less<>> textures_;
};

TextureCache& textureCache();

}  // namespace mippo
