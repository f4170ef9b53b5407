/*
 * Drives the older main menu by taps and the Back key: a carousel of five entries, the pages they
 * open and the exit confirmation. The arrows turn the carousel, and a tap on its centre entry
 * opens that entry. The options page changes the game state and the audio engine at once, while
 * the settings store is checked after the page or its entry is left with Back. The last two tests
 * run without a Java VM and expect New Game and Yes to work all the same.
 */
#include "legacy/main_ui_layer.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/ui/slider.h"
#include "engine/ui/toggle_menu_item.h"
#include "legacy/legacy_fixture.h"
#include "legacy/select_layer.h"
#include "state/settings_keys.h"

namespace {

class OlderMainMenu : public LegacyTest {
protected:
    // The base set-up has to come first, as the menu is built over its first-run save file.
    void SetUp() override {
        LegacyTest::SetUp();
        layer_ = hold<CMainUILayer>();
    }

    // A right turn adds one to the index and a left turn takes one off, round the five entries:
    // left from 0 gives 4.
    void turn(const char* arrow, int times = 1) {
        for (int i = 0; i < times; ++i) {
            tapItem(buttonsShowing(layer_, arrow).front());
        }
    }
    void tapCentre() { tapItem(layer_->carouselItems()[layer_->carouselIndex()]); }

    std::set<int> shownEntries() const { return entriesWhere(&engine::MenuItem::isVisible); }
    std::set<int> enabledEntries() const { return entriesWhere(&engine::MenuItem::isEnabled); }
    // The result is a set, so it tells which entries pass and not their order on screen: {4, 0, 1}
    // equals {0, 1, 4}.
    std::set<int> entriesWhere(bool (engine::MenuItem::*test)() const) const {
        std::set<int> found;
        for (size_t i = 0; i < layer_->carouselItems().size(); ++i) {
            if ((layer_->carouselItems()[i]->*test)()) {
                found.insert(static_cast<int>(i));
            }
        }
        return found;
    }
    // The Yes button exists while the dialog is closed too, so its visibility is the test, not its
    // presence.
    bool dialogOpen() { return buttonsShowing(layer_, "CN_Yes.png").front()->isVisible(); }
    bool titleShown() { return spritesShowing(layer_, "CN_Title.png").front()->isVisible(); }

    // The options page's switches: music, effects, touch, gravity, run, double.
    std::vector<engine::ToggleMenuItem*> switches() {
        // The tests pick switches by position, so a new or moved switch on the page shifts their
        // indexes.
        return findAll<engine::ToggleMenuItem>(layer_);
    }
    // Tag 100 is the music slider and 200 the effects slider.
    engine::Slider* slider(int tag) {
        return find<engine::Slider>(layer_,
                                    [tag](engine::Slider* slider) { return slider->tag() == tag; });
    }

    // Not owned: hold() gives up its reference once the scene has the layer, so this is good only
    // as long as that scene lives.
    CMainUILayer* layer_ = nullptr;
};

TEST_F(OlderMainMenu, TheCarouselWrapsAndOnlyItsCentreCanBeTapped) {
    EXPECT_EQ(shownEntries(), (std::set<int>{4, 0, 1}));
    EXPECT_EQ(enabledEntries(), std::set<int>{0});

    turn("LeftArrow.png");
    // One step left of 0 wraps to 4, whose neighbours are 3 and, wrapped again, 0.
    EXPECT_EQ(layer_->carouselIndex(), CMainUILayer::kExit);
    EXPECT_EQ(shownEntries(), (std::set<int>{3, 4, 0}));
    EXPECT_EQ(enabledEntries(), std::set<int>{4});
    const engine::MenuItem* preview = layer_->carouselItems()[0];
    EXPECT_FLOAT_EQ(preview->scale(), 0.6f);
    EXPECT_EQ(preview->opacity(), 150);
    EXPECT_LT(preview->position().y, layer_->carouselItems()[4]->position().y);

    tapItem(layer_->carouselItems()[3]);  // a preview takes no tap
    EXPECT_EQ(layer_->carouselIndex(), CMainUILayer::kExit);
    EXPECT_FALSE(dialogOpen());

    turn("RightArrow.png");
    EXPECT_EQ(layer_->carouselIndex(), CMainUILayer::kNewGame);
    EXPECT_FLOAT_EQ(layer_->carouselItems()[0]->scale(), 1.0f);
    // One click for each arrow; the tap on the preview made none.
    EXPECT_EQ(clicks(), 2);
}

TEST_F(OlderMainMenu, TheBackKeyOpensAndClosesTheExitConfirmationFromNewGame) {
    pressBack();
    EXPECT_TRUE(dialogOpen());
    // The confirmation hides the whole carousel, the centre entry included; closing it brings the
    // same three entries back.
    EXPECT_TRUE(shownEntries().empty());
    pressBack();
    EXPECT_FALSE(dialogOpen());
    EXPECT_EQ(shownEntries(), (std::set<int>{4, 0, 1}));
    EXPECT_EQ(clicks(), 2);
}

TEST_F(OlderMainMenu, TheBackKeyLeavesAPageForTheTitleScreen) {
    turn("RightArrow.png");
    tapCentre();
    EXPECT_FALSE(titleShown());
    EXPECT_TRUE(spritesShowing(layer_, "CN_HighScore.png").front()->isVisible());

    pressBack();
    EXPECT_TRUE(titleShown());
    EXPECT_FALSE(spritesShowing(layer_, "CN_HighScore.png").front()->isVisible());
    // The carousel still stands on the high scores, entry 1, rather than going back to New Game.
    EXPECT_EQ(shownEntries(), (std::set<int>{0, 1, 2}));
    // The same key opens the confirmation on New Game, so one press must not both leave the page
    // and ask about the exit.
    EXPECT_FALSE(dialogOpen());
}

TEST_F(OlderMainMenu, TheBackKeyOnTheOptionsEntrySavesTheOptionsUnopened) {
    // Two turns put the options entry, 2, in the centre, but nothing taps it: Back alone has to
    // write the store.
    turn("RightArrow.png", 2);
    data()->setDifficultyVolume(0.75f);  // in memory only, as the sliders leave it
    pressBack();
    EXPECT_FLOAT_EQ(storedSettings().getFloat(settings_keys::kDifficulty), 0.75f);
    EXPECT_TRUE(titleShown());
}

TEST_F(OlderMainMenu, TheSwitchesMuteAndChooseOneOfEachPairAndLeavingStoresThem) {
    turn("RightArrow.png", 2);
    tapCentre();
    ASSERT_EQ(switches().size(), 6u);
    engine::ToggleMenuItem *music = switches()[0], *touch = switches()[2], *gravity = switches()[3],
                           *run = switches()[4], *twice = switches()[5];

    tapItem(music);
    // True goes with muted here: the same tap disables the slider and takes the engine's volume to
    // 0.
    EXPECT_TRUE(data()->isOpenMusic());
    EXPECT_FALSE(slider(100)->isEnabled());
    EXPECT_FLOAT_EQ(engine::AudioEngine::shared().backgroundMusicVolume(), 0.0f);

    tapItem(touch);  // already on: it stays on
    // Index 0 is a switch's "on" state and 1 its "off" state. A second tap on the chosen one of a
    // pair must not leave both off.
    EXPECT_EQ(touch->selectedIndex(), 0u);
    EXPECT_TRUE(data()->isTouchControl());
    tapItem(gravity);
    EXPECT_EQ(touch->selectedIndex(), 1u);
    EXPECT_EQ(gravity->selectedIndex(), 0u);
    EXPECT_TRUE(data()->isGravityControl());
    EXPECT_FALSE(data()->isTouchControl());
    // Run and double form the second pair; choosing one leaves touch and gravity as they are.
    tapItem(twice);
    EXPECT_EQ(run->selectedIndex(), 1u);
    EXPECT_TRUE(data()->isDoubleControl());
    EXPECT_FALSE(data()->isRunControl());

    // The page's own back button stores the switches, as the Back key does for the options entry.
    tapItem(buttonsShowing(layer_, "CN_TouchBack.png").front());
    engine::SettingsStore& stored = storedSettings();
    EXPECT_TRUE(stored.getBool(settings_keys::kMusic));
    EXPECT_TRUE(stored.getBool(settings_keys::kGravity));
    EXPECT_FALSE(stored.getBool(settings_keys::kTouch));
    EXPECT_TRUE(stored.getBool(settings_keys::kDouble));
    EXPECT_FALSE(stored.getBool(settings_keys::kRun));
}

TEST_F(OlderMainMenu, TheSlidersSetVolumesAndDifficultyButAMutedOneDoesNotMove) {
    turn("RightArrow.png", 2);
    tapCentre();
    const float trackLeft = 240 - 150;  // the 300-point track is centred
    // A share of the track becomes a tap on it: 0.75 gives x = 90 + 225 = 315. The tolerance of
    // 0.01 below is 3 points of the 300.
    tap(engine::Point{trackLeft + 0.75f * 300, 0.4625f * 800 - 9});
    EXPECT_NEAR(data()->getDifficultyVolume(), 0.75f, 0.01f);
    tap(engine::Point{trackLeft + 0.2f * 300, 0.75f * 800 - 9});
    EXPECT_NEAR(data()->getMusicVolume(), 0.2f, 0.01f);
    EXPECT_NEAR(engine::AudioEngine::shared().backgroundMusicVolume(), 0.2f, 0.01f);

    tapItem(switches()[1]);  // effects muted
    // Without the mute this tap would set 0.9. The value stays at 0.5 while the engine plays at 0,
    // so muting does not lose the chosen volume.
    tap(engine::Point{trackLeft + 0.9f * 300, 0.625f * 800 - 9});
    EXPECT_FLOAT_EQ(data()->getFXVolume(), 0.5f);
    EXPECT_FLOAT_EQ(slider(200)->value(), 0.5f);
    EXPECT_FLOAT_EQ(engine::AudioEngine::shared().effectsVolume(), 0.0f);
}

TEST_F(OlderMainMenu, AnAnimatedItemLoopsItsFramesFromTheFirstAgain) {
    engine::MenuItem* item = layer_->carouselItems()[0];
    const engine::Size size = item->contentSize();
    layer_->addAnimationToUI(item, "PC_Plane01_00");  // PC_Plane01_0001.png to _0009.png
    advanceFrames();
    // The sprite is found by the start of its frame name, since the number at the end changes as
    // it plays.
    auto* sprite = find<engine::Sprite>(item, [](engine::Sprite* sprite) {
        return sprite->displayedFrameName().rfind("PC_Plane01_", 0) == 0;
    });
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->position(), (engine::Point{size.width / 2, size.height / 2}));

    // The second frame shows from 0.3 s to 0.6 s.
    advanceSeconds(0.43f);  // 0.3 s a frame
    EXPECT_EQ(sprite->displayedFrameName(), "PC_Plane01_0002.png");
    // Nine frames take 2.7 s and the two waits make 2.83 s, so the loop has begun again. Playing
    // backwards would show a later frame here.
    advanceSeconds(2.4f);  // 0.15 s into the second run, which starts at the first frame again
    EXPECT_EQ(sprite->displayedFrameName(), "PC_Plane01_0001.png");
}

TEST_F(OlderMainMenu, WithoutTheJavaPartNewGameStillOpensThePlaneChoice) {
    tapCentre();
    advanceFrames();
    EXPECT_TRUE(showing<CSelectLayer>());
}

TEST_F(OlderMainMenu, WithoutTheJavaPartYesStillEndsTheApp) {
    turn("LeftArrow.png");
    // Counted after the turn, because the arrow clicks as well.
    const int before = clicks();
    tapCentre();
    EXPECT_EQ(clicks(), before + 2);  // the entry and the confirmation each click
    EXPECT_TRUE(dialogOpen());
    tapItem(buttonsShowing(layer_, "CN_Yes.png").front());
    advanceFrames();
    EXPECT_TRUE(director().hasEnded());
}

}  // namespace
