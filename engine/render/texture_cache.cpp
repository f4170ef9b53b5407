#include "engine/render/texture_cache.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "engine/platform/file_utils.h"
#include "engine/platform/log.h"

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

size_t TextureCache::loadAll(const std::vector<std::string>& paths) {
    struct Job {
        std::string path;
        std::string fullPath;
        std::unique_ptr<Texture> texture;
        std::string error;
    };
    std::vector<Job> jobs;
    for (const std::string& path : paths) {
        bool queued =
            std::any_of(jobs.begin(), jobs.end(), [&](const Job& job) { return job.path == path; });
        if (!path.empty() && !find(path) && !missing_.count(path) && !queued) {
            jobs.push_back(Job{path, FileUtils::fullPathForAsset(path), nullptr, {}});
        }
    }
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i = next++; i < jobs.size(); i = next++) {
            jobs[i].texture = Texture::decodeFile(jobs[i].fullPath, &jobs[i].error);
        }
    };
    // SDL's own threads, so that the per-thread error text SDL keeps is freed when they end.
    auto run = [](void* data) -> int {
        (*static_cast<decltype(work)*>(data))();
        return 0;
    };
    size_t workers =
        std::min<size_t>(jobs.size(), std::max(1u, std::thread::hardware_concurrency()));
    std::vector<SDL_Thread*> threads;
    for (size_t i = 1; i < workers; ++i) {
        if (SDL_Thread* thread = SDL_CreateThread(run, "texture decode", &work)) {
            threads.push_back(thread);
        }
    }
    work();  // the calling thread decodes too, and alone if no thread could start
    for (SDL_Thread* thread : threads) {
        SDL_WaitThread(thread, nullptr);
    }
    for (Job& job : jobs) {
        if (!job.texture) {
            if (!job.error.empty()) {  // else the conversion has logged it
                ENGINE_LOGW("texture", "cannot read picture %s: %s", job.fullPath.c_str(),
                            job.error.c_str());
            }
            missing_.insert(job.path);
            continue;
        }
        add(job.path, std::move(job.texture));
    }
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
