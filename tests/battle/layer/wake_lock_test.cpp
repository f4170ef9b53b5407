// The screen stays on while a battle runs, through the app's Java part in a real Java VM.

#include <jni.h>

#include "battle/game_layer.h"
#include "engine/jni/jni_helper.h"
#include "engine/jni/jvm_test_support.h"
#include "support/battle_fixture.h"

namespace {

class WakeLock : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        ASSERT_TRUE(vorlenk::testing::startTestJvm(vorlenk::testing::javaPartJar()));
    }
    // What the Java part holds.
    static bool screenKeptOn() {
        engine::JniMethodInfo info;
        EXPECT_TRUE(engine::JniHelper::getStaticMethodInfo(info, "com/zuq/vorlenk/Tool",
                                                           "isScreenKeptOn", "()Z"));
        if (info.env == nullptr) {
            return false;
        }
        const bool on = info.env->CallStaticBooleanMethod(info.classID, info.methodID);
        engine::JniHelper::releaseMethodInfo(info);
        return on;
    }
};

}  // namespace

TEST_F(WakeLock, ABattleKeepsTheScreenOnUntilItGoes) {
    ASSERT_FALSE(screenKeptOn());
    openBattle(1);
    EXPECT_TRUE(screenKeptOn());
    director().replaceScene(engine::Scene::create());
    advanceFrames();  // the battle leaves and is destroyed
    EXPECT_EQ(layer(), nullptr);
    EXPECT_FALSE(screenKeptOn());
}

TEST_F(WakeLock, ABattleThatReplacesAnotherKeepsTheScreenOn) {
    openBattle(1);
    openBattle(2);  // built, and so keeping the screen on, before the first one goes
    EXPECT_EQ(layer()->getLevelData().levelId, 2);
    EXPECT_TRUE(screenKeptOn());
}

TEST_F(WakeLock, TheMainMenuLetsTheScreenSleep) {
    startBattle(1);
    ASSERT_TRUE(tapMenuItem(layer()->hud().pauseButton));
    ASSERT_TRUE(tapMenuItem(layer()->hud().backMainItem));
    advanceFrames();
    EXPECT_FALSE(screenKeptOn());
}
