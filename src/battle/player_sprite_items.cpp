// The plane's items and power-ups: taking them, starting and renewing them, their durations, and
// what the plane drops when it is destroyed.

#include <algorithm>
#include <cstdio>
#include <string>

#include "battle/item_sprite.h"
#include "battle/player_sprite.h"
#include "battle/z_orders.h"
#include "engine/actions/composite_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/sprites/sprite.h"
#include "state/global_data.h"

namespace {

constexpr int kMaxPowerLevel = 2;
constexpr int kRocketsPerItem = 10;
constexpr float kWingManFlightSeconds = 1.5f;
constexpr engine::Rgb kIronCurtainColour{250, 150, 35};

// The lifetime of an item that ends as soon as it may (the rockets, once the stock is gone).
constexpr float kEndsWhenItMay = -1.0f;

bool always(const CGlobalData&) {
    return true;
}
// The boosts bought before the battle last until its end.
bool invincibilityNotBought(const CGlobalData& data) {
    return !data.isUseInvincible();
}
bool wingmenNotBought(const CGlobalData& data) {
    return !data.isUseWingman();
}
bool outOfRockets(const CGlobalData& data) {
    return data.getRocket() <= 0;
}

bool heldUntilUsed(ITEM_KINDS kind) {
    return kind == ITEM_FIRE_BALL || kind == ITEM_IRON_CURTAIN || kind == ITEM_SHIELD_TAKEN ||
           kind == ITEM_SUPER_GUN || kind == ITEM_WING_MAN;
}

bool usedAtOnce(ITEM_KINDS kind) {
    return kind == ITEM_FIRE_DEFAULT || kind == ITEM_TRACK_ROCKET || kind == ITEM_SIDE_BULLET;
}

}  // namespace

void CPlayerSprite::addItemKind(ITEM_KINDS kind) {
    CGlobalData* data = CGlobalData::getSingleton();
    if (data->isRunControl() || usedAtOnce(kind)) {
        addItem(kind);
    } else if (heldUntilUsed(kind)) {
        data->setHoldItem(kind);
    }
}

void CPlayerSprite::usingHoldItem() {
    CGlobalData* data = CGlobalData::getSingleton();
    addItem(data->getHoldItem());
    data->setHoldItem(ITEM_EMPTY);
}

// One row per timed item. Past its lifetime, and when it may, an item ends: its age and shot
// clock are set back (the shot clock to its interval, so an expired gun does not fire in that
// frame) and removeItemByKind undoes it. A gun fires once its shot clock passes the interval
// and it is ready; each shot clock starts at its interval, so a gun fires on its first frame.
struct CPlayerSprite::ItemRule {
    ITEM_KINDS kind;
    float lifetime;                        // seconds
    float shotInterval;                    // seconds; 0 without a gun
    void (CPlayerSprite::*fire)();         // null without a gun
    bool (CPlayerSprite::*ready)() const;  // null: whenever the shot clock is due
    bool (*mayExpire)(const CGlobalData&);
};

const CPlayerSprite::ItemRule* CPlayerSprite::ruleOf(ITEM_KINDS kind) {
    static const ItemRule kRules[] = {
        {ITEM_FIRE_DEFAULT, 10.0f, 0.0f, nullptr, nullptr, always},
        {ITEM_FIRE_BALL, 10.0f, 0.4f, &CPlayerSprite::fireFireBall, nullptr, always},
        {ITEM_IRON_CURTAIN, 5.0f, 0.0f, nullptr, nullptr, invincibilityNotBought},
        {ITEM_SHIELD_TAKEN, 5.0f, 0.0f, nullptr, nullptr, always},
        {ITEM_TRACK_ROCKET, kEndsWhenItMay, 1.0f, &CPlayerSprite::fireStockRocket,
         &CPlayerSprite::hasRocketTarget, outOfRockets},
        {ITEM_SUPER_GUN, 10.0f, 0.05f, &CPlayerSprite::fireSuperGun, nullptr, always},
        {ITEM_WING_MAN, 13.0f, 0.2f, &CPlayerSprite::fireWingMen, nullptr, wingmenNotBought},
        {ITEM_SIDE_BULLET, 10.0f, 0.2f, &CPlayerSprite::fireSideGuns, nullptr, always},
    };
    for (const ItemRule& rule : kRules) {
        if (rule.kind == kind) {
            return &rule;
        }
    }
    return nullptr;
}

CPlayerSprite::ItemClocks CPlayerSprite::startingItemClocks() {
    ItemClocks clocks;
    for (int kind = 0; kind < static_cast<int>(clocks.size()); ++kind) {
        if (const ItemRule* rule = ruleOf(static_cast<ITEM_KINDS>(kind))) {
            clocks[kind].shot = rule->shotInterval;
        }
    }
    return clocks;
}

void CPlayerSprite::addItem(ITEM_KINDS kind) {
    const bool active = isExistItem(kind);
    if (kind == ITEM_FIRE_DEFAULT) {
        if (active) {
            itemClocks_[kind].age = 0.0f;
        } else {
            addPower();
        }
        return;
    }
    if (ruleOf(kind) == nullptr) {
        return;
    }
    if (!active) {
        items_.push_back(kind);
    }
    startItem(kind, active);
    itemClocks_[kind].age = 0.0f;
}

// What an item does when it is taken, beyond its clock starting again.
void CPlayerSprite::startItem(ITEM_KINDS kind, bool active) {
    switch (kind) {
        case ITEM_IRON_CURTAIN:
            if (!active) {
                addIronCurtain();
            }
            break;
        case ITEM_SHIELD_TAKEN:
            shieldSprite_->setVisible(true);
            break;
        case ITEM_TRACK_ROCKET:
            CGlobalData::getSingleton()->addRocket(kRocketsPerItem);
            break;
        case ITEM_WING_MAN:
            if (!active) {
                addWingMan();
                CGlobalData::getSingleton()->setIsWingman(true);
            }
            break;
        default:
            break;
    }
}

// Fire power climbs 0, 1, 2; only power 2 is timed, as item 1 in the list.
void CPlayerSprite::addPower() {
    if (powerLevel_ >= kMaxPowerLevel) {
        return;
    }
    ++powerLevel_;
    if (powerLevel_ == kMaxPowerLevel) {
        items_.push_back(ITEM_FIRE_DEFAULT);
        itemClocks_[ITEM_FIRE_DEFAULT].age = 0.0f;
    }
}

bool CPlayerSprite::isExistItem(ITEM_KINDS kind) const {
    return std::find(items_.begin(), items_.end(), kind) != items_.end();
}

bool CPlayerSprite::isShieldTaken() const {
    return isExistItem(ITEM_SHIELD_TAKEN);
}

void CPlayerSprite::addIronCurtain() {
    // The curtain's colour replaces a running hit flash at once.
    flash_.end();
    setFramesColour(kIronCurtainColour);
    ironCurtainSprite_->setVisible(true);
}

void CPlayerSprite::removeIronCurtain() {
    setFramesColour(normalColor_);
    ironCurtainSprite_->setVisible(false);
}

void CPlayerSprite::addWingMan() {
    const engine::Point here = position();
    const float w = contentSize().width, h = contentSize().height;
    // They fly in from just off the screen's lower corners to 25 points beside the plane.
    leftWingMan_ = createWingMan({-w - here.x, -h - here.y}, {-w * 0.5f, -h});
    rightWingMan_ = createWingMan({w + winSize_.width - here.x, -h - here.y}, {w * 1.5f, -h});
}

engine::Sprite* CPlayerSprite::createWingMan(engine::Point start, engine::Point station) {
    char name[40];
    std::snprintf(name, sizeof name, "PC_Plane%02d_%04d.png", playerData_.image,
                  static_cast<int>(frames_.size() / 2) + 1);
    engine::Sprite* wingMan = engine::Sprite::createWithFrameName(name);
    wingMan->setAnchor({0.5f, 0.5f});
    wingMan->setScale(0.4f);
    engine::Sprite* shadow = engine::Sprite::createWithFrameName("Shadow.png");
    const engine::Size size = wingMan->contentSize();
    shadow->setRotation(180.0f);
    shadow->setScale(0.8f);
    shadow->setPosition(size.width, -size.height);
    wingMan->addChild(shadow);
    wingMan->setPosition(start);
    addChild(wingMan);
    wingMan->runAction(engine::MoveTo::create(kWingManFlightSeconds, station));
    return wingMan;
}

void CPlayerSprite::removeItemByKind(ITEM_KINDS kind) {
    switch (kind) {
        case ITEM_FIRE_DEFAULT:
            --powerLevel_;
            break;
        case ITEM_IRON_CURTAIN:
            removeIronCurtain();
            break;
        case ITEM_SHIELD_TAKEN:
            shieldSprite_->setVisible(false);
            break;
        case ITEM_WING_MAN:
            flyOffWingMen();
            break;
        default:
            break;
    }
}

// The pair flies off toward the lower corners and then leaves. The fly-off owns that pair: the
// plane forgets it at once, so a new pair taken meanwhile is a pair of its own.
void CPlayerSprite::flyOffWingMen() {
    const engine::Point exits[] = {{-480.0f, -480.0f}, {480.0f, -480.0f}};
    engine::Sprite* pair[] = {leftWingMan_, rightWingMan_};
    leftWingMan_ = nullptr;
    rightWingMan_ = nullptr;
    for (int side = 0; side < 2; ++side) {
        if (!pair[side]) {
            continue;
        }
        pair[side]->stopAllActions();
        pair[side]->runAction(engine::Sequence::create(
            {engine::MoveTo::create(kWingManFlightSeconds, exits[side]),
             engine::CallBack::createWithNode(&CPlayerSprite::removeWingMan)}));
    }
}

// The end of one wingman's fly-off. The wingmen flag stays set while a newer pair flies.
void CPlayerSprite::removeWingMan(engine::Node* wingMan) {
    auto* plane = static_cast<CPlayerSprite*>(wingMan->parent());
    wingMan->removeAllChildren(true);
    wingMan->removeFromParent(true);
    if (plane && !plane->leftWingMan_) {
        CGlobalData::getSingleton()->setIsWingman(false);
    }
}

void CPlayerSprite::removeItemIndex(ITEM_KINDS kind) {
    auto entry = std::find(items_.begin(), items_.end(), kind);
    if (entry != items_.end()) {
        items_.erase(entry);
    }
}

void CPlayerSprite::removeAllItem() {
    for (ITEM_KINDS kind : items_) {
        removeItemByKind(kind);
    }
    items_.clear();
}

void CPlayerSprite::itemUpdate(float dt) {
    // Expired entries become 0 in place so the walk stays valid; one is erased per frame.
    for (ITEM_KINDS& entry : items_) {
        if (const ItemRule* rule = ruleOf(entry)) {
            runItem(entry, *rule, dt);
        }
    }
    removeItemIndex(ITEM_EMPTY);
}

void CPlayerSprite::runItem(ITEM_KINDS& entry, const ItemRule& rule, float dt) {
    ItemClock& clock = itemClocks_[rule.kind];
    clock.age += dt;
    clock.shot += dt;
    if (clock.age > rule.lifetime && rule.mayExpire(*CGlobalData::getSingleton())) {
        clock.age = 0.0f;
        clock.shot = rule.shotInterval;
        entry = ITEM_EMPTY;
        removeItemByKind(rule.kind);
    }
    if (rule.fire != nullptr && clock.shot > rule.shotInterval &&
        (rule.ready == nullptr || (this->*rule.ready)())) {
        clock.shot = 0.0f;
        (this->*rule.fire)();
    }
}

void CPlayerSprite::lostPower() {
    engine::Node* battle = parent();
    if (!battle) {
        return;
    }
    std::vector<ITEM_KINDS> drops = items_;
    drops.push_back(ITEM_FIRE_DEFAULT);
    for (ITEM_KINDS kind : drops) {
        CItemSprite* item = CItemSprite::createItem(kind);
        item->setPosition(position());
        battle->addChild(item, z_order::kItemZOrder);
    }
}
