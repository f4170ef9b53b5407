/*
 * Keeps one shared texture per key and a set of paths that failed to load; a key is never in both.
 * Loading looks in the cache first, then in the failed set, and only then reads a file. Textures
 * enter through add(), which refuses null, so a null from find() means not cached.
 */
#include "engine/render/texture_cache.h"

#include <algorithm>

#include "engine/platform/file_utils.h"
#include "engine/platform/log.h"
#include "engine/render/sdl_drawing.h"
#include "engine/render/side_by_side_decode.h"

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
    // Uploading first lets a file's decoded pixels go before the next picture is read; a failed
    // upload still leaves the texture cached.
    uploadToLoadingRenderer(*texture);
    return add(path, std::move(texture));
}

size_t TextureCache::loadAll(const std::vector<std::string>& paths) {
    std::vector<std::string> queued;
    std::vector<std::string> fullPaths;
    for (const std::string& path : paths) {
        // A path listed twice is decoded once, since its first entry is not cached until decoding
        // starts below.
        if (!path.empty() && !find(path) && !missing_.count(path) &&
            std::find(queued.begin(), queued.end(), path) == queued.end()) {
            queued.push_back(path);
            fullPaths.push_back(FileUtils::fullPathForAsset(path));
        }
    }
    std::vector<std::string> errors(queued.size());
    decodeSideBySide(fullPaths, loadingRenderer() != nullptr,
                     [&](size_t i, std::unique_ptr<Texture> texture, const std::string& error) {
                         if (texture) {
                             uploadToLoadingRenderer(*texture);
                             add(queued[i], std::move(texture));
                         } else {
                             errors[i] = error;
                         }
                     });
    for (size_t i = 0; i < queued.size(); ++i) {  // in the order asked for, as load() logs
        if (find(queued[i])) {
            continue;
        }
        if (!errors[i].empty()) {  // else the conversion has logged it
            ENGINE_LOGW("texture", "cannot read picture %s: %s", fullPaths[i].c_str(),
                        errors[i].c_str());
        }
        missing_.insert(queued[i]);
    }
    // Counts entries, not distinct pictures: a path given twice and cached adds 2.
    return static_cast<size_t>(std::count_if(paths.begin(), paths.end(),
                                             [&](const std::string& path) { return find(path); }));
}

TexturePtr TextureCache::find(const std::string& key) const {
    auto found = textures_.find(key);
    return found == textures_.end() ? nullptr : found->second;
}

TexturePtr TextureCache::add(const std::string& key, TexturePtr texture) {
    if (!texture) {
        return nullptr;
    }
    // Without this, a path that once failed would stay refused by load() after
    // removeUnusedTextures() dropped the texture added here.
    missing_.erase(key);
    auto& slot = textures_[key];
    if (!slot) {
        slot = std::move(texture);
    }
    return slot;
}

void TextureCache::remove(const std::string& key) {
    textures_.erase(key);
    // Forgetting the failure too lets the next load() try the file again.
    missing_.erase(key);
}

size_t TextureCache::removeUnusedTextures() {
    // A count of 1 is the cache's own reference; a texture added under two keys counts 2 and
    // stays.
    return std::erase_if(textures_,
                         [](const auto& entry) { return entry.second.use_count() == 1; });
}

void TextureCache::clear() {
    textures_.clear();
    missing_.clear();
}

}  // namespace engine
