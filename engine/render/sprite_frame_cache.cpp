#include "engine/render/sprite_frame_cache.h"

#include "engine/platform/file_utils.h"
#include "engine/platform/log.h"
#include "engine/render/property_list.h"
#include "engine/render/texture.h"
#include "engine/render/texture_cache.h"

namespace engine {
namespace {

std::string folderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Reads one frame entry; false when a required field is missing or malformed.
bool readFrame(const PlistValue& entry, SpriteFrame& frame) {
    if (!parseBraceRect(entry["frame"].asString(), frame.x, frame.y, frame.width, frame.height)) {
        return false;
    }
    frame.rotated = entry["rotated"].asBool(false);
    if (entry["offset"].type() != PlistValue::Type::Missing &&
        !parseBracePair(entry["offset"].asString(), frame.offsetX, frame.offsetY)) {
        return false;
    }
    frame.originalWidth = frame.width;
    frame.originalHeight = frame.height;
    if (entry["sourceSize"].type() != PlistValue::Type::Missing &&
        !parseBracePair(entry["sourceSize"].asString(), frame.originalWidth,
                        frame.originalHeight)) {
        return false;
    }
    return frame.width >= 0 && frame.height >= 0 && frame.originalWidth >= 0 &&
           frame.originalHeight >= 0;
}

}  // namespace

SpriteFrameCache& SpriteFrameCache::shared() {
    static SpriteFrameCache cache;
    return cache;
}

int SpriteFrameCache::addSpriteFrames(const std::string& plistPath,
                                      const std::string& texturePath) {
    std::optional<std::string> text = FileUtils::readFile(FileUtils::fullPathForAsset(plistPath));
    if (!text) {
        if (failedSheets_.insert(plistPath).second) {
            ENGINE_LOGW("frames", "sheet %s is missing", plistPath.c_str());
        }
        return 0;
    }
    return addSpriteFramesFromText(*text, plistPath, texturePath);
}

int SpriteFrameCache::addSpriteFramesFromText(const std::string& plistText,
                                              const std::string& sheetName,
                                              const std::string& texturePath) {
    auto fail = [&](const char* why) {
        if (failedSheets_.insert(sheetName).second) {
            ENGINE_LOGW("frames", "sheet %s: %s", sheetName.c_str(), why);
        }
        return 0;
    };
    std::string error;
    std::optional<PlistValue> root = parsePropertyList(plistText, &error);
    if (!root || !root->isDictionary()) {
        return fail(root ? "not a dictionary" : error.c_str());
    }
    const PlistValue& frames = (*root)["frames"];
    if (!frames.isDictionary()) {
        return fail("no frames");
    }
    std::string textureKey = texturePath;
    if (textureKey.empty()) {
        std::string fileName = (*root)["metadata"]["textureFileName"].asString();
        if (fileName.empty()) {
            return fail("no texture named");
        }
        textureKey = folderOf(sheetName) + fileName;
    }
    TexturePtr texture = TextureCache::shared().load(textureKey);
    if (!texture) {
        return fail("its texture cannot be read");
    }
    int added = 0;
    for (const auto& [name, entry] : frames.members()) {
        auto frame = std::make_shared<SpriteFrame>();
        frame->name = name;
        frame->texture = texture;
        bool fits = readFrame(entry, *frame);
        float usedWidth = frame->rotated ? frame->height : frame->width;
        float usedHeight = frame->rotated ? frame->width : frame->height;
        if (!fits || frame->x < 0 || frame->y < 0 || frame->x + usedWidth > texture->width() ||
            frame->y + usedHeight > texture->height()) {
            ENGINE_LOGW("frames", "sheet %s: frame %s is malformed or outside its texture",
                        sheetName.c_str(), name.c_str());
            continue;
        }
        frames_[name] = std::move(frame);
        ++added;
    }
    return added;
}

SpriteFramePtr SpriteFrameCache::frameByName(const std::string& name) const {
    auto found = frames_.find(name);
    return found == frames_.end() ? nullptr : found->second;
}

void SpriteFrameCache::addFrame(const std::string& name, SpriteFramePtr frame) {
    if (frame) {
        frames_[name] = std::move(frame);
    }
}

void SpriteFrameCache::removeFrameByName(const std::string& name) {
    frames_.erase(name);
}

void SpriteFrameCache::clear() {
    frames_.clear();
    failedSheets_.clear();
}

}  // namespace engine
