#pragma once

#include "battle/game_layer.h"
#include "engine/storage/settings_store.h"
#include "engine/support/log_capture.h"
#include "frontend/prestart_layer.h"
#include "state/global_data.h"
#include "store/user_info_bean.h"
#include "support/battle_fixture.h"

// A running battle of level 1 (started through its own pre-start pop-up), over which a test adds
// the pop-up it drives.
class PopupTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        openOn(1);
        tapStart();
        audio()->clear();
    }

    // A new battle of the level in place of the last one, shown with its own pre-start pop-up
    // open.
    void openOn(int levelId) { battle_ = openBattle(levelId, 1); }
    // The battle's pre-start pop-up while it is open, or null.
    PrestartLayer* prestart() const { return find<PrestartLayer>(battle_); }
    // Pauses the director and adds the pop-up to the battle, as the battle layer does.
    template <class T>
    T* show(T* popup, int zOrder, int tag = engine::Node::kNoTag) {
        director().pause();
        battle_->addChild(popup, zOrder, tag);
        return popup;
    }

    CGameLayer* battle_ = nullptr;
};
