/*
 * Turns property-list sheets into named frames that share one texture, and finds or drops them by
 * name. A sheet is first parsed into its texture key and entries, then its texture is loaded, and
 * only then are its frames checked and stored, so a sheet that fails early leaves the cached
 * frames untouched. Every way of adding a sheet ends in the same storing step, which also records
 * the names stored, so that the sheet can later be removed by the name it was added under.
 */
#include "engine/render/sprite_frame_cache.h"

#include "engine/platform/file_utils.h"
#include "engine/platform/log.h"
#include "engine/render/property_list.h"
#include "engine/render/texture.h"
#include "engine/render/texture_cache.h"

namespace engine {
namespace {

// Keeps the slash, so a file name can be appended directly: "ui/a.plist" gives "ui/", and
// "a.plist" gives an empty string.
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
    // An absent offset keeps the frame's default of 0, 0; one that is present but malformed
    // rejects the whole frame.
    if (entry["offset"].type() != PlistValue::Type::Missing &&
        !parseBracePair(entry["offset"].asString(), frame.offsetX, frame.offsetY)) {
        return false;
    }
    // Without a source size the picture counts as untrimmed, so its box is its own size.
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

std::optional<SpriteFrameCache::ParsedSheet> SpriteFrameCache::readSheet(
    const std::string& plistPath, const std::string& texturePath) {
    std::optional<std::string> text = FileUtils::readFile(FileUtils::fullPathForAsset(plistPath));
    if (!text) {
        // The insert succeeds only for a name not yet in the set, so a sheet asked for repeatedly
        // logs its failure once, until clear() empties the set.
        if (failedSheets_.insert(plistPath).second) {
            ENGINE_LOGW("frames", "sheet %s is missing", plistPath.c_str());
        }
        return std::nullopt;
    }
    return parseSheet(*text, plistPath, texturePath);
}

std::optional<SpriteFrameCache::ParsedSheet> SpriteFrameCache::parseSheet(
    const std::string& plistText, const std::string& sheetName, const std::string& texturePath) {
    auto fail = [&](const char* why) -> std::optional<ParsedSheet> {
        if (failedSheets_.insert(sheetName).second) {
            ENGINE_LOGW("frames", "sheet %s: %s", sheetName.c_str(), why);
        }
        return std::nullopt;
    };
    std::string error;
    std::optional<PlistValue> root = parsePropertyList(plistText, &error);
    if (!root || !root->isDictionary()) {
        return fail(root ? "not a dictionary" : error.c_str());
    }
    if (!(*root)["frames"].isDictionary()) {
        return fail("no frames");
    }
    std::string textureKey = texturePath;
    if (textureKey.empty()) {
        std::string fileName = (*root)["metadata"]["textureFileName"].asString();
        if (fileName.empty()) {
            return fail("no texture named");
        }
        // The sheet names its texture relative to its own folder: "ui/a.plist" naming "a.png"
        // gives "ui/a.png". A texture path given by the caller is used as it stands.
        textureKey = folderOf(sheetName) + fileName;
    }
    return ParsedSheet{sheetName, textureKey, std::move(*root)};
}

int SpriteFrameCache::addParsedSheet(const ParsedSheet& sheet) {
    TexturePtr texture = TextureCache::shared().load(sheet.textureKey);
    if (!texture) {
        if (failedSheets_.insert(sheet.name).second) {
            ENGINE_LOGW("frames", "sheet %s: its texture cannot be read", sheet.name.c_str());
        }
        return 0;
    }
    int added = 0;
    AddedSheet& record = addedSheets_[sheet.name];
    // Adding a sheet again starts its list of names afresh. The record does not keep the texture
    // alive; the frames do.
    record = AddedSheet{{}, texture};
    for (const auto& [name, entry] : sheet.root["frames"].members()) {
        auto frame = std::make_shared<SpriteFrame>();
        frame->name = name;
        frame->texture = texture;
        bool fits = readFrame(entry, *frame);
        // The rectangle has the picture's upright size, but a rotated picture lies on its side in
        // the texture. One of 30 x 50 at x = 100 therefore reaches column 150, not 130, and needs
        // a texture at least 150 wide.
        float usedWidth = frame->rotated ? frame->height : frame->width;
        float usedHeight = frame->rotated ? frame->width : frame->height;
        if (!fits || frame->x < 0 || frame->y < 0 || frame->x + usedWidth > texture->width() ||
            frame->y + usedHeight > texture->height()) {
            ENGINE_LOGW("frames", "sheet %s: frame %s is malformed or outside its texture",
                        sheet.name.c_str(), name.c_str());
            continue;
        }
        // A frame already cached under this name is replaced, whichever sheet it came from, and
        // still counts as added.
        frames_[name] = std::move(frame);
        record.frameNames.push_back(name);
        ++added;
    }
    return added;
}

int SpriteFrameCache::addSpriteFrames(const std::string& plistPath,
                                      const std::string& texturePath) {
    std::optional<ParsedSheet> sheet = readSheet(plistPath, texturePath);
    return sheet ? addParsedSheet(*sheet) : 0;
}

int SpriteFrameCache::addSpriteFramesFromText(const std::string& plistText,
                                              const std::string& sheetName,
                                              const std::string& texturePath) {
    std::optional<ParsedSheet> sheet = parseSheet(plistText, sheetName, texturePath);
    return sheet ? addParsedSheet(*sheet) : 0;
}

int SpriteFrameCache::addSheets(const std::vector<Sheet>& sheets) {
    std::vector<ParsedSheet> parsed;
    std::vector<std::string> textures;
    for (const Sheet& sheet : sheets) {
        if (std::optional<ParsedSheet> read = readSheet(sheet.plistPath, sheet.texturePath)) {
            textures.push_back(read->textureKey);
            parsed.push_back(std::move(*read));
        }
    }
    TextureCache::shared().loadAll(textures);  // the slow part, side by side
    int added = 0;
    // Frames are stored in the order the sheets were given, so the later sheet wins a name that
    // two of them share.
    for (const ParsedSheet& sheet : parsed) {
        added += addParsedSheet(sheet);
    }
    return added;
}

int SpriteFrameCache::removeSpriteFrames(const std::string& plistPath) {
    auto sheet = addedSheets_.find(plistPath);
    if (sheet == addedSheets_.end()) {
        return 0;
    }
    // While any of its frames is cached, the texture lives: none left when it has gone.
    const TexturePtr texture = sheet->second.texture.lock();
    int removed = 0;
    for (const std::string& name : sheet->second.frameNames) {
        auto frame = frames_.find(name);
        // A name may since have been taken by a frame with another texture, or removed by itself;
        // neither is touched or counted here.
        if (texture && frame != frames_.end() && frame->second->texture == texture) {
            frames_.erase(frame);
            ++removed;
        }
    }
    addedSheets_.erase(sheet);
    return removed;
}

SpriteFramePtr SpriteFrameCache::frameByName(const std::string& name) const {
    auto found = frames_.find(name);
    return found == frames_.end() ? nullptr : found->second;
}

// A null frame is ignored and leaves any frame of that name in place. The name joins no sheet's
// record.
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
    addedSheets_.clear();
    failedSheets_.clear();
}

}  // namespace engine
