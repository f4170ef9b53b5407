#pragma once

#include <string>
#include <vector>

#include "engine/math/geometry.h"
#include "engine/scene/layer.h"
#include "engine/ui/slider.h"

namespace engine {
class AtlasLabel;
class Menu;
class MenuItem;
class Sprite;
class SpriteFrameCache;
class ToggleMenuItem;
}  // namespace engine

// The older main menu: a title screen with a carousel of five entries (new game, high scores,
// options, help, exit), a high-score page, an options page with three sliders and six
// switches, a help page and an exit confirmation. Only the carousel's centre entry can be
// tapped; its neighbours are dimmed previews. New game leads to the older plane choice; the
// rest stays in this layer, apart from calls into the app's Java part, which are skipped where
// the Java part lacks them. It has no factory and no scene: nothing in the game opens it, so
// whoever shows it constructs it, initialises it and adds it to a scene.
//
// Initialising it seeds lrand48 from the clock.
class CMainUILayer : public engine::Layer {
public:
    enum Entry { kNewGame = 0, kHighScores, kOptions, kHelp, kExit, kEntryCount };

    bool init() override;

    // The carousel's buttons (all five call toMainCallback) and arrows.
    void toMainCallback(engine::Node* sender);
    void toLeftCallback(engine::Node* sender);
    void toRightCallback(engine::Node* sender);
    // Lays the carousel out around menuIndex.
    void setMainMenuItem();
    // Leaves a page for the title screen; leaving the options entry saves the options.
    void toTouchBackCall(engine::Node* sender);
    void toPopExitDialog();
    // The exit confirmation's yes (ends the app) and no.
    void toEnterCallback(engine::Node* sender);
    void toCancelCallback(engine::Node* sender);
    void toRateGame(engine::Node* sender);
    void toMoreGame(engine::Node* sender);

    // The options page. The options change in memory; leaving the page stores them.
    void toSliderCallback(engine::Node* sender, engine::SliderEvent event);
    void toMusicOnAndOff(engine::Node* sender);
    void toFXOnAndOff(engine::Node* sender);
    void toTouchOnAndOff(engine::Node* sender);
    void toGravityOnAndOff(engine::Node* sender);
    void toRunOnAndOff(engine::Node* sender);
    void toDoubleOnAndOff(engine::Node* sender);

    // A looping animation of the frames `name`01.png onwards on the item, 0.3 s a frame.
    void addAnimationToUI(engine::MenuItem* item, const char* name);

    void onBackKey() override;

    int carouselIndex() const { return menuIndex; }
    const std::vector<engine::MenuItem*>& carouselItems() const { return mainItems; }

private:
    // The carousel's row, in window heights from the window's centre.
    static constexpr float kCarouselHeight = -0.4f;

    void buildCarousel(engine::Menu* carousel);
    void buildPages();
    void buildOptions();
    void showTitleControls(bool shown);
    static void callJava(const char* method);

    engine::Size winSize;
    engine::SpriteFrameCache* frameCache = nullptr;
    engine::MenuItem* leftArrow = nullptr;
    engine::MenuItem* rightArrow = nullptr;
    std::string prefix;
    int menuIndex = kNewGame;
    std::vector<engine::MenuItem*> mainItems;
    engine::MenuItem* exitDialog = nullptr;
    engine::MenuItem* yesItem = nullptr;
    engine::MenuItem* noItem = nullptr;
    engine::MenuItem* rateItem = nullptr;
    engine::MenuItem* moreItem = nullptr;
    engine::Menu* optionMenu = nullptr;
    engine::MenuItem* backItem = nullptr;
    engine::Slider* musicSlider = nullptr;
    engine::Slider* fxSlider = nullptr;
    engine::Slider* difficultySlider = nullptr;
    engine::Sprite* optionPage = nullptr;
    engine::ToggleMenuItem* musicToggle = nullptr;
    engine::ToggleMenuItem* fxToggle = nullptr;
    engine::ToggleMenuItem* touchToggle = nullptr;
    engine::ToggleMenuItem* gravityToggle = nullptr;
    engine::ToggleMenuItem* runToggle = nullptr;
    engine::ToggleMenuItem* doubleToggle = nullptr;
    engine::Sprite* highScorePage = nullptr;
    engine::Sprite* helpPage = nullptr;
    engine::AtlasLabel* totalScoreLabel = nullptr;
    engine::AtlasLabel* levelScoreLabel = nullptr;
    engine::Sprite* background = nullptr;
    engine::Sprite* title = nullptr;
    engine::Rgb savedColor;
};
