/*
 * Runs the player's plane from its entry flight to its landing or explosion. curState_ steers
 * everything: playerUpdate runs each frame, moves the plane through steer, and lets guns and items
 * run only in state 2. Callbacks at the end of actions, steer and underAttack move the state on,
 * and the header's order of states matters because isDead compares numbers. The plane node itself
 * has no picture; child sprites show one banking frame at a time, the shadow, the item effects and
 * the explosion. playerData_ changes during the fight while fullData_ keeps the starting values as
 * the maximum.
 */
#include "battle/player_sprite.h"

#include <cstdio>
#include <string>

#include "battle/combat_tags.h"
#include "battle/frame_series.h"
#include "engine/actions/composite_actions.h"
#include "engine/actions/frame_animation.h"
#include "engine/actions/interval_actions.h"
#include "engine/platform/log.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/scene/director.h"
#include "engine/sprites/sprite.h"
#include "state/global_data.h"
#include "store/user_info_bean.h"

namespace {

constexpr char kLogTag[] = "Player";
constexpr engine::Size kPlaneSize{25.0f, 27.5f};
// An upper limit for the search only; the real count is where the series of pictures ends.
constexpr int kMaxBankingFrames = 32;
constexpr float kEntrySeconds = 1.0f;
constexpr float kProtectionSeconds = 3.0f;
constexpr int kProtectionBlinks = 15;
constexpr float kBankStep = 0.1f;
constexpr float kShieldSpin = 1080.0f;  // degrees per second
constexpr float kAutoFlyArrival = 10.0f;
constexpr float kLandingSeconds = 1.5f;
constexpr float kExplosionFrameSeconds = 0.08f;
// The tilt steering keeps the plane clear of the HUD bars.
constexpr float kBottomMargin = 75.0f;
constexpr float kTopMargin = 70.0f;

// The banking frames of plane picture `picture` (1 to 6), up to the first one missing.
std::vector<engine::SpriteFramePtr> bankingFrames(int picture) {
    // Two formats in one: the first pass fills in the plane and turns %%04d into %04d for the
    // frame number. Picture 3 gives "PC_Plane03_%04d.png", so its first frame is
    // "PC_Plane03_0001.png".
    char format[40];
    std::snprintf(format, sizeof format, "PC_Plane%02d_%%04d.png", picture);
    return frame_series::frames(format, 1, kMaxBankingFrames);
}

// The plane number of the stored current plane, or 0 when its text is not "1" to "6".
int storedPicture() {
    const std::string text = CGlobalData::shareUserInfo()->getcurrentPlan();
    if (text.size() == 1 && text[0] >= '1' && text[0] <= '6') {
        return text[0] - '0';
    }
    return 0;
}

}  // namespace

CPlayerSprite::CPlayerSprite() = default;

CPlayerSprite* CPlayerSprite::createPlayer(PLAYER_KINDS kind) {
    return engine::createAutoReleased<CPlayerSprite>(kind);
}

bool CPlayerSprite::init(PLAYER_KINDS kind) {
    createSprite(kind);
    setTag(combat_tag::kPlayer);
    return true;
}

void CPlayerSprite::createSprite(PLAYER_KINDS kind) {
    winSize_ = engine::Director::shared().winSize();
    CGlobalData* data = CGlobalData::getSingleton();
    // Two separate copies: hits and healing change the hp of playerData_, and fullData_ stays
    // untouched as the cap for healing and the divisor of getHPPercentage.
    playerData_ = data->getDataByKind(kind);
    fullData_ = data->getDataByKind(kind);

    engine::SpriteFrameCache::shared().addSpriteFrames("effect/ironcurtain_anim.plist");

    setContentSize(kPlaneSize);
    setAnchor({0.5f, 0.5f});
    const float w = kPlaneSize.width, h = kPlaneSize.height;

    // The shadow has to exist before displayFrameByIndex runs below, since that method turns it
    // without a null check.
    shadow_ = engine::Sprite::createWithFrameName("Shadow.png");
    const engine::Size shadowSize = shadow_->contentSize();
    shadow_->setPosition(w / 2 + shadowSize.width / 2, h / 2 - shadowSize.height / 2);
    shadow_->setRotation(180.0f);
    shadow_->setScale(0.8f);
    addChild(shadow_);

    createBankingFrames(kind);

    ironCurtainSprite_ = engine::Sprite::createWithFrameName("ironcurtain_01.png");
    ironCurtainSprite_->setAnchor({0.5f, 0.5f});
    ironCurtainSprite_->setPosition(w / 2, h / 2);
    ironCurtainSprite_->setVisible(false);
    // The animation loops from the start even while the sprite is hidden, so the item code only
    // has to switch visibility.
    ironCurtainSprite_->runAction(engine::RepeatForever::create(
        engine::Animate::create(frame_series::animation("ironcurtain_%.2d.png", 1, 3, 0.1f))));
    addChild(ironCurtainSprite_);

    shieldSprite_ = engine::Sprite::createWithFrameName("ShieldTaken_01.png");
    shieldSprite_->setPosition(w / 2, h / 2);
    shieldSprite_->setVisible(false);
    engine::Sprite* shieldGlow = engine::Sprite::createWithFile("effect/ShieldTaken_static.png");
    const engine::Size shieldSize = shieldSprite_->contentSize();
    shieldGlow->setPosition(shieldSize.width / 2, shieldSize.height / 2);
    shieldSprite_->addChild(shieldGlow);
    addChild(shieldSprite_);

    if (!frames_.empty()) {
        // The middle frame is level flight: nine frames give index 4.
        frameIndex_ = static_cast<int>(frames_.size() / 2);
        displayFrameByIndex(static_cast<unsigned>(frameIndex_));
    }

    effectSprite_ = engine::Sprite::create();
    effectSprite_->setPosition(w / 2, h / 2);
    addChild(effectSprite_);

    // The plane starts below the screen, a tenth of its height under the edge, and flies up to a
    // fifth of the height, the same point setAutoFly later heads for.
    setPosition(winSize_.width * 0.5f, -winSize_.height * 0.1f);
    runAction(engine::Sequence::create(
        {engine::MoveTo::create(kEntrySeconds, {winSize_.width * 0.5f, winSize_.height * 0.2f}),
         engine::CallBack::method(this, &CPlayerSprite::activatePlayer)}));
    curState_ = kStateEntering;
    schedule(&CPlayerSprite::playerUpdate);

    // Read before anything tints the frames, because removeIronCurtain restores this colour when
    // the curtain ends.
    normalColor_ = frames_.empty() ? engine::Rgb{255, 255, 255} : frames_.front()->colour();
    flash_.reset(frames_.empty() ? nullptr : frames_.front());
    // Hits are ignored for three seconds from creation. The entry flight takes the first of them,
    // so about two seconds of protected flying remain, and the blinking lasts exactly as long.
    canHurt_ = false;
    runAction(engine::Blink::create(kProtectionSeconds, kProtectionBlinks));
    scheduleOnce(&CPlayerSprite::updateCanHurt, kProtectionSeconds);
}

// The pictures come from the stored current plane. When that text is unreadable, or names a
// plane without frames, the selected plane's own pictures stand in; failing those too, the plane
// flies without banking frames.
void CPlayerSprite::createBankingFrames(PLAYER_KINDS kind) {
    int picture = storedPicture();
    std::vector<engine::SpriteFramePtr> banking;
    if (picture != 0) {
        banking = bankingFrames(picture);
    }
    if (banking.empty()) {
        // Kinds count from 0 and pictures from 1, so kind 0 uses picture 1.
        picture = static_cast<int>(kind) + 1;
        ENGINE_LOGW(kLogTag, "no frames for the stored current plane \"%s\"; using plane %d",
                    CGlobalData::shareUserInfo()->getcurrentPlan().c_str(), picture);
        banking = bankingFrames(picture);
    }
    const float w = kPlaneSize.width, h = kPlaneSize.height;
    for (const engine::SpriteFramePtr& frame : banking) {
        engine::Sprite* sprite = engine::Sprite::createWithFrame(frame);
        // All frames start hidden; displayFrameByIndex then reveals a single one.
        sprite->setVisible(false);
        sprite->setPosition(w / 2, h / 2);
        addChild(sprite);
        sprite->setScale(0.5f);
        frames_.push_back(sprite);
    }
    if (frames_.empty()) {
        ENGINE_LOGE(kLogTag, "plane %d has no banking frames; it flies unseen", picture);
    }
}

void CPlayerSprite::activatePlayer() {
    // A level that cleared during the entry flight has put the plane on auto-fly: it stays on it.
    if (curState_ != kStateEntering) {
        return;
    }
    curState_ = kStateFlying;
    // Without this the plane would set off toward an old target as soon as it may steer; now it
    // hovers until the first touch.
    targetPoint_ = position();
}

void CPlayerSprite::updateCanHurt(float /*dt*/) {
    canHurt_ = true;
}

void CPlayerSprite::setTargetPoint(engine::Point target) {
    // Touches in other states are dropped, so a finger on the screen cannot replace the target set
    // by setAutoFly.
    if (curState_ == kStateFlying) {
        targetPoint_ = target;
    }
}

void CPlayerSprite::setGravityOffset(engine::Point offset) {
    gravityOffset_ = offset;
}

int CPlayerSprite::getCurState() const {
    return curState_;
}

bool CPlayerSprite::isDead() const {
    // Holds only while exploding and gone are the two states numbered above kStateArrived.
    return curState_ > kStateArrived;
}

float CPlayerSprite::getHPPercentage() const {
    // Guards the division. The casts below matter too: 50 of 200 points gives 0.25, where integer
    // division would give 0.
    if (fullData_.hp <= 0) {
        return 0.0f;
    }
    return static_cast<float>(playerData_.hp) / static_cast<float>(fullData_.hp);
}

void CPlayerSprite::playerUpdate(float dt) {
    bankTimer_ += dt;
    const bool steering =
        curState_ == kStateFlying || curState_ == kStateAutoFly || curState_ == kStateArrived;
    if (steering && bankTimer_ > kBankStep) {
        // Subtracting the step instead of clearing the timer keeps the remainder, so banking holds
        // its pace at uneven frame rates. At most one step is taken per frame.
        bankTimer_ -= kBankStep;
        setFlyingAttitude(targetPoint_.x - position().x);
    }

    steer(dt);

    if (curState_ == kStateFlying) {
        fireBullet(dt);
        itemUpdate(dt);
    }

    flash_.update(dt, frames_);

    if (shieldSprite_->isVisible()) {
        shieldSprite_->setRotation(shieldSprite_->rotation() + kShieldSpin * dt);
    }
}

void CPlayerSprite::steer(float dt) {
    const float speed = static_cast<float>(playerData_.speed);
    const engine::Point here = position();
    if (curState_ == kStateFlying && CGlobalData::getSingleton()->isGravityControl()) {
        // The tilt scales the speed: an offset of 0.5 at speed 300 moves the plane 150 points per
        // second.
        engine::Point next = here + gravityOffset_ * (speed * dt);
        const float halfW = contentSize().width / 2, halfH = contentSize().height / 2;
        if (next.x < halfW) {
            next.x = halfW;
        }
        if (next.x > winSize_.width - halfW) {
            next.x = winSize_.width - halfW;
        }
        if (next.y < halfH + kBottomMargin) {
            next.y = halfH + kBottomMargin;
        }
        if (next.y > winSize_.height - halfH - kTopMargin) {
            next.y = winSize_.height - halfH - kTopMargin;
        }
        // The limits keep the whole plane inside: with a height of 27.5 its centre stays at least
        // 88.75 above the bottom and 83.75 below the top.
        setPosition(next);
        // Only the banking reads this target under tilt steering.
        targetPoint_ = next + gravityOffset_ * speed;
    } else if (curState_ == kStateFlying) {
        const engine::Point step = (targetPoint_ - here).normalized() * (speed * dt);
        // A target closer than one step is taken exactly, which keeps the plane from overshooting
        // and jittering around it.
        if (here.distanceTo(targetPoint_) > step.length()) {
            setPosition(here + step);
        } else {
            setPosition(targetPoint_);
        }
    } else if (curState_ == kStateAutoFly) {
        if (here.distanceTo(targetPoint_) > kAutoFlyArrival) {
            setPosition(here + (targetPoint_ - here).normalized() * (speed * dt));
        } else {
            setPosition(targetPoint_);
            // From here on steer no longer moves the plane, which leaves its position to the
            // actions of runLand.
            curState_ = kStateArrived;
        }
    }
}

// One banking step toward the side the plane flies to, or back toward level flight.
void CPlayerSprite::setFlyingAttitude(float dx) {
    if (frames_.empty()) {
        return;
    }
    const int last = static_cast<int>(frames_.size()) - 1;
    const int level = static_cast<int>(frames_.size() / 2);
    // Truncation makes offsets under one point count as level: dx 0.6 becomes 0, so the plane
    // rights itself near its target. From level index 4 a full bank to index 8 takes four calls,
    // about 0.4 seconds.
    const int whole = static_cast<int>(dx);
    if (whole != 0 && dx > 0) {
        frameIndex_ = frameIndex_ + 1 > last ? last : frameIndex_ + 1;
    } else if (whole != 0 && dx < 0) {
        frameIndex_ = frameIndex_ - 1 < 0 ? 0 : frameIndex_ - 1;
    } else if (frameIndex_ > level) {
        --frameIndex_;
    } else if (frameIndex_ < level) {
        ++frameIndex_;
    }
    displayFrameByIndex(static_cast<unsigned>(frameIndex_));
}

void CPlayerSprite::displayFrameByIndex(unsigned index) {
    // Hides every frame first, so an index past the end shows none. The index is made signed
    // before 4 is taken off, as an unsigned 0 would wrap; index 0 leans the shadow by -60 and
    // index 8 by 60.
    for (engine::Sprite* frame : frames_) {
        frame->setVisible(false);
    }
    // The shadow leans with the plane; it is straight at index 4, the level frame of nine.
    shadow_->setYAxisRotation(static_cast<float>(static_cast<int>(index) - 4) / 4.0f * 60.0f);
    if (index < frames_.size()) {
        frames_[index]->setVisible(true);
    }
}

void CPlayerSprite::setFramesColour(engine::Rgb colour) {
    for (engine::Sprite* frame : frames_) {
        frame->setColour(colour);
    }
}

void CPlayerSprite::underAttack(int damage) {
    CGlobalData* data = CGlobalData::getSingleton();
    // Only a plane in normal flight can be hit, so once it explodes further hits change nothing
    // and the drops and explosion happen once.
    if (data->isUseInvincible() || !canHurt_ || curState_ != kStateFlying ||
        isExistItem(ITEM_IRON_CURTAIN) || data->isLevelClear()) {
        return;
    }
    flash_.start(frames_);

    // Armour absorbs damage, but at least 30 % of every hit (truncated) gets through.
    const auto d = static_cast<float>(damage);
    const auto a = static_cast<float>(playerData_.armor);
    // With armour 20, a hit of 100 exceeds 20 + 30 and costs 80. A hit of 25 does not exceed 20 +
    // 7.5, so it costs 7.5 cut to 7.
    const int loss = d > a + 0.3f * d ? damage - playerData_.armor : static_cast<int>(0.3f * d);
    playerData_.hp -= loss;
    if (playerData_.hp < 0) {
        playerData_.hp = 0;
        curState_ = kStateExploding;
        stopAllActions();
        for (engine::Sprite* frame : frames_) {
            frame->setVisible(false);
        }
        // Items drop at the plane's present position and from its current item list, so this needs
        // the plane still attached to its parent.
        lostPower();
        runEffect();
    }
}

void CPlayerSprite::addHealthPoint(int n) {
    // Each bonus point adds 5 % of n: healing 20 with a bonus of 2 gives 20 + 40 * 0.05 = 22
    // points, then the maximum caps the sum.
    const int bonusShare = n * playerData_.bouns;
    const int healed = static_cast<int>(static_cast<float>(playerData_.hp + n) +
                                        static_cast<float>(bonusShare) * 0.05f);
    playerData_.hp = healed > fullData_.hp ? fullData_.hp : healed;
}

void CPlayerSprite::runEffect() {
    engine::Animation* explosion =
        frame_series::animation("Explode03_%02d.png", 1, 32, kExplosionFrameSeconds, true);
    // The effect sprite plays the explosion because the banking frames are already hidden. 32
    // frames of 0.08 seconds last 2.56 seconds, and only then does removeSelf report the plane as
    // gone.
    effectSprite_->runAction(
        engine::Sequence::create({engine::Animate::create(explosion),
                                  engine::CallBack::method(this, &CPlayerSprite::removeSelf)}));
}

void CPlayerSprite::removeSelf() {
    // Only marks the state; the node stays attached until the battle layer takes it out.
    curState_ = kStateGone;
}

void CPlayerSprite::setAutoFly() {
    // A plane shot down as the level clears stays lost: it neither flies home nor lands.
    if (isDead()) {
        return;
    }
    curState_ = kStateAutoFly;
    targetPoint_ = {winSize_.width * 0.5f, winSize_.height * 0.2f};
    // Items are ended here because itemUpdate runs only in state 2 and could no longer expire
    // them.
    removeAllItem();
}

void CPlayerSprite::runLand(engine::Point landingPoint) {
    if (isDead()) {
        return;
    }
    const int levelId = CGlobalData::getSingleton()->getCurLevelData().levelId;
    const float w = contentSize().width, h = contentSize().height;
    // True for levels 1, 5, 9 and so on.
    if (levelId % 4 == 1) {
        // The levels with an airport: land on it and shrink, the shadow sliding under the plane.
        runAction(engine::Spawn::create({engine::MoveTo::create(kLandingSeconds, landingPoint),
                                         engine::ScaleTo::create(kLandingSeconds, 0.5f)}));
        // The shadow is a child, so its goal is the middle of the plane in the plane's own
        // coordinates, not a point on the screen.
        shadow_->runAction(engine::MoveTo::create(kLandingSeconds, {w * 0.5f, h * 0.5f}));
    } else {
        // Other levels ignore landingPoint: the plane keeps its x and climbs until it is a full
        // plane height above the top edge.
        runAction(engine::MoveTo::create(kLandingSeconds, {position().x, winSize_.height + h}));
    }
}
