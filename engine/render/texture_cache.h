#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/render/texture.h"

namespace engine {

// One texture per path for the whole process. Paths are relative to the asset root (or
// absolute). Ownership is shared, so a texture removed from the cache lives on in the frames
// and sprites that still show it. While a screen is open, a picture read from a file goes to
// its renderer as soon as it is decoded, and its decoded pixels go (see Texture).
class TextureCache {
public:
    static TextureCache& shared();

    // The texture of the picture at the path, decoded on first use; null when the file is
    // missing or unreadable (logged once per path; later calls are quiet).
    TexturePtr load(const std::string& path);
    // Loads every path not yet cached, decoding the files side by side on worker threads (the
    // cache and the renderer are only touched on the calling thread; with a screen open, large
    // pictures go in waves so that few are held twice at once). Same results and log lines as
    // calling load() for each; returns how many of the paths are cached afterwards.
    size_t loadAll(const std::vector<std::string>& paths);
    // The texture already cached under the key, or null; never reads a file.
    TexturePtr find(const std::string& key) const;
    // Puts a texture made in memory under a key. A key already in use keeps its texture and
    // the new one is dropped, so one key never names two pictures.
    TexturePtr add(const std::string& key, TexturePtr texture);

    void remove(const std::string& key);
    // Drops every texture that nothing but the cache holds (no frame, sprite or label), so its
    // pixels go; a later load() reads the file again. Returns how many were dropped.
    size_t removeUnusedTextures();
    void clear();

private:
    std::unordered_map<std::string, TexturePtr> textures_;
    std::unordered_set<std::string> missing_;
};

}  // namespace engine
