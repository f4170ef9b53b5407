/*
 * Builds the older title screen with all its pages at once and hides what the title does not show,
 * so that moving between pages is a matter of visibility. init loads the sheets, then adds the
 * background, carousel, pages and option controls from back to front. The carousel's menu also
 * holds the arrows, the exit dialog and the back button. Scores and option values are read from
 * the global data while the controls are built.
 */
#include "legacy/main_ui_layer.h"

#include <stdlib.h>

#include <chrono>
#include <cstdio>

#include "battle/frame_series.h"
#include "engine/actions/composite_actions.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/scene/director.h"
#include "engine/sprites/labels.h"
#include "engine/sprites/sprite.h"
#include "engine/ui/menu.h"
#include "engine/ui/sprite_menu_item.h"
#include "engine/ui/toggle_menu_item.h"
#include "frontend/option_controls.h"
#include "legacy/legacy_parts.h"
#include "sound/music.h"
#include "state/global_data.h"

namespace {

constexpr float kArrowNudge = 6.0f;
constexpr float kTitleHeight = 0.742f;
constexpr int kShownLevelScores = 8;

// The clock in milliseconds, cut to an int as the seed always was.
int millisecondSeed() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const long long ms = std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
    // Present-day milliseconds do not fit 32 bits, so only the low bits remain and the seed can be
    // negative: 1700000000000 becomes -807049216.
    return static_cast<int>(ms);
}

std::string sevenDigits(int value) {
    char text[32];
    // Pads but never cuts: 1234 gives "0001234" and 12345678 keeps its eight digits. The buffer
    // has room for any int.
    std::snprintf(text, sizeof text, "%07d", value);
    return text;
}

// A score on the high-score page, from its left end, beside the row's caption.
engine::AtlasLabel* scoreLabel(engine::Node* page, float x, float y, int value) {
    engine::AtlasLabel* label =
        engine::AtlasLabel::create("0000000", "font/Number_32.png", 15, 19, '/');
    label->setString(sevenDigits(value));
    // Anchored at the left middle, so x is where the number begins and extra digits run to the
    // right.
    label->setAnchor(engine::Point{0, 0.5f});
    label->setPosition(x, y);
    page->addChild(label);
    return label;
}

// Starts hidden and is not yet in the layer; the caller adds it.
engine::Sprite* centredPage(const std::string& frame, engine::Size winSize) {
    engine::Sprite* page = engine::Sprite::createWithFrameName(frame);
    page->setPosition(winSize.width / 2, winSize.height / 2);
    page->setVisible(false);
    return page;
}

}  // namespace

bool CMainUILayer::init() {
    if (!Layer::init()) {
        return false;
    }
    srand48(millisecondSeed());
    prefix = legacy_parts::kPrefix;
    winSize = engine::Director::shared().winSize();
    frameCache = &engine::SpriteFrameCache::shared();
    // Both sheets come before any sprite is made, since even the background is fetched by frame
    // name.
    frameCache->addSpriteFrames("UI/UI.plist", "UI/UI.png");
    frameCache->addSpriteFrames("player/Player.plist", "player/Player.png");

    engine::Menu* carousel = engine::Menu::create();
    background = engine::Sprite::createWithFrameName("MainBG.png");
    background->setPosition(winSize.width / 2, winSize.height / 2);
    addChild(background);
    title = engine::Sprite::createWithFrameName(legacy_parts::prefixed(prefix, "%sTitle.png"));
    title->setPosition(winSize.width / 2, kTitleHeight * winSize.height);
    addChild(title);

    // Hides the six switches together. The sliders are children of the layer instead, so each is
    // hidden by itself and showing the options takes both.
    optionMenu = engine::Menu::create();
    optionMenu->setVisible(false);
    buildCarousel(carousel);
    addChild(carousel);
    buildPages();
    // Added after the pages, so the switches lie over the options picture; the sliders follow in
    // buildOptions for the same reason.
    addChild(optionMenu);
    buildOptions();

    // Taken while the background still has the colour it was created with.
    savedColor = background->colour();
    // Needs the five buttons and works from menuIndex, which its member initialiser has already
    // set to kNewGame.
    setMainMenuItem();
    menuIndex = kNewGame;
    Music::playMainUIBgMusic();
    setBackKeyEnabled(true);
    return true;
}

void CMainUILayer::buildCarousel(engine::Menu* carousel) {
    // Measured from the menu's centre: at a height of 800 this is -320, or 80 above the bottom
    // edge.
    const float row = kCarouselHeight * winSize.height;
    // The order must match Entry, because a button's place in mainItems is its entry number.
    for (const char* entry :
         {"%sNewGame.png", "%sHighScores.png", "%sOptions.png", "%sHelps.png", "%sExit.png"}) {
        engine::MenuItem* button =
            legacy_parts::frameButton(legacy_parts::prefixed(prefix, entry),
                                      engine::menuHandler(this, &CMainUILayer::toMainCallback));
        // All five start on the same spot; setMainMenuItem spreads them out later.
        button->setPosition(0, row);
        mainItems.push_back(button);
        carousel->addChild(button);
    }

    leftArrow = legacy_parts::frameButton("LeftArrow.png",
                                          engine::menuHandler(this, &CMainUILayer::toLeftCallback));
    rightArrow = legacy_parts::frameButton(
        "RightArrow.png", engine::menuHandler(this, &CMainUILayer::toRightCallback));
    // Just outside the last button built, the exit entry.
    const float button = mainItems.back()->contentSize().width;
    // With a button 200 wide and an arrow 40 wide the left arrow stands at -120, its inner edge
    // touching the button. The right one stands at 114, drawn in by the 6 of kArrowNudge.
    leftArrow->setPosition(-(button + leftArrow->contentSize().width) / 2, row);
    rightArrow->setPosition((button + rightArrow->contentSize().width) / 2 - kArrowNudge, row);
    carousel->addChild(leftArrow);
    carousel->addChild(rightArrow);

    // A disabled button without a handler serves as the dialog's picture, so it shares the menu's
    // coordinates with yes and no. It joins the menu before them to lie underneath.
    exitDialog = legacy_parts::frameButton("PopBg.png");
    exitDialog->setEnabled(false);
    exitDialog->setVisible(false);
    const engine::Size dialog = exitDialog->contentSize();
    yesItem = legacy_parts::frameButton(legacy_parts::prefixed(prefix, "%sYes.png"),
                                        engine::menuHandler(this, &CMainUILayer::toEnterCallback));
    // A quarter of the dialog to the left and down from its centre: for 400 by 240 that is (-100,
    // -60), with no mirrored at (100, -60).
    yesItem->setPosition(-dialog.width / 4, -dialog.height / 4);
    noItem = legacy_parts::frameButton(legacy_parts::prefixed(prefix, "%sNo.png"),
                                       engine::menuHandler(this, &CMainUILayer::toCancelCallback));
    noItem->setPosition(dialog.width / 4, -dialog.height / 4);
    yesItem->setVisible(false);
    noItem->setVisible(false);
    carousel->addChild(exitDialog);
    carousel->addChild(yesItem);
    carousel->addChild(noItem);

    backItem = legacy_parts::frameButton(legacy_parts::prefixed(prefix, "%sTouchBack.png"),
                                         engine::menuHandler(this, &CMainUILayer::toTouchBackCall));
    backItem->setPosition(0, -0.45f * winSize.height);
    // Hidden at first, as the title screen has no page to leave.
    backItem->setVisible(false);
    rateItem = legacy_parts::frameButton(legacy_parts::prefixed(prefix, "%sGameMute.png"),
                                         engine::menuHandler(this, &CMainUILayer::toRateGame));
    rateItem->setPosition(-0.25f * winSize.width, -0.275f * winSize.height);
    moreItem = legacy_parts::frameButton(legacy_parts::prefixed(prefix, "%sMoreGame.png"),
                                         engine::menuHandler(this, &CMainUILayer::toMoreGame));
    moreItem->setPosition(0.25f * winSize.width, -0.275f * winSize.height);
    carousel->addChild(backItem);
    carousel->addChild(rateItem);
    carousel->addChild(moreItem);
}

void CMainUILayer::buildPages() {
    CGlobalData* data = CGlobalData::getSingleton();
    highScorePage = centredPage(legacy_parts::prefixed(prefix, "%sHighScore.png"), winSize);
    addChild(highScorePage);
    // The labels are children of the page, so they appear and vanish with it. Their values are
    // read once, here.
    totalScoreLabel = scoreLabel(highScorePage, 335, 455, data->getTotalScore());
    // Levels count from 1 here. The rows go down by 46 from 330, which puts the eighth at 330 -
    // 322 = 8.
    for (int level = 1; level <= kShownLevelScores; ++level) {
        levelScoreLabel =
            scoreLabel(highScorePage, 335, 330 - 46.0f * (level - 1), data->getScoreByLevel(level));
    }

    helpPage = centredPage(legacy_parts::prefixed(prefix, "%sHelp.png"), winSize);
    addChild(helpPage);
    optionPage = centredPage(legacy_parts::prefixed(prefix, "%sOption.png"), winSize);
    addChild(optionPage);
}

void CMainUILayer::buildOptions() {
    CGlobalData* data = CGlobalData::getSingleton();
    const auto onSlider = engine::sliderHandler(this, &CMainUILayer::toSliderCallback);
    // Switch positions are offsets inside optionMenu, unlike the slider positions, which count
    // from the window's corner.
    const auto addSwitch = [this](bool marked, void (CMainUILayer::*handler)(engine::Node*),
                                  engine::Point at) {
        engine::ToggleMenuItem* toggle =
            OptionControls::createSwitch(marked, engine::menuHandler(this, handler));
        toggle->setPosition(at);
        optionMenu->addChild(toggle);
        return toggle;
    };
    // Capturing by reference is sound because the lambda is used only within this call. The three
    // sliders share one handler and differ by tag.
    const auto addSlider = [&](int tag, float value, float height, const char* bar) {
        engine::Slider* slider = OptionControls::createSlider(tag, value, onSlider, bar);
        // At a height of 800 the music slider stands at 0.75 * 800 - 9 = 591.
        slider->setPosition(winSize.width / 2, height * winSize.height - 9);
        slider->setVisible(false);
        addChild(slider);
        return slider;
    };

    musicToggle = addSwitch(data->isOpenMusic(), &CMainUILayer::toMusicOnAndOff, {-84, 232});
    musicSlider =
        addSlider(OptionControls::kMusicSliderTag, data->getMusicVolume(), 0.75f, "Volume_bar.png");
    // Takes the slider as its argument, so it can only run once that exists; the effects option
    // below follows the same order.
    OptionControls::applyMusicOption(musicSlider);

    fxToggle = addSwitch(data->isOpenFX(), &CMainUILayer::toFXOnAndOff, {-84, 134});
    fxSlider =
        addSlider(OptionControls::kEffectsSliderTag, data->getFXVolume(), 0.625f, "Volume_bar.png");
    OptionControls::applyEffectsOption(fxSlider);

    difficultySlider = addSlider(OptionControls::kDifficultySliderTag, data->getDifficultyVolume(),
                                 0.4625f, "Difficulty_bar.png");

    touchToggle = addSwitch(data->isTouchControl(), &CMainUILayer::toTouchOnAndOff, {-44, -175});
    gravityToggle =
        addSwitch(data->isGravityControl(), &CMainUILayer::toGravityOnAndOff, {-44, -224});
    runToggle = addSwitch(data->isRunControl(), &CMainUILayer::toRunOnAndOff, {152, -175});
    doubleToggle = addSwitch(data->isDoubleControl(), &CMainUILayer::toDoubleOnAndOff, {152, -224});
}

// Each call adds one more sprite to the item, so a second call would run two animations on top of
// each other.
void CMainUILayer::addAnimationToUI(engine::MenuItem* item, const char* name) {
    engine::Sprite* sprite = engine::Sprite::create();
    // The name becomes part of a printf-style format, so it must not contain a percent sign. The
    // temporary string lives until the call returns, which keeps the pointer valid. A full series
    // of 32 frames takes 32 * 0.3 = 9.6 s per round.
    engine::Animation* animation = frame_series::animation(
        (std::string(name) + "%02d.png").c_str(), 1, legacy_parts::kMaxSeriesLength, 0.3f, true);
    sprite->runAction(engine::RepeatForever::create(engine::Animate::create(animation)));
    const engine::Size size = item->contentSize();
    // Child positions count from the item's lower-left corner, so half its size is its centre.
    sprite->setPosition(size.width / 2, size.height / 2);
    item->addChild(sprite);
}
