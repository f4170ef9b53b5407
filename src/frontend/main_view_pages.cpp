// The main menu's bottom bar and the pages it opens: settings, help and the challenge tip.
#include "engine/platform/log.h"
#include "engine/sprites/sprite.h"
#include "engine/ui/image_menu_item.h"
#include "engine/ui/menu.h"
#include "engine/ui/sprite_menu_item.h"
#include "engine/ui/toggle_menu_item.h"
#include "frontend/main_view.h"
#include "frontend/option_controls.h"
#include "frontend/popup_panel.h"
#include "frontend/screen_parts.h"
#include "sound/global.h"
#include "sound/music.h"
#include "state/global_data.h"

namespace {

// Builds the bottom bar's buttons and the dark full-screen pages that open over the menu, and
// passes the option controls' events on to OptionControls. Pages are created hidden and from then
// on are just shown or hidden, so each must be built before a button that opens it can be tapped.
// The settings page is the base for the help page: both share one confirm handler, which closes
// whichever is in front. Option changes take effect through OptionControls as they are made, while
// setOption is called when a page is confirmed.
constexpr int kPageZ = 4096;
// Shared by the pages that addPage makes, so a lookup by this tag could not tell them apart; the
// code keeps a member pointer to each page instead.
constexpr int kPageTag = 4096;
constexpr int kPageControlPriority = -4096;
constexpr unsigned char kSettingsOpacity = 150;
constexpr unsigned char kHelpOpacity = 175;
constexpr unsigned char kChallengeOpacity = 150;
constexpr engine::Size kChallengeBox{360, 200};
// challengeMenuClick compares with a constant of its own that has the same name and value, so the
// two must change together.
constexpr int kChallengeButtonTag = 1;
constexpr int kCloseButtonTag = 3;

}  // namespace

void MainView::addBottom() {
    infoBar = engine::Sprite::createWithFrameName("infoBar.png");
    infoBar->setPosition(240, 144);
    addChild(infoBar, 0);

    struct Button {
        const char* normal;
        const char* pressed;
        // A pointer to member lets one loop wire buttons that have different handlers.
        void (MainView::*handler)(engine::Node*);
        engine::Point at;
    };
    const Button buttons[] = {
        {"upgrade_Normal.png", "upgrade_Pressed.png", &MainView::upAndBuyClick, {241, 151}},
        {"set_Normal.png", "set_Pressed.png", &MainView::setClick, {50, 156}},
        {"endlessMode_Normal.png",
         "endlessMode_Pressed.png",
         &MainView::endlessModeClick,
         {118, 63}},
        {"taskMode_Normal.png", "taskMode_Pressed.png", &MainView::taskModeClick, {363, 63}},
    };
    for (const Button& button : buttons) {
        engine::SpriteMenuItem* item = screen_parts::frameButton(
            button.normal, button.pressed, engine::menuHandler(this, button.handler));
        // Every button starts with tag 1, but it matters for the upgrade button: upAndBuyClick
        // reads 1 as upgrade and other values as unlock. updateUpAndBuyBtn below sets that
        // button's real tag.
        item->setTag(1);
        addChild(screen_parts::menuOf(item, button.at), 0);
        // The handler identifies the row, so reordering the table cannot make upgradeItem point at
        // the wrong button.
        if (button.handler == &MainView::upAndBuyClick) {
            upgradeItem = item;
        }
    }
    // Must follow the loop, because it changes the images and tag of upgradeItem, which the loop
    // has just set.
    updateUpAndBuyBtn(curSelectAircraftIndex);
    addExitDialog();
}

// Makes a hidden black layer of the given opacity that covers the screen from its lower left
// corner. An opacity of 150 out of 255 lets roughly 41 percent of the menu show through. The
// caller keeps the returned pointer and fills the page.
engine::ColourLayer* MainView::addPage(unsigned char opacity) {
    engine::ColourLayer* page = engine::ColourLayer::create(engine::Rgba{0, 0, 0, opacity},
                                                            mScreenSize.width, mScreenSize.height);
    page->setAnchor(engine::Point{0, 0});
    page->setPosition(0, 0);
    page->setVisible(false);
    addChild(page, kPageZ, kPageTag);
    return page;
}

void MainView::addSetPage() {
    const float w = mScreenSize.width;
    const float h = mScreenSize.height;
    CGlobalData* options = CGlobalData::getSingleton();  // its first use in a run of the app
    setPage = addPage(kSettingsOpacity);

    engine::Sprite* background = engine::Sprite::createWithFile("UI/CN_Option.png");
    background->setPosition(0.5f * w, 0.5f * h - 70);
    setPage->addChild(background);
    // The full-screen item takes taps that miss the page's controls, so that they do not reach the
    // menu buttons underneath.
    screen_parts::addFullScreenBlocker(setPage, engine::menuHandler(this, &MainView::clickEvent),
                                       engine::TouchDispatcher::kMenuPriority);

    // Both helpers add to setPage, so they can be used only after addPage has assigned it.
    auto addSwitch = [this](bool marked, void (MainView::*handler)(engine::Node*),
                            engine::Point at) {
        engine::ToggleMenuItem* toggle =
            OptionControls::createSwitch(marked, engine::menuHandler(this, handler));
        setPage->addChild(screen_parts::menuOf(toggle, at));
        return toggle;
    };
    auto addSlider = [this](int tag, float value, engine::Point at) {
        engine::Slider* slider = OptionControls::createSlider(
            tag, value, engine::sliderHandler(this, &MainView::toSliderCallback));
        slider->setPosition(at);
        setPage->addChild(slider);
        return slider;
    };
    musicToggle = addSwitch(options->isOpenMusic(), &MainView::toMusicOnAndOff, {161, 564});
    // The sliders' heights follow the screen while the switches' are fixed: on a screen 800 high
    // this slider is at 530 and the effects slider at 431, each a little below its switch at 564
    // and 465.
    musicSlider = addSlider(OptionControls::kMusicSliderTag, options->getMusicVolume(),
                            {0.5f * w, 0.75f * h - 70});
    // Comes after the slider is created because the stored option is applied through it; the
    // effects option below follows the same order.
    OptionControls::applyMusicOption(musicSlider);
    fxToggle = addSwitch(options->isOpenFX(), &MainView::toFXOnAndOff, {162, 465});
    fxSlider = addSlider(OptionControls::kEffectsSliderTag, options->getFXVolume(),
                         {0.5f * w, 0.625f * h - 69});
    OptionControls::applyEffectsOption(fxSlider);
    // Touch and gravity are two separate switches that work as a choice of one control: each
    // handler hands both to OptionControls, so both must exist before either is tapped.
    touchToggle = addSwitch(options->isTouchControl(), &MainView::toTouchOnAndOff, {200, 275});
    gravityToggle =
        addSwitch(options->isGravityControl(), &MainView::toGravityOnAndOff, {385, 275});

    engine::SpriteMenuItem* confirm =
        screen_parts::frameButton("upgPage_confirmBtn.png", "upgPage_confirmBtn.png",
                                  engine::menuHandler(this, &MainView::toTouchBackCall));
    // Adding half the button's own height keeps its lower edge 65 above the screen's bottom,
    // whatever the picture's size. On a screen 480 wide, confirm is centred at 120 and help at
    // 360.
    setPage->addChild(
        screen_parts::menuOf(confirm, {w / 4, confirm->contentSize().height / 2 + 65}));
    engine::SpriteMenuItem* help = screen_parts::frameButton(
        "help_Normal.png", "help_Normal.png", engine::menuHandler(this, &MainView::helpClick));
    setPage->addChild(screen_parts::menuOf(help, {3 * w / 4, help->contentSize().height / 2 + 65}));
}

void MainView::addHelpPage() {
    const float w = mScreenSize.width;
    const float h = mScreenSize.height;
    helpPage = addPage(kHelpOpacity);
    engine::Sprite* text = engine::Sprite::createWithFile("UI/CN_Help.png");
    text->setPosition(0.5f * w, 0.5f * h);
    helpPage->addChild(text);
    // The help page lies over the settings page, whose blocker uses kMenuPriority. The blocker
    // here and the confirm button below share a different priority, so change them as a pair or
    // the button may lose its taps.
    screen_parts::addFullScreenBlocker(helpPage, engine::menuHandler(this, &MainView::clickEvent),
                                       kPageControlPriority);
    engine::SpriteMenuItem* confirm = screen_parts::frameButton(
        "confirmBtn.png", "confirmBtn.png", engine::menuHandler(this, &MainView::toTouchBackCall));
    helpPage->addChild(screen_parts::menuOf(
        confirm, {w / 2, confirm->contentSize().height / 2 + 30}, kPageControlPriority));
}

void MainView::addChallengeTip() {
    challengeTip = addPage(kChallengeOpacity);
    engine::Sprite* box = createPopupPanel(kChallengeBox);
    challengeTip->addChild(box);

    engine::Sprite* tip = engine::Sprite::createWithFile("mainView/challengetip.png");
    // Puts the picture's top edge on the box's top edge: a picture 60 high gets y = 200 - 30 =
    // 170.
    tip->setPosition(kChallengeBox.width / 2, kChallengeBox.height - tip->contentSize().height / 2);
    box->addChild(tip);

    engine::ImageMenuItem* challenge = engine::ImageMenuItem::create(
        "mainView/btn_challenge.png", "mainView/btn_challenge.png", "mainView/btn_challenge.png",
        engine::menuHandler(this, &MainView::challengeMenuClick));
    // Both buttons of the box call challengeMenuClick, which starts the endless level on this tag
    // and hides the tip on any other.
    challenge->setTag(kChallengeButtonTag);
    challenge->setScale(0.8f);
    engine::Menu* challengeMenu = engine::Menu::create({challenge});
    challengeMenu->alignItemsHorizontally();
    challengeMenu->setPosition(kChallengeBox.width / 2, 60);
    box->addChild(challengeMenu);

    engine::ImageMenuItem* close = engine::ImageMenuItem::create(
        "UI/close_normal.png", "UI/close_pressed.png", "UI/close_pressed.png",
        engine::menuHandler(this, &MainView::challengeMenuClick));
    close->setTag(kCloseButtonTag);
    const engine::Size closeSize = close->contentSize();
    // Fits the close button into the upper right corner: at 40 by 40 it would be centred at (340,
    // 180).
    box->addChild(screen_parts::menuOf(close, {kChallengeBox.width - closeSize.width / 2,
                                               kChallengeBox.height - closeSize.height / 2}));
}

void MainView::setClick(engine::Node* sender) {
    (void)sender;
    Music::playClickEffect();
    setPage->setVisible(true);
}

void MainView::helpClick(engine::Node* sender) {
    (void)sender;
    Music::playClickEffect();
    helpPage->setVisible(true);
}

// Handler of the full-screen blockers. It leaves the page open on purpose: a tap beside the
// controls must not close it.
void MainView::clickEvent(engine::Node* sender) {
    (void)sender;
    ENGINE_LOGD("MainView", "MainView::clickEvent");
}

void MainView::toTouchBackCall(engine::Node* sender) {
    (void)sender;
    // Runs for both confirm buttons, so leaving the help page calls it as well.
    CGlobalData::getSingleton()->setOption();
    // Help is tested first because the settings page is still visible beneath it. One tap closes
    // one page: from help, the first returns to settings and the second to the menu.
    if (helpPage->isVisible()) {
        helpPage->setVisible(false);  // back to the settings page
    } else {
        setPage->setVisible(false);
        helpPage->setVisible(false);
    }
    Music::playClickEffect();
}

void MainView::toMusicOnAndOff(engine::Node* sender) {
    (void)sender;
    OptionControls::flipMusicMute(musicSlider);
}

void MainView::toFXOnAndOff(engine::Node* sender) {
    (void)sender;
    OptionControls::flipEffectsMute(fxSlider);
}

void MainView::toTouchOnAndOff(engine::Node* sender) {
    (void)sender;
    OptionControls::chooseTouch(touchToggle, gravityToggle);
}

void MainView::toGravityOnAndOff(engine::Node* sender) {
    (void)sender;
    OptionControls::chooseGravity(touchToggle, gravityToggle);
}

void MainView::toRunOnAndOff(engine::Node* sender) {
    (void)sender;
    OptionControls::chooseRun(runToggle, doubleToggle);
}

void MainView::toDoubleOnAndOff(engine::Node* sender) {
    (void)sender;
    OptionControls::chooseDouble(runToggle, doubleToggle);
}

void MainView::toSliderCallback(engine::Node* sender, engine::SliderEvent event) {
    (void)event;
    // Both sliders report here, so the sender has to be passed on. The cast holds because
    // addSlider gives this handler to sliders only.
    OptionControls::sliderChanged(static_cast<engine::Slider*>(sender));
}
