/*
 * Loads one texture and watches that sprites added to the batch use it. A mismatch is only logged,
 * and a texture that fails to load switches the check off.
 */
#include "engine/sprites/sprite_batch.h"

#include "engine/platform/log.h"
#include "engine/render/texture_cache.h"
#include "engine/sprites/sprite.h"

namespace engine {

SpriteBatch* SpriteBatch::create(const std::string& texturePath) {
    return createAutoReleased<SpriteBatch>(texturePath);
}

bool SpriteBatch::init(const std::string& texturePath) {
    if (!Node::init()) {
        return false;
    }
    texture_ = TextureCache::shared().load(texturePath);  // a missing file is logged there
    return true;
}

void SpriteBatch::addChild(Node* child, int zOrder, int tag) {
    auto* sprite = dynamic_cast<Sprite*>(child);
    // The check happens on joining only, so a later frame change goes unnoticed. Children that are
    // not sprites, or show nothing yet, pass silently.
    if (texture_ && sprite && sprite->texture() && sprite->texture() != texture_ &&
        !reportedStranger_) {
        reportedStranger_ = true;
        ENGINE_LOGW("sprite", "a sprite of %s joined the batch of %s",
                    sprite->texture()->name().c_str(), texture_->name().c_str());
    }
    Node::addChild(child, zOrder, tag);
}

}  // namespace engine
