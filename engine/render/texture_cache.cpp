#include "engine/render/texture_cache.h"

#include "engine/platform/file_utils.h"

namespace engine {

TextureCache& TextureCache::shared() {
    static TextureCache cache;
    return cache;
}

TexturePtr TextureCache::load(const std::string& path) {
    if (TexturePtr cached = find(path)) {
        return cached;
    }
    if (path.empty() || missing_.count(path)) {
        return nullptr;
    }
    TexturePtr texture = Texture::fromFile(FileUtils::fullPathForAsset(path));
    if (!texture) {
        missing_.insert(path);  // Texture::fromFile has logged it
        return nullptr;
    }
    return add(path, std::move(texture));
}

TexturePtr TextureCache::find(const std::string& key) const {
    auto found = textures_.find(key);
    return found == textures_.end() ? nullptr : found->second;
}

TexturePtr TextureCache::add(const std::string& key, TexturePtr texture) {
    if (!texture) {
        return nullptr;
    }
    missing_.erase(key);
    auto& slot = textures_[key];
    if (!slot) {
        slot = std::move(texture);
    }
    return slot;
}

void TextureCache::remove(const std::string& key) {
    textures_.erase(key);
    missing_.erase(key);
}

void TextureCache::clear() {
    textures_.clear();
    missing_.clear();
}

}  // namespace engine
