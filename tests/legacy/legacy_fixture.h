#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_engine.h"
#include "engine/sprites/sprite.h"
#include "engine/storage/settings_store.h"
#include "engine/ui/sprite_menu_item.h"
#include "state/global_data.h"
#include "store/user_info_bean.h"
#include "support/after_menu_fixture.h"

// The older screens over a first-run save file. Nothing in the game opens them, so a test shows
// them itself: through their scene where they have one, else as a holder would, building the
// layer and putting it in a scene of its own.
class LegacyTest : public AfterMenuFixture {
protected:
    template <class T>
    T* hold() {
        auto* layer = new T();
        EXPECT_TRUE(layer->init());
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(layer);
        layer->releaseRef();
        director().replaceScene(scene);
        advanceFrames();
        return layer;
    }

    template <class T>
    T* open(engine::Scene* scene) {
        director().replaceScene(scene);
        advanceFrames();
        T* layer = dynamic_cast<T*>(runningLayer());
        EXPECT_NE(layer, nullptr);
        return layer;
    }

    static int visibleCount(const std::vector<engine::Sprite*>& sprites) {
        int n = 0;
        for (const engine::Sprite* sprite : sprites) {
            n += sprite->isVisible();
        }
        return n;
    }
};
