#pragma once

#include <string>

#include "engine/ui/sprite_menu_item.h"

namespace engine {

// A sprite item whose pictures are image files. An empty name means no picture for that state.
// A missing file is logged once; a missing normal picture leaves an empty one (size 0 until
// set), a missing selected or disabled one counts as none.
class ImageMenuItem : public SpriteMenuItem {
public:
    static ImageMenuItem* create(const std::string& normalFile, const std::string& selectedFile,
                                 const std::string& disabledFile = {}, MenuHandler handler = {});
    static ImageMenuItem* create(const std::string& normalFile, const std::string& selectedFile,
                                 MenuHandler handler) {
        return create(normalFile, selectedFile, {}, std::move(handler));
    }
    // No pictures: a tap area (or a plain parent) sized with setContentSize().
    static ImageMenuItem* create();

protected:
    ImageMenuItem() = default;
};

}  // namespace engine
