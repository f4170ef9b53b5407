/*
 * Checks the older mission screen and its fighter set-up page, where free points move to and from
 * four attributes. Edits live in the layer's edited values, Save copies them to the kept ones, and
 * Back drops them. Neither reaches the game state, which the battle starts with.
 */
#include "legacy/mission_layer.h"

#include <gtest/gtest.h>

#include "battle/game_layer.h"
#include "engine/sprites/labels.h"
#include "engine/sprites/progress_timer.h"
#include "frontend/main_view.h"
#include "legacy/legacy_fixture.h"
#include "legacy/mission_scene.h"
#include "state/settings_keys.h"

namespace {

using Config = CMissionLayer::FighterConfig;
// The values index the Add and Reduce buttons in the order they are found, so they must follow the
// rows of the page.
enum Row { kSpeedRow, kArmorRow, kAttackRow, kBonusRow };

// Three free points and the speed at its top, the other attributes at 5.
class OlderMissionSetUp : public LegacyTest {
protected:
    void SetUp() override {
        LegacyTest::SetUp();
        // The order matters: the points are stored before loadProData() reads them, the speed is
        // set after it so that loading cannot replace the 20, and the layer opens last, over the
        // finished values.
        engine::SettingsStore::shared().setInt(settings_keys::kPlayerPoint, 3);
        data()->loadProData();
        data()->setPlayerSpeed(20);
        layer_ = open<CMissionLayer>(CMissionScene::scene());
    }

    void openSetUp() { tapItem(buttonsShowing(layer_, "CN_AdjustFighter.png").front()); }
    void add(Row row, int times = 1) { press("Add.png", row, times); }
    void reduce(Row row, int times = 1) { press("Reduce.png", row, times); }
    void press(const char* frame, Row row, int times) {
        for (int i = 0; i < times; ++i) {
            // at() makes a missing row fail with an exception instead of reading past the end.
            tapItem(buttonsShowing(layer_, frame).at(row));
        }
    }
    // An attribute of 20 fills its bar, so 8 shows as 40 and 5 as 25.
    std::vector<float> bars() {
        std::vector<float> shown;
        for (engine::ProgressTimer* bar : findAll<engine::ProgressTimer>(layer_)) {
            shown.push_back(bar->percentage());
        }
        return shown;
    }
    std::vector<std::string> labels() {
        std::vector<std::string> texts;
        for (engine::AtlasLabel* label : findAll<engine::AtlasLabel>(layer_)) {
            texts.push_back(label->string());
        }
        return texts;
    }

    CMissionLayer* layer_ = nullptr;
};

TEST_F(OlderMissionSetUp, PointsMoveWithinTheirBoundsAndTheTotalStays) {
    openSetUp();
    // The total comes first, 3 + 20 + 5 + 5 + 5 = 38, then the free points, both with at least two
    // digits.
    EXPECT_EQ(labels(), (std::vector<std::string>{"38", "03"}));

    add(kSpeedRow);     // at 20 already
    add(kArmorRow, 4);  // the fourth finds the pool empty
    // Free points come first, then speed, armour, attack and bonus: three points went to the
    // armour, 5 to 8.
    EXPECT_EQ(layer_->editedConfig(), (Config{0, 20, 8, 5, 5}));
    // Five taps each give a point back and the sixth does nothing, so the pool holds 5.
    reduce(kBonusRow, 6);  // down to 0, not below
    EXPECT_EQ(layer_->editedConfig(), (Config{5, 20, 8, 5, 0}));

    EXPECT_EQ(bars(), (std::vector<float>{100, 40, 25, 0}));
    EXPECT_EQ(labels(), (std::vector<std::string>{"38", "05"}));
    EXPECT_EQ(clicks(), 1);  // the set-up button only
}

TEST_F(OlderMissionSetUp, BackDropsTheEditsAndSaveKeepsThemForTheNextVisit) {
    openSetUp();
    // Kept, this edit would read {5, 20, 3, 5, 5} on the next visit.
    reduce(kArmorRow, 2);
    tapItem(buttonsShowing(layer_, "CN_Back.png").front());
    openSetUp();
    EXPECT_EQ(layer_->editedConfig(), (Config{3, 20, 5, 5, 5}));
    EXPECT_EQ(bars(), (std::vector<float>{100, 25, 25, 25}));

    reduce(kAttackRow, 5);
    tapItem(buttonsShowing(layer_, "CN_Save.png").front());
    // The attack's 5 points join the 3 free ones.
    EXPECT_EQ(layer_->keptConfig(), (Config{8, 20, 5, 0, 5}));
    openSetUp();
    EXPECT_EQ(bars(), (std::vector<float>{100, 25, 0, 25}));
    EXPECT_EQ(labels(), (std::vector<std::string>{"38", "08"}));
}

TEST_F(OlderMissionSetUp, StartFliesWithTheGameStatesValuesWhateverWasAllotted) {
    openSetUp();
    reduce(kArmorRow, 5);
    tapItem(buttonsShowing(layer_, "CN_Save.png").front());
    tapItem(buttonsShowing(layer_, "CN_StartGame.png").front());
    advanceFrames();

    EXPECT_NE(dynamic_cast<CGameLayer*>(runningLayer()), nullptr);
    // The saved set-up has armour 0 and 8 free points; the game state still has 5 and 3.
    EXPECT_EQ(data()->getPlayerArmor(), 5);
    EXPECT_EQ(data()->getPlayerPoint(), 3);
}

TEST_F(OlderMissionSetUp, TheBackKeyOpensTheMainMenuFromEitherPage) {
    pressBack();
    advanceFrames();
    EXPECT_TRUE(showing<MainView>());

    layer_ = open<CMissionLayer>(CMissionScene::scene());
    openSetUp();
    // On this page the key goes to the main menu, unlike the Back button, which returns to the
    // mission page.
    pressBack();
    advanceFrames();
    EXPECT_TRUE(showing<MainView>());
}

}  // namespace
