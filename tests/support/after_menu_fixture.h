#pragma once

#include "support/game_fixture.h"

class CGlobalData;
class UserInfoBean;

// The game fixture as the start screen and the main menu leave it for the screens after them:
// the screen facts (Global) and the start screen's and the main menu's sheets loaded, the
// first-run save file's player record and plane list read into the game state, first-run
// options and cleared battle counters; a running empty scene.
class AfterMenuFixture : public GameFixture {
protected:
    void SetUp() override;

    static CGlobalData* data();
    // The shared player record (lives, bottles, gold, dollars), as every screen reads it.
    static UserInfoBean* record();

    engine::Scene* scene_ = nullptr;
};
