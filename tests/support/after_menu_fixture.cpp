#include "support/after_menu_fixture.h"

#include "engine/render/sprite_frame_cache.h"
#include "frontend/start_scene.h"
#include "sound/global.h"
#include "state/global_data.h"
#include "store/db_util.h"
#include "store/plane_list.h"
#include "store/user_info_bean.h"

void AfterMenuFixture::SetUp() {
    GameFixture::SetUp();
    // The start screen: the screen facts (with the level selection's sheet) and its sheets.
    Global::shareGlobal();
    engine::SpriteFrameCache& frames = engine::SpriteFrameCache::shared();
    ASSERT_GT(frames.addSheets(StartScene::gameSheets()), 0);
    // The main menu: its own sheet, and the record and plane list read before anything touches
    // the game state.
    ASSERT_GT(frames.addSpriteFrames("mainView/MainView.plist", "mainView/MainView.png"), 0);
    ASSERT_EQ(DBUtil::getUserInfoFromDB(CGlobalData::shareUserInfo()), 0);
    DBUtil::getAllPlaneInfo(CGlobalData::shareAllPlaneInfo());
    data()->initProData();
    data()->loadProData();
    data()->resetLevelScore();

    scene_ = engine::Scene::create();
    runScene(scene_);
}

CGlobalData* AfterMenuFixture::data() {
    return CGlobalData::getSingleton();
}

UserInfoBean* AfterMenuFixture::record() {
    return CGlobalData::shareUserInfo();
}
