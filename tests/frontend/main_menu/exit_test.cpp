// The back key's exit confirmation and the recommendation wall's button.
#include <chrono>

#include "engine/scene/director.h"
#include "engine/ui/image_menu_item.h"
#include "frontend/main_menu/main_menu_fixture.h"
#include "stats_server/test_stats_server.h"
#include "store/every_day_statistic_bean.h"
#include "upload/connect.h"
#include "upload/stats_endpoint.h"

namespace {

// The clock is handed over as a plain function, which cannot carry state, so the time lives here
// and a test moves it by hand.
std::int64_t fakeNow = 1'700'000'000;
std::int64_t fakeClock() {
    return fakeNow;
}

class ExitTest : public MainMenuTest {
protected:
    void TearDown() override {
        // The clock and the endpoint are shared by the whole process; left in place, they would
        // reach into the tests that run afterwards.
        DBUtil::setWallClock(nullptr);
        upload::clearStatsEndpointForTesting();
        MainMenuTest::TearDown();
    }
    // The confirmation box: the one image item outside a menu.
    engine::Node* exitDialog() const {
        // Looks at the view's direct children only. The box is there from the start and merely
        // hidden, so finding it says nothing about whether it is shown.
        for (engine::Node* child : view()->children()) {
            if (dynamic_cast<engine::ImageMenuItem*>(child)) {
                return child;
            }
        }
        return nullptr;
    }
};

TEST_F(ExitTest, BackKeyAsksAndStoresTodaysPlayTime) {
    // The clock goes in before the day's data and the menu are set up, so that both ends of the
    // play time come from it: 1700000042 - 1700000000 = 42 seconds.
    DBUtil::setWallClock(&fakeClock);
    DBUtil::initEveryDayGameData();
    openWith();
    ASSERT_NE(exitDialog(), nullptr);
    EXPECT_FALSE(exitDialog()->isVisible());
    fakeNow += 42;
    pressBack();
    EXPECT_TRUE(exitDialog()->isVisible());
    EveryDayStatisticBean today;
    ASSERT_EQ(DBUtil::getEveryDayStatisticByGameDate(DBUtil::getCurrentSystemTimeString(), &today),
              0);
    EXPECT_EQ(today.getgameTime(), 42);
}

TEST_F(ExitTest, EveryPressStartsAnotherUpload) {
    using namespace std::chrono_literals;
    // The server has to exist before the endpoint is set, since the port comes from it.
    testing_support::TestStatsServer server;
    server.replyWithVerdict("false");  // answered but not taken: no retry, no next step
    upload::setStatsEndpointForTesting("127.0.0.1", server.port(), 100ms);
    openWith();
    pressBack();
    // The next press waits until the first upload has reached the server, so the second message
    // can be told from the first.
    EXPECT_TRUE(server.waitForMessages(1, 5s));
    tapItem(findButton("CN_No.png"));
    pressBack();
    EXPECT_TRUE(server.waitForMessages(2, 5s));
    // The exact count is taken only once uploading is idle; a retry still under way could
    // otherwise arrive after the check.
    EXPECT_TRUE(Connect::waitUntilUploadIdle(5s));
    ASSERT_EQ(server.messageCount(), 2u);
    EXPECT_EQ(server.messages()[1].fields.front(), "001") << "the install message, again";
}

TEST_F(ExitTest, NoHidesTheQuestionAndYesEndsTheGame) {
    openWith();
    pressBack();
    tapItem(findButton("CN_No.png"));
    EXPECT_FALSE(exitDialog()->isVisible());
    // The one click belongs to the No button; the back key itself makes none.
    EXPECT_EQ(clicks(), 1);
    EXPECT_FALSE(engine::Director::shared().hasEnded());

    pressBack();
    tapItem(findButton("CN_Yes.png"));
    advanceFrames();
    EXPECT_TRUE(engine::Director::shared().hasEnded());
}

TEST_F(ExitTest, QuestionOverTheChallengeTipTakesItsTapsFirst) {
    openWith();
    tapItem(findButton("endlessMode_Normal.png"));  // levels 5: the tip
    pressBack();
    ASSERT_TRUE(exitDialog()->isVisible());
    // The tap has to end at the question; if it went through to the button below, the menu would
    // give way to a battle.
    tapItem(findButton("CN_No.png"));  // the tip's challenge button lies under it
    EXPECT_FALSE(exitDialog()->isVisible());
    EXPECT_NE(view(), nullptr) << "no battle started";
    pressBack();
    tapItem(findButton("CN_Yes.png"));
    advanceFrames();
    EXPECT_TRUE(engine::Director::shared().hasEnded());
}

TEST_F(ExitTest, BackKeyIsIgnoredWhileTheSettingsPageIsOpen) {
    openWith();
    tapItem(findButton("set_Normal.png"));
    pressBack();
    EXPECT_FALSE(exitDialog()->isVisible());
    // The help button is tapped with the settings page open, and the back key must stay without
    // effect after that too.
    tapItem(findButton("help_Normal.png"));
    pressBack();
    EXPECT_FALSE(exitDialog()->isVisible());
}

TEST_F(ExitTest, RecommendationWallWithoutJavaOnlyClicks) {
    openWith();
    // Searched by tag through the whole tree, where other nodes may carry the same number; the
    // type check narrows it to menu items and the size check makes sure that just one is left.
    const std::vector<engine::Node*> more = findAll([](engine::Node* node) {
        auto* item = dynamic_cast<engine::MenuItem*>(node);
        return item && item->tag() == 2;
    });
    ASSERT_EQ(more.size(), 1u);
    tapItem(static_cast<engine::MenuItem*>(more.front()));
    EXPECT_EQ(clicks(), 1);
    EXPECT_NE(view(), nullptr);
}

}  // namespace
