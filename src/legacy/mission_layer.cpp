/*
 * Builds both pages of the screen once, in init: missionMenu is the mission page, and configNode
 * with its own configMenu is the set-up page. Afterwards the pages are only shown or hidden, so
 * the labels, bars and buttons kept in members serve the callbacks for the layer's whole life. The
 * constructor fills config before init runs, and addAttributeRow draws each bar from it.
 */
#include "legacy/mission_layer.h"

#include "engine/render/sprite_frame_cache.h"
#include "engine/scene/director.h"
#include "engine/sprites/labels.h"
#include "engine/sprites/progress_timer.h"
#include "engine/sprites/sprite.h"
#include "engine/ui/menu.h"
#include "engine/ui/sprite_menu_item.h"
#include "frontend/screen_parts.h"
#include "legacy/legacy_parts.h"
#include "sound/music.h"
#include "state/global_data.h"

namespace {

constexpr float kFirstRowHeight = 0.49f;
constexpr float kRowStep = 0.1f;
using legacy_parts::Corner;

engine::AtlasLabel* digitLabel() {
    // The text is a placeholder: setConfigurePoint writes the real numbers each time the set-up
    // page is opened.
    return engine::AtlasLabel::create("00", "font/Number_32.png", 15, 19, '/');
}

}  // namespace

CMissionLayer::CMissionLayer() {
    const CGlobalData* data = CGlobalData::getSingleton();
    // The values must stand in the order of Entry, free points first. All are plain ints, so a
    // swapped pair would still compile and appear under the wrong attribute.
    config = {data->getPlayerPoint(), data->getPlayerSpeed(), data->getPlayerArmor(),
              data->getPlayerAttack(), data->getPlayerBouns()};
    editConfig = config;
}

CMissionLayer* CMissionLayer::create() {
    return engine::createAutoReleased<CMissionLayer>();
}

bool CMissionLayer::init() {
    if (!Layer::init()) {
        return false;
    }
    // Set before anything is built, since the positions, frame names and attribute rows below
    // depend on these members.
    winSize = engine::Director::shared().winSize();
    frameCache = &engine::SpriteFrameCache::shared();
    prefix = legacy_parts::kPrefix;
    missionMenu = engine::Menu::create();

    addChild(legacy_parts::darkBackground(winSize));

    // The number is padded to two digits, so level 3 asks for a frame whose name ends in
    // Mission03.png.
    const int levelId = CGlobalData::getSingleton()->getCurLevelData().levelId;
    missionMenu->addChild(
        legacy_parts::frameButton(legacy_parts::prefixed(prefix, "%sMission%02d.png", levelId)));
    startItem = legacy_parts::cornerButton(
        legacy_parts::prefixed(prefix, "%sStartGame.png"),
        engine::menuHandler(this, &CMissionLayer::startGameCallback), Corner::kBottomLeft);
    adjustItem = legacy_parts::cornerButton(
        legacy_parts::prefixed(prefix, "%sAdjustFighter.png"),
        engine::menuHandler(this, &CMissionLayer::adjustFighterCallback), Corner::kBottomRight);
    missionMenu->addChild(startItem);
    missionMenu->addChild(adjustItem);
    addChild(missionMenu);

    configNode = engine::Node::create();
    engine::Sprite* background =
        engine::Sprite::createWithFrameName(legacy_parts::prefixed(prefix, "%sConfigBG.png"));
    // Puts the top edge of a centre-anchored picture at 0.9 of the window height: with a window
    // 800 high and a picture 400 high, the centre is at 720 - 200 = 520.
    background->setPosition(winSize.width / 2,
                            0.9f * winSize.height - background->contentSize().height / 2);
    configBg = background;
    configNode->addChild(configBg);
    // A separate menu inside configNode, so hiding that node takes the page's buttons with it.
    configMenu = engine::Menu::create();
    configNode->addChild(configMenu);
    addChild(configNode);

    // Back and save take the same corners as start and adjust, so the two pages must not be
    // visible together.
    backItem = legacy_parts::cornerButton(
        legacy_parts::prefixed(prefix, "%sBack.png"),
        engine::menuHandler(this, &CMissionLayer::toMissionCallback), Corner::kBottomLeft);
    saveItem = legacy_parts::cornerButton(
        legacy_parts::prefixed(prefix, "%sSave.png"),
        engine::menuHandler(this, &CMissionLayer::saveSetCallback), Corner::kBottomRight);
    configMenu->addChild(backItem);
    configMenu->addChild(saveItem);

    totalLabel = digitLabel();
    totalLabel->setPosition(winSize.width / 2, 0.734f * winSize.height);
    freeLabel = digitLabel();
    freeLabel->setPosition(winSize.width / 2, 0.686f * winSize.height);
    configNode->addChild(totalLabel);
    configNode->addChild(freeLabel);

    // Rows need configNode and configMenu to exist already, as they add their parts to both.
    addAttributeRow(kSpeed, &CMissionLayer::addSpeedCallback, &CMissionLayer::reduceSpeedCallback);
    addAttributeRow(kArmor, &CMissionLayer::addArmorCallback, &CMissionLayer::reduceArmorCallback);
    addAttributeRow(kAttack, &CMissionLayer::addAttackCallback,
                    &CMissionLayer::reduceAttackCallback);
    addAttributeRow(kBonus, &CMissionLayer::addBonusCallback, &CMissionLayer::reduceBonusCallback);

    configNode->setVisible(false);
    Music::playMainUIBgMusic();
    setBackKeyEnabled(true);
    return true;
}

void CMissionLayer::addAttributeRow(Entry attribute, void (CMissionLayer::*add)(engine::Node*),
                                    void (CMissionLayer::*reduce)(engine::Node*)) {
    AttributeRow& row = rowOf(attribute);
    // Rows go down from speed in steps of a tenth of the window height: bonus is three steps
    // below, at 0.49 - 0.3 = 0.19, or 152 in a window 800 high.
    const float y = (kFirstRowHeight - kRowStep * (attribute - kSpeed)) * winSize.height;

    engine::Sprite* background = engine::Sprite::createWithFrameName("Property_BG.png");
    background->setPosition(winSize.width / 2, y);
    configNode->addChild(background);
    row.barBg = background;

    row.bar = screen_parts::addLevelBar(background);
    // Five per cent a point makes kMaxAttribute fill the bar: 20 gives 100, and 7 gives 35.
    row.bar->setPercentage(5.0f * config[attribute]);

    row.reduceItem = legacy_parts::frameButton("Reduce.png", engine::menuHandler(this, reduce));
    row.addItem = legacy_parts::frameButton("Add.png", engine::menuHandler(this, add));
    // Both buttons stand off the bar by half the reduce button's width.
    const float offset =
        background->contentSize().width / 2 + row.reduceItem->contentSize().width / 2;
    // The bar is placed from the window's corner but the buttons from its centre, hence the half
    // height taken off: in a window 800 high the speed bar is at 392 and its buttons at -8.
    row.reduceItem->setPosition(-offset, y - winSize.height / 2);
    row.addItem->setPosition(offset, y - winSize.height / 2);
    configMenu->addChild(row.reduceItem);
    configMenu->addChild(row.addItem);
}
