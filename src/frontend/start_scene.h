#pragma once

#include <vector>

#include "engine/render/sprite_frame_cache.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"

// The start screen, the game's only road in: the splash picture while the start time is noted,
// the sounds are preloaded, the save file is opened (or created) and the screen facts are
// built; after a 3.0 s wait it loads the sprite sheets every later screen draws from and fades
// for 2.0 s into the main menu. The wait counts only while the frame loop runs.
class StartScene : public engine::Layer {
public:
    // A plain scene holding a new start screen.
    static engine::Scene* scene();
    static StartScene* create();
    bool init() override;
    void onEnter() override;

    // Preloads the sounds.
    bool LoadResource();
    // The end of the wait: the nine sheets, then the fade into the main menu.
    void actionFinished();

    // Nothing calls these three.
    void waitRing();
    void loadingCallBack(engine::Node* sender);
    bool initUserData();

    // The nine sheets every screen after this one draws from, in the order they are added.
    static const std::vector<engine::SpriteFrameCache::Sheet>& gameSheets();

    static constexpr float kWait = 3.0f;
    static constexpr float kFade = 2.0f;

protected:
    StartScene() = default;
    template <class T, class... Args>
    friend T* engine::createAutoReleased(Args&&... args);
};
