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

// The older level list: a column of the fifteen missions over the darkened background, with a
// lock on every level above the highest unlocked one. A tap on an open level makes it current
// and opens the older mission set-up; the back button and the back key go back to the older
// plane choice. It has no factory and no scene: nothing in the game opens it, so whoever shows
// it constructs it, initialises it and adds it to a scene.
class CLevelLayer : public engine::Layer {
public:
    static constexpr int kLevelCount = 15;

    bool init() override;

    // The next level button; `name` is not shown.
    void addLevelUI(const char* name, engine::Menu* menu);
    // A lock shows on every level above the highest unlocked one.
    void setLock();

    void selectLevelCallback(engine::Node* sender);
    void toPlayerCallback(engine::Node* sender);
    void onBackKey() override;

    const std::vector<engine::MenuItem*>& levelButtons() const { return levelItems; }
    const std::vector<engine::Sprite*>& locks() const { return lockSprites; }

private:
    engine::Size winSize;
    engine::SpriteFrameCache* frameCache = nullptr;
    std::string prefix;
    engine::MenuItem* backItem = nullptr;
    std::vector<engine::MenuItem*> levelItems;
    std::vector<engine::Sprite*> lockSprites;
};
