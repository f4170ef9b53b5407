#pragma once

#include <initializer_list>

#include "battle/battle_angles.h"
#include "battle/bullet_data.h"
#include "battle/combat_tags.h"
#include "battle/enemy_common.h"
#include "battle/hit_flash.h"
#include "battle/z_orders.h"
#include "bosses/base_boss.h"
#include "engine/actions/interval_actions.h"
#include "engine/math/geometry.h"

class CBullet;

namespace engine {
class Animate;
class Node;
class Sprite;
class SpriteFrameCache;
}  // namespace engine

// The frame that every boss repeats, built once. SpriteBoss (sprite_boss.h) holds a BossFrame
// and does the common steps: the start-up (frame.start: warning sound, window size, frame
// cache, status 2, bossUpdate every frame), onExit, isCheck, removeSelf and the per-frame tail
// after each stage's fire (the flash, the escorts). A boss class derived from it does the rest
// with the free helpers below:
//
//   createBoss():    createdBoss(new boss): createSprite, tag combat_tag::kBoss, auto-released.
//   onEnter():       build the sprites (addPart), frame.hp = frame.stageHp(mission, endless),
//                    place, run the entry ending in bossCallback() (riseAndSettle for the
//                    bosses that rise from below), frame.enterTail(body), then Node::onEnter().
//   fightUpdate(dt): the stage's own fire; flashingParts() names the sprites that flash.
//   underAttack(d):  if (frame.takeHit(d, {flashing sprites})) the next transition:
//                    frame.beginTransition(mission, endless), the damaged frames, the move,
//                    runEffect(); or the death: frame.beginDying(), the damaged frames,
//                    runEffect().
//   runEffect():     frame.explodePart(...) over the hit part (or explodeOver(...) and
//                    frame.shrinkIfDying()), ending in effectCallback().
//   effectCallback() frame.afterShow(boss, hitPart): after a transition the next fight's
//                    bossCallback(); in stage 11 frame.finishDeath(), which hides the boss,
//                    removes it 1 s later through its removeSelf() and calls died() at once.
namespace boss_frame {

// Life status; only the explosion show reads it (it shrinks a dying boss).
constexpr int kStatusCreated = 2;
constexpr int kStatusFighting = 6;
constexpr int kStatusDying = 7;
constexpr int kStatusRemoved = 9;

// Fight stages are even; hits count only in them.
constexpr int kStageEntering = 1;
constexpr int kStageFirstFight = 2;
constexpr int kStageFirstTransition = 3;
constexpr int kStageSecondFight = 4;
constexpr int kStageSecondTransition = 5;
constexpr int kStageThirdFight = 6;
constexpr int kStageDying = 11;

inline bool isFightStage(int stage) {
    return stage == kStageFirstFight || stage == kStageSecondFight || stage == kStageThirdFight;
}

// The frame animation of "<prefix>_01.png", "_02.png" ... up to 32, ending at the first frame
// the cache lacks (no frames: an animation of 0 s), 0.066 s per frame; the sprite shows its
// earlier frame again afterwards.
engine::Animate* explosionAnimate(const char* prefix);

// The explosion show for an effect sprite: `plays` plays of the "Explode03" animation, with a
// 0.1 s move to a random point of the lower half of `area` (in the effect sprite's parent space)
// before each play but the first, then `end` (none for null). Every point is drawn now.
engine::TimedAction* explosionShow(engine::Rect area, int plays, engine::TimedAction* end);

// The box of a part's picture in its parent's space (its position less half its size), the area
// of the explosion show over a hit part.
engine::Rect pictureBoxOf(const engine::Node* part);

// A sprite of the named frame (an empty sprite for null), placed at `position` in `parent` with
// `zOrder`.
engine::Sprite* addPart(engine::Node* parent, const char* frame, engine::Point position,
                        int zOrder);

// A point of the boss's own space in the battle layer's space, ignoring the boss's scale (every
// fight stage is at full size).
engine::Point partPointInLayer(const engine::Node* boss, engine::Point local);

// A part's bounding box moved as partPointInLayer moves a point; the empty rectangle for no part.
engine::Rect partBoxInLayer(const engine::Node* boss, const engine::Node* part);

// The point of the boss's space `local` in the battle layer's space.
engine::Point toLayer(const engine::Node* boss, engine::Point local);

// The player's plane: the first child of the battle layer (the boss's or drone's parent) tagged
// as the player, or null.
const engine::Node* playerPlane(const engine::Node* boss);
// Where the player's plane is; `fallback` when there is none.
engine::Point playerPosition(const engine::Node* boss, engine::Point fallback = {});

// A direction turned clockwise on screen by some degrees (anticlockwise for negative degrees),
// as the battle turns its own.
using battle_angles::turnedClockwise;

using ::bulletData;

// A stage's fire timer: adds `dt` and, once the timer is past `seconds`, starts it again and
// says so (an interval always takes at least one frame more than its value).
inline bool timerFires(float& timer, float dt, float seconds) {
    timer += dt;
    if (timer <= seconds) {
        return false;
    }
    timer = 0.0f;
    return true;
}

// Direction i (0 to 7) of the fan of eight, from 0.8 left to 0.8 right of straight down.
engine::Point fanDirection(int i);

// A ring of `count` bullets of `data`, the first along `first`, each next one `stepDegrees`
// further clockwise, all from `muzzle`.
void fireRing(engine::Node* boss, BULLET_DATA data, BULLET_KINDS kind, engine::Point muzzle,
              int zOrder, int count, engine::Point first, float stepDegrees);

// The entry of the bosses that rise from below: a 3 s wait, a 3 s climb across the screen to
// (0.5 W, 1.2 H - 70) above the top, a 2 s drop to (0.5 W, patrolStart.y) while the boss
// shrinks to full size over `shrinkSeconds`, a 0.5 s slide to `patrolStart`, then `end`.
engine::TimedAction* riseAndSettle(engine::Size winSize, float shrinkSeconds,
                                   engine::Point patrolStart, engine::TimedAction* end);

// A homing rocket (picture 5, speed 250) along `dir` from the boss's position, drawn at `zOrder`.
void fireHomingRocket(engine::Node* boss, engine::Point dir, int damage, int zOrder);

// The 8-way ring of the five-part and the twin-gun boss: speed 300, the first shot straight up,
// from 0.034 of the boss's height below its centre, drawn above it.
void fireEightWayRing(engine::Node* boss, int damage);

// An enemy bullet at a point of the battle layer, added to the boss's parent; null when the
// boss has no parent.
using enemy_common::fireBullet;

// The factory's common part: runs the new boss's createSprite, tags it as a boss and hands it
// back auto-released (a boss class befriends it when createSprite is not public).
template <class Boss>
Boss* createdBoss(Boss* boss) {
    boss->createSprite();
    boss->setTag(combat_tag::kBoss);
    return engine::autoReleased(boss);
}

}  // namespace boss_frame

// The fields and steps every sprite boss shares. `boss` is the boss that holds it.
class BossFrame {
public:
    explicit BossFrame(BaseBoss* boss) : boss_(boss) {}
    BossFrame(const BossFrame&) = delete;
    BossFrame& operator=(const BossFrame&) = delete;

    // The common start-up of createSprite.
    template <class Boss>
    void start(Boss* boss) {
        startCommon();
        boss->schedule(&Boss::bossUpdate);
    }
    // The common end of entering the scene: the body's own colour, no flash, stage 1, and the
    // escort timer counting from now.
    void enterTail(const engine::Node* body);

    // A stage's hit points: the mission value, or in the endless level the endless base grown
    // by 40 % for every endless boss beaten, int((n * 0.4 + 1) * base) in single precision.
    static int stageHp(int missionHp, int endlessBase);

    // The hit that empties a fight before the last: the transition after it, and the next
    // fight's hit points (stageHp). The caller shows the damage, stops the ended fire and
    // starts its show.
    void beginTransition(int missionHp, int endlessBase);
    // The hit that empties the last fight: stage 11, status 7, and every action of the boss
    // itself stops. The caller shows the damage and starts its show.
    void beginDying();
    // A hit: the flashing sprites turn red (a fight stage, no flash on yet, some sprite given;
    // null entries count as none), and in a fight stage `damage` comes off hp. True when that
    // emptied the stage.
    bool takeHit(int damage, std::initializer_list<engine::Node*> flashing);
    void restoreColour(std::initializer_list<engine::Node*> flashing) const {
        flash.restore(flashing);
    }
    // An escort plane about every 3 s, from the moment the boss is added until it is removed.
    void updateEscorts(float dt);
    // The dying boss shrinks to half size over 10 s during its death show.
    void shrinkIfDying();
    // The explosion show of a boss with parts: 11 plays over the picture of `area`, then `end`;
    // the flashing sprites get their colour back first.
    void explodeOver(engine::Sprite* effectSprite, const engine::Node* area,
                     std::initializer_list<engine::Node*> flashing, engine::TimedAction* end);
    // The show over the hit part, which is also what flashes; a dying boss shrinks meanwhile.
    void explodePart(engine::Sprite* effectSprite, engine::Node* hitPart, engine::TimedAction* end);
    // removeSelf's common part: status 9, and the boss leaves the battle layer with clean-up.
    void removeBoss();
    // After the death show: hide, removeSelf 1 s later, died() at once.
    template <class Boss>
    void finishDeath(Boss* boss) {
        hideAndDie(engine::CallBack::create([boss] { boss->removeSelf(); }));
    }
    // What follows a show over `showPart`: after a transition the part is let go and the next
    // fight starts, after the death show the boss goes.
    template <class Boss>
    void afterShow(Boss* boss, engine::Sprite*& showPart) {
        if (stage == boss_frame::kStageFirstTransition ||
            stage == boss_frame::kStageSecondTransition) {
            showPart = nullptr;
            boss->bossCallback();
        } else if (stage == boss_frame::kStageDying) {
            finishDeath(boss);
        }
    }

    engine::Size winSize;
    engine::SpriteFrameCache* frameCache = nullptr;
    int status = 0;
    int stage = 0;
    int hp = 0;
    HitFlash flash;
    float escortTime = 0.0f;

private:
    void startCommon();
    void hideAndDie(engine::TimedAction* removal);

    BaseBoss* boss_;
};
