#pragma once

#include <string>
#include <vector>

#include "engine/scene/layer.h"

namespace engine {
class Menu;
class MenuItem;
class Sprite;
class SpriteFrameCache;
}  // namespace engine

// The older plane choice: a column of the six planes, each animated, with a lock on every plane
// above the highest unlocked one, over the darkened background. A tap on any plane, locked or
// not, selects it and opens the current level selection; the back button and the back key open
// the current main menu. No road of the running game leads here.
class CSelectLayer : public engine::Layer {
public:
    static constexpr int kPlaneCount = 6;

    // Null when initialisation fails.
    static CSelectLayer* create();
    bool init() override;

    // The next plane button, animated with the frames `name`_0001.png onwards; `caption` is not
    // shown.
    void addPlayerUI(const char* name, const char* caption, engine::Menu* menu);
    // A sprite on the item playing the frames `name`_0001.png onwards, forwards then backwards,
    // for ever.
    void addAnimationToUI(engine::MenuItem* item, const char* name);
    // A lock shows on every plane above the highest unlocked one.
    void setLock();

    void selectPlayerCallback(engine::Node* sender);
    void toMainCallback(engine::Node* sender);
    void onBackKey() override;

    const std::vector<engine::MenuItem*>& planeButtons() const { return planeItems; }
    const std::vector<engine::Sprite*>& locks() const { return lockSprites; }

private:
    engine::Size winSize;
    engine::SpriteFrameCache* frameCache = nullptr;
    std::string prefix;
    engine::MenuItem* backItem = nullptr;
    std::vector<engine::MenuItem*> planeItems;
    std::vector<engine::Sprite*> lockSprites;
};
