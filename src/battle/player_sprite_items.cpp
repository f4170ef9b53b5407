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
constexpr float kPowerSeconds = 10.0f;
constexpr float kFireBallSeconds = 10.0f;
constexpr float kIronCurtainSeconds = 5.0f;
constexpr float kShieldSeconds = 5.0f;
constexpr float kSuperGunSeconds = 10.0f;
constexpr float kWingManSeconds = 13.0f;
constexpr float kSideBulletSeconds = 10.0f;
constexpr int kRocketsPerItem = 10;
constexpr float kWingManFlightSeconds = 1.5f;
constexpr engine::Rgb kIronCurtainColour{250, 150, 35};

// Shot intervals; each gun's clock starts at (and returns to) its interval, so it fires on the
// first frame after it starts.
constexpr float kFireBallInterval = 0.4f;
constexpr float kRocketInterval = 1.0f;
constexpr float kSuperGunInterval = 0.05f;
constexpr float kWingManInterval = 0.2f;
constexpr float kSideBulletInterval = 0.2f;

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

void CPlayerSprite::addItem(ITEM_KINDS kind) {
    CGlobalData* data = CGlobalData::getSingleton();
    const bool active = isExistItem(kind);
    if (kind == ITEM_FIRE_DEFAULT) {
        if (active) {
            powerTimer_ = 0.0f;
        } else {
            addPower();
        }
        return;
    }
    if (kind < ITEM_FIRE_BALL || kind > ITEM_SIDE_BULLET) {
        return;
    }
    if (!active) {
        items_.push_back(kind);
    }
    switch (kind) {
        case ITEM_FIRE_BALL:
            fireBallTime_ = 0.0f;
            break;
        case ITEM_IRON_CURTAIN:
            if (!active) {
                addIronCurtain();
            }
            ironCurtainTime_ = 0.0f;
            break;
        case ITEM_SHIELD_TAKEN:
            shieldSprite_->setVisible(true);
            shieldTime_ = 0.0f;
            break;
        case ITEM_TRACK_ROCKET:
            data->addRocket(kRocketsPerItem);
            break;
        case ITEM_SUPER_GUN:
            superGunTime_ = 0.0f;
            break;
        case ITEM_WING_MAN:
            if (!active) {
                addWingMan();
                data->setIsWingman(true);
            }
            wingManTime_ = 0.0f;
            break;
        default:  // ITEM_SIDE_BULLET
            sideBulletTime_ = 0.0f;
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
        powerTimer_ = 0.0f;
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
    CGlobalData* data = CGlobalData::getSingleton();
    // An item that adds a gun: it and its shot clock age; past its lifetime (where it may
    // expire) both are set back and it ends; then the gun fires once its clock passes the
    // interval, so a gun that has just expired does not fire.
    auto runGun = [&](ITEM_KINDS& entry, float& age, float& shotClock, float lifetime,
                      float interval, bool mayExpire, void (CPlayerSprite::*fire)()) {
        const ITEM_KINDS kind = entry;
        age += dt;
        shotClock += dt;
        if (age > lifetime && mayExpire) {
            age = 0.0f;
            shotClock = interval;
            entry = ITEM_EMPTY;
            removeItemByKind(kind);
        }
        if (shotClock > interval) {
            shotClock = 0.0f;
            (this->*fire)();
        }
    };
    // Expired entries become 0 in place so the walk stays valid; one is erased per frame.
    for (ITEM_KINDS& entry : items_) {
        switch (entry) {
            case ITEM_FIRE_DEFAULT:
                powerTimer_ += dt;
                if (powerTimer_ > kPowerSeconds) {
                    powerTimer_ = 0.0f;
                    entry = ITEM_EMPTY;
                    removeItemByKind(ITEM_FIRE_DEFAULT);
                }
                break;
            case ITEM_FIRE_BALL:
                runGun(entry, fireBallTime_, fireBallShotTimer_, kFireBallSeconds,
                       kFireBallInterval, true, &CPlayerSprite::fireFireBall);
                break;
            case ITEM_IRON_CURTAIN:
                ironCurtainTime_ += dt;
                if (ironCurtainTime_ > kIronCurtainSeconds && !data->isUseInvincible()) {
                    ironCurtainTime_ = 0.0f;
                    entry = ITEM_EMPTY;
                    removeItemByKind(ITEM_IRON_CURTAIN);
                }
                break;
            case ITEM_SHIELD_TAKEN:
                shieldTime_ += dt;
                if (shieldTime_ > kShieldSeconds) {
                    shieldTime_ = 0.0f;
                    entry = ITEM_EMPTY;
                    shieldSprite_->setVisible(false);
                }
                break;
            case ITEM_TRACK_ROCKET:
                rocketTimer_ += dt;
                if (data->getRocket() <= 0) {
                    rocketTimer_ = kRocketInterval;
                    entry = ITEM_EMPTY;
                    removeItemByKind(ITEM_TRACK_ROCKET);
                }
                if (rocketTimer_ > kRocketInterval && hasRocketTarget()) {
                    rocketTimer_ = 0.0f;
                    data->reduceRocket(1);
                    fireRocket();
                }
                break;
            case ITEM_SUPER_GUN:
                runGun(entry, superGunTime_, superGunShotTimer_, kSuperGunSeconds,
                       kSuperGunInterval, true, &CPlayerSprite::fireSuperGun);
                break;
            case ITEM_WING_MAN:
                // The wingmen bought before the battle stay until its end.
                runGun(entry, wingManTime_, wingManShotTimer_, kWingManSeconds, kWingManInterval,
                       !data->isUseWingman(), &CPlayerSprite::fireWingMen);
                break;
            case ITEM_SIDE_BULLET:
                runGun(entry, sideBulletTime_, sideBulletShotTimer_, kSideBulletSeconds,
                       kSideBulletInterval, true, &CPlayerSprite::fireSideGuns);
                break;
            default:
                break;
        }
    }
    removeItemIndex(ITEM_EMPTY);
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
