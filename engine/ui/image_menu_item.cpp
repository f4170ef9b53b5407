#include "engine/ui/image_menu_item.h"

#include "engine/sprites/sprite.h"

namespace engine {
namespace {

Node* pictureOrNull(const std::string& file) {
    return file.empty() ? nullptr : Sprite::createWithFile(file);
}

// A pressed or disabled picture that could not be loaded counts as none, so the normal one
// shows in its place.
Node* optionalPicture(const std::string& file) {
    auto* sprite = static_cast<Sprite*>(pictureOrNull(file));
    return sprite && sprite->texture() ? sprite : nullptr;
}

}  // namespace

ImageMenuItem* ImageMenuItem::create(const std::string& normalFile, const std::string& selectedFile,
                                     const std::string& disabledFile, MenuHandler handler) {
    return autoReleasedOrNull(new ImageMenuItem, [&](ImageMenuItem* item) {
        return item->initWithImages(pictureOrNull(normalFile), optionalPicture(selectedFile),
                                    optionalPicture(disabledFile), std::move(handler));
    });
}

ImageMenuItem* ImageMenuItem::create() {
    return create({}, {}, {}, {});
}

}  // namespace engine
