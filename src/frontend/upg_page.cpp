/*
 * Works from one table that says how each attribute is read, paid for and stored, and from
 * parallel arrays of levels, bars, prices and buttons, all indexed by Row. init finds the current
 * plane, copies its levels and builds the rows; after that the copied levels drive what is shown.
 * A tap goes through its callback to raise, which takes the money first and only then changes the
 * level, the display, the game state and the record. The balance bars are refreshed after a charge
 * and by a one-second timer.
 */
#include "frontend/upg_page.h"

#include <cstdlib>
#include <string>

#include "engine/platform/log.h"
#include "engine/scene/director.h"
#include "engine/scene/layer.h"
#include "engine/sprites/labels.h"
#include "engine/sprites/progress_timer.h"
#include "engine/sprites/sprite.h"
#include "engine/ui/menu.h"
#include "engine/ui/sprite_menu_item.h"
#include "frontend/main_ui_scene.h"
#include "sound/global.h"
#include "sound/music.h"
#include "state/global_data.h"
#include "store/airplane_info_bean.h"
#include "store/plane_list.h"
#include "store/user_info_bean.h"

// Read here only when confirm is tapped, and the page does not reset it, so an earlier value
// decides the next return too unless the opener sets it again.
int m_type = 0;

namespace {

constexpr const char* kLogTag = "UpgPage";
constexpr int kOverlayZ = 4096;
constexpr int kOverlayTag = 4096;
constexpr unsigned char kOverlayOpacity = 150;
constexpr int kControlPriority = -4096;
constexpr int kGoldTag = 2;
constexpr int kDollarTag = 3;
// A full bar is level 20: 5 * 20 = 100.
constexpr float kPercentPerLevel = 5.0f;

// 280 from level 5 up to 1680 from level 19.
int costOfRaise(int level) {
    // Goes negative below level 3 (level 2 gives -20, level 3 gives 80), so a caller must refuse
    // low levels before charging.
    return 100 * level - 220;
}

// One attribute row: where it reads, hands over and stores its level, and how it looks.
struct AttributeRow {
    // Member pointers, so one raise and one showRow serve every attribute; they are called with
    // ->* on the plane's record or on the game state.
    int (AirplaneInfoBean::*stored)() const;
    int (AirplaneInfoBean::*store)(int);
    void (CGlobalData::*handOver)(int);
    int currencyTag;
    const char* plusNormal;
    const char* plusPressed;
    engine::Point plusAt;
    engine::Point costAt;
};

// Indexed by Row, so the entries must stay in the order speed, armour, attack, bonus; a swapped
// pair would charge for and store the wrong attribute.
const AttributeRow kAttributeRows[] = {
    {&AirplaneInfoBean::getspeed,
     &AirplaneInfoBean::updatespeed,
     &CGlobalData::setPlayerSpeed,
     kDollarTag,
     "upgPage_usdPlusBtnNormal.png",
     "upgPage_usdPlusBtnPressed.png",
     {395, 486},
     {402, 491}},
    {&AirplaneInfoBean::getdefense,
     &AirplaneInfoBean::updatedefense,
     &CGlobalData::setPlayerArmor,
     kGoldTag,
     "upgPage_goldPlusBtnNormal.png",
     "upgPage_goldPlusBtnPressed.png",
     {395, 407},
     {402, 412}},
    {&AirplaneInfoBean::getbulletAttack,
     &AirplaneInfoBean::updatebulletAttack,
     &CGlobalData::setPlayerAttack,
     kGoldTag,
     "upgPage_goldPlusBtnNormal.png",
     "upgPage_goldPlusBtnPressed.png",
     {395, 326},
     {402, 331}},
    {&AirplaneInfoBean::getSpecialWeaponAttack,
     &AirplaneInfoBean::updateSpecialWeaponAttack,
     &CGlobalData::setPlayerBouns,
     kDollarTag,
     "upgPage_usdPlusBtnNormal.png",
     "upgPage_usdPlusBtnPressed.png",
     {395, 247},
     {402, 252}},
};

}  // namespace

engine::Scene* UpgPage::scene() {
    engine::Scene* scene = engine::Scene::create();
    // A failed build still returns a scene, only without the page, so the caller gets a scene to
    // show either way.
    if (UpgPage* page = UpgPage::create()) {
        scene->addChild(page);
    } else {
        ENGINE_LOGE(kLogTag, "the upgrade screen could not be built");
    }
    return scene;
}

UpgPage* UpgPage::create() {
    return engine::createAutoReleased<UpgPage>();
}

void UpgPage::readLevels() {
    const AirplaneInfoBean* plane = CGlobalData::shareAllPlaneInfo()->beanAt(planeIndex);
    if (plane == nullptr) {
        ENGINE_LOGW(kLogTag, "no plane record for plane index %d; nothing can be raised",
                    planeIndex);
    }
    // Runs for a missing plane too, so old levels are overwritten with 0 and do not linger.
    for (int row = 0; row < kRows; ++row) {
        const auto read = kAttributeRows[row].stored;
        levels[row] = plane != nullptr ? (plane->*read)() : 0;
    }
}

bool UpgPage::init() {
    if (!engine::Scene::init()) {
        return false;
    }
    const float w = mScreenSize.width;
    const float h = mScreenSize.height;
    Music::playClickEffect();
    Global::loadMainViewSheet();  // let go by the battle this page may be opened from
    // The stored plan counts from 1 and the index from 0, so "3" gives 2. atoi returns 0 for text
    // that starts with no number, which makes the index -1, and showRow then offers no raise.
    planeIndex = std::atoi(CGlobalData::shareUserInfo()->getcurrentPlan().c_str()) - 1;
    // Has to come before addRow, whose showRow call reads both the levels and planeIndex.
    readLevels();

    engine::Sprite* background = engine::Sprite::createWithFile("MainBG.jpg");
    background->setPosition(background->contentSize().width / 2,
                            background->contentSize().height / 2);
    addChild(background);

    overlay = engine::ColourLayer::create(engine::Rgba{0, 0, 0, kOverlayOpacity}, w, h);
    overlay->setPosition(0, 0);
    addChild(overlay, kOverlayZ, kOverlayTag);
    // Holds the board and the row pictures, while buttons and prices go straight on the overlay.
    // It is added first so that the controls lie over the pictures.
    engine::Node* panel = engine::Node::create();
    overlay->addChild(panel);

    engine::SpriteMenuItem* confirm =
        screen_parts::frameButton("upgPage_confirmBtn.png", "upgPage_confirmBtn.png",
                                  engine::menuHandler(this, &UpgPage::upgBackCallback));
    overlay->addChild(screen_parts::menuOf(confirm, {w / 4, 80}, kControlPriority));

    const UserInfoBean* user = CGlobalData::shareUserInfo();
    // This label and the dollar one stay hidden, yet setConfigurePoint writes to both after each
    // raise, so they must exist.
    goldValueLabel = engine::TtfLabel::create(std::to_string(user->getgoldValue()), "Arial", 22);
    goldValueLabel->setPosition(w * 0.5f, h * 0.734f);
    goldValueLabel->setVisible(false);
    panel->addChild(goldValueLabel);
    dollarValueLabel =
        engine::TtfLabel::create(std::to_string(user->getdollarValue()), "Arial", 22);
    dollarValueLabel->setPosition(w * 0.5f, h * 0.686f);
    dollarValueLabel->setVisible(false);
    panel->addChild(dollarValueLabel);

    engine::Sprite* board = engine::Sprite::createWithFrameName("upgPage_BG.png");
    // Puts the board's top edge at 0.9 of the height, whatever the picture's size.
    board->setPosition(w * 0.5f, h * 0.9f - board->contentSize().height * 0.5f);
    panel->addChild(board);

    // Rows from 0.49 of the height down, 0.1 apart.
    for (int row = 0; row < kRows; ++row) {
        addRow(static_cast<Row>(row), 0.49f - 0.1f * static_cast<float>(row), panel);
    }
    addTop();
    // Brings in balance changes made outside this page; a raise refreshes the bars itself.
    schedule(&UpgPage::updateTopHandle, 1.0f);
    return true;
}

void UpgPage::addRow(Row row, float heightFactor, engine::Node* panel) {
    const float w = mScreenSize.width;
    const float h = mScreenSize.height;
    const AttributeRow& attribute = kAttributeRows[row];
    // Same order as Row, like kAttributeRows, so that a button and its table entry mean the same
    // attribute.
    void (UpgPage::*const handlers[kRows])(engine::Node*) = {
        &UpgPage::addSpeedCallback, &UpgPage::addArmorCallback, &UpgPage::addAttackCallback,
        &UpgPage::addBonusCallback};

    engine::Sprite* rowBackground = engine::Sprite::createWithFrameName("Property_BG.png");
    // The picture follows the screen height, while the plus button and the price use fixed points.
    // At a height of 800 the speed row lies at 0.49 * 800 + 94 = 486, the y of its plus button.
    rowBackground->setPosition(w * 0.5f - 75, h * heightFactor + 94);
    panel->addChild(rowBackground);

    levelBars[row] = screen_parts::addLevelBar(rowBackground);

    engine::SpriteMenuItem* plus = screen_parts::frameButton(
        attribute.plusNormal, attribute.plusPressed, engine::menuHandler(this, handlers[row]));
    // The tap handlers do not read this tag; raise takes the currency from the table.
    plus->setTag(attribute.currencyTag);
    overlay->addChild(screen_parts::menuOf(plus, attribute.plusAt, kControlPriority));
    plusButtons[row] = plus;

    engine::BitmapLabel* cost = engine::BitmapLabel::create("", "font/stencil.fnt");
    cost->setAnchor(engine::Point{0.5f, 0.5f});
    cost->setPosition(attribute.costAt);
    overlay->addChild(cost);
    costLabels[row] = cost;
    // Must stay last: showRow writes through the bar, price and button pointers stored above,
    // which are null until then.
    showRow(row);
}

void UpgPage::showRow(Row row) {
    const int level = levels[row];
    levelBars[row]->setPercentage(kPercentPerLevel * static_cast<float>(level));
    costLabels[row]->setString(std::to_string(costOfRaise(level)));
    // A plane the page cannot read, or a damaged level, is shown but not offered for raising.
    const bool raisable = planeIndex >= 0 && level >= content_tables::kMinUpgradeLevel;
    // Also keeps the negative price of a very low level out of sight.
    costLabels[row]->setVisible(raisable);
    plusButtons[row]->setEnabled(raisable);
}

void UpgPage::addSpeedCallback(engine::Node* sender) {
    (void)sender;
    raise(kSpeed);
}

void UpgPage::addArmorCallback(engine::Node* sender) {
    (void)sender;
    raise(kArmor);
}

void UpgPage::addAttackCallback(engine::Node* sender) {
    (void)sender;
    raise(kAttack);
}

void UpgPage::addBonusCallback(engine::Node* sender) {
    (void)sender;
    raise(kBonus);
}

// Nothing changes until the charge has succeeded. From level 5 the tap costs 280; the level
// becomes 6, the bar 30 and the next price 380.
void UpgPage::raise(Row row) {
    const AttributeRow& attribute = kAttributeRows[row];
    AirplaneInfoBean* plane = CGlobalData::shareAllPlaneInfo()->beanAt(planeIndex);
    int level = levels[row];
    if (level >= content_tables::kMaxUpgradeLevel || plane == nullptr) {
        return;
    }
    // A damaged level reads -1 (an empty one 0): its price would credit the balance.
    const int cost = costOfRaise(level);
    // Level 0 would cost -220 and level -1 would cost -320. Testing the cost as well keeps the
    // charge positive even if the lowest level or the formula changes.
    if (level < content_tables::kMinUpgradeLevel || cost <= 0) {
        return;
    }
    if (selectUserInfoAndReduceByTagNum(attribute.currencyTag, cost) != 0) {
        return;  // short of money, or the save file refused the charge
    }
    ++level;
    levels[row] = level;
    // Follows the charge, so the hidden labels pick up the new balance.
    setConfigurePoint();
    showRow(row);
    (CGlobalData::getSingleton()->*attribute.handOver)(level);
    // The paid level is kept even if the app ends before the confirm button saves it.
    if ((plane->*attribute.store)(level) != 0) {
        // Only logged, because the money is already spent and the page and the game state hold the
        // new level.
        ENGINE_LOGW(kLogTag, "the save file refused level %d of plane %d; saved on confirm", level,
                    planeIndex + 1);
    }
}

int UpgPage::selectUserInfoAndReduceByTagNum(int tag, int cost) {
    if (screen_parts::chargeBalance(tag == kGoldTag, cost) != 0) {
        return 1;
    }
    // Shows the new balance at once, not at the next timer tick.
    updateTop();
    return 0;
}

void UpgPage::upgBackCallback(engine::Node* sender) {
    (void)sender;
    Music::playClickEffect();
    // Saved before either way out, so both returns keep the configuration.
    CGlobalData::getSingleton()->saveFighterConfigure(planeIndex);
    if (m_type != 0) {
        // Popping uncovers the scene underneath as it was left; replacing would put a new main
        // menu in this page's place instead.
        engine::Director::shared().popScene();
    } else {
        engine::Director::shared().replaceScene(CMainUIScene::scene());
    }
}

void UpgPage::addTop() {
    counters = screen_parts::addBalanceBars(this, kOverlayZ);
}

void UpgPage::updateTop() {
    screen_parts::showBalances(counters);
}

void UpgPage::updateTopHandle(float dt) {
    (void)dt;
    updateTop();
}

void UpgPage::setConfigurePoint() {
    const UserInfoBean* user = CGlobalData::shareUserInfo();
    goldValueLabel->setString(std::to_string(user->getgoldValue()));
    dollarValueLabel->setString(std::to_string(user->getdollarValue()));
}

void UpgPage::updatePageData() {
    // Replaces the page's own levels with those of the record, so it must run before the rows are
    // shown again.
    readLevels();
    for (int row = 0; row < kRows; ++row) {
        showRow(static_cast<Row>(row));
    }
    setConfigurePoint();
}

void UpgPage::clickEvent(engine::Node* sender) {
    (void)sender;
    ENGINE_LOGD(kLogTag, "MainView::clickEvent");
}
