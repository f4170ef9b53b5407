#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/render/property_list.h"
#include "engine/render/sprite_frame.h"

namespace engine {

// The process-wide cache of named frames, fed from sheets (a property list and its texture).
// One flat name space: a name added again replaces the earlier frame; frames already handed
// out stay valid.
class SpriteFrameCache {
public:
    static SpriteFrameCache& shared();

    // Adds every frame of the sheet at `plistPath` (relative to the asset root), drawn from the
    // texture at `texturePath`, or from the sheet's metadata `textureFileName` (relative to the
    // plist's folder) when `texturePath` is empty. Adding a sheet again is harmless. Returns
    // the number of frames added; 0 (and one log line per sheet) when it cannot be read.
    int addSpriteFrames(const std::string& plistPath, const std::string& texturePath = {});
    // Adds several sheets at once (plist path, texture path as above), decoding their textures
    // side by side first: much faster than one call per sheet when the pictures are large.
    // Returns the number of frames added.
    struct Sheet {
        std::string plistPath;
        std::string texturePath;
    };
    int addSheets(const std::vector<Sheet>& sheets);
    // Same, from property-list text already in memory.
    int addSpriteFramesFromText(const std::string& plistText, const std::string& sheetName,
                                const std::string& texturePath);

    // Takes out the frames that the sheet at `plistPath` added and that still show its texture
    // (a name that a later sheet has taken over stays); frames already handed out stay valid.
    // Its texture goes from memory once nothing else holds it and the texture cache drops its
    // unused textures. Adding the sheet again brings the frames back. Returns how many went; 0
    // for a sheet never added, or already removed.
    int removeSpriteFrames(const std::string& plistPath);

    // The frame of that name, or null. Cheap and quiet: probing for missing names is normal.
    SpriteFramePtr frameByName(const std::string& name) const;

    void addFrame(const std::string& name, SpriteFramePtr frame);
    void removeFrameByName(const std::string& name);
    void clear();
    size_t size() const { return frames_.size(); }

private:
    struct ParsedSheet {
        std::string name;
        std::string textureKey;
        PlistValue root;
    };
    std::optional<ParsedSheet> readSheet(const std::string& plistPath,
                                         const std::string& texturePath);
    std::optional<ParsedSheet> parseSheet(const std::string& plistText,
                                          const std::string& sheetName,
                                          const std::string& texturePath);
    int addParsedSheet(const ParsedSheet& sheet);

    // What one sheet put in, so that it can be taken out again. The texture is only looked at,
    // not held: held, it would outlive the sheet's frames.
    struct AddedSheet {
        std::vector<std::string> frameNames;
        std::weak_ptr<const Texture> texture;
    };

    std::unordered_map<std::string, SpriteFramePtr> frames_;
    std::unordered_map<std::string, AddedSheet> addedSheets_;
    std::unordered_set<std::string> failedSheets_;
};

}  // namespace engine
