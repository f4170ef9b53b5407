// The older main menu's calls into the app's Java part, in a real Java VM: each entry reaches
// its method of the activity class, which logs what it was asked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/jni/jvm_test_support.h"
#include "engine/support/log_capture.h"
#include "legacy/legacy_fixture.h"
#include "legacy/main_ui_layer.h"
#include "legacy/select_layer.h"

namespace {

class OlderMainMenuWithJava : public LegacyTest {
protected:
    void SetUp() override {
        LegacyTest::SetUp();
        ASSERT_TRUE(vorlenk::testing::startTestJvm(vorlenk::testing::javaPartJar()));
        layer_ = hold<CMainUILayer>();
    }

    // What the activity class was asked, in order, by the lines it logged.
    static std::vector<std::string> activityCalls(const engine::testing::LogCapture& log) {
        std::vector<std::string> calls;
        for (const auto& line : log.lines()) {
            if (line.tag == "QuellinBrightOrchard") {
                calls.push_back(line.text);
            }
        }
        return calls;
    }
    void tapCentre() { tapItem(layer_->carouselItems()[layer_->carouselIndex()]); }

    CMainUILayer* layer_ = nullptr;
};

TEST_F(OlderMainMenuWithJava, RateMoreAndYesCallTheirMethodsAndOnlyYesClicks) {
    engine::testing::LogCapture log;
    tapItem(buttonsShowing(layer_, "CN_GameMute.png").front());
    tapItem(buttonsShowing(layer_, "CN_MoreGame.png").front());
    EXPECT_EQ(clicks(), 0);

    tapItem(buttonsShowing(layer_, "LeftArrow.png").front());
    tapCentre();
    tapItem(buttonsShowing(layer_, "CN_Yes.png").front());
    advanceFrames();

    EXPECT_EQ(activityCalls(log), (std::vector<std::string>{
                                      "no store page to rate the game on the desktop",
                                      "no list of more games on the desktop",
                                      "the game is closing",
                                  }));
    EXPECT_TRUE(director().hasEnded());
}

TEST_F(OlderMainMenuWithJava, NewGameCallsStartGameAndOpensThePlaneChoice) {
    engine::testing::LogCapture log;
    tapCentre();
    advanceFrames();
    EXPECT_EQ(activityCalls(log), std::vector<std::string>{"a new game starts"});
    EXPECT_TRUE(showing<CSelectLayer>());
}

}  // namespace
