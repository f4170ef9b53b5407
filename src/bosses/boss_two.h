#pragma once

#include "battle/combat_tags.h"
#include "bosses/base_boss.h"
#include "bosses/boss_frame.h"
#include "bosses/sprite_boss.h"
#include "engine/base/ref_ptr.h"
#include "engine/sprites/sprite.h"

// The propeller boss of level 2 (and of the endless level): a body with a spinning propeller
// and two wings. It patrols firing aimed pairs and rings of 30; when its first hit points are
// gone both wings blow up and two spinning pieces fly to the upper corners, from where they fire
// mirrored spirals while the body fires heavy straight shots. Its hit points never grow in the
// endless level. Boss8 and Boss14 repeat it with other numbers.
class CBossTwo : public SpriteBoss {
public:
    // What the repeats change.
    struct Numbers {
        int stageHp;             // each of the two fight stages
        int straightShotDamage;  // of stage2Fire
    };

    static CBossTwo* createBoss();

    void onEnter() override;
    void onExit() override;

    void bossCallback() override;
    void underAttack(int damage) override;
    engine::Rect getCurBoundbox() override;
    void runEffect() override;
    void removeSelf() override;

    void stage1Fire();
    void stage2Fire();
    void flareWeapon();

protected:
    explicit CBossTwo(const Numbers& numbers) : numbers_(numbers) {}
    void fightUpdate(float dt) override;
    FlashingParts flashingParts() const override;

private:
    void loseWings();
    void ringUpdate(float dt);
    void spiralUpdate(float dt);

    const Numbers numbers_;
    engine::Action* stageAction = nullptr;
    engine::Sprite* baseSprite = nullptr;
    int shotCount = 0;
    float ringTime = 0.0f;
    float shotTime = 0.0f;
    engine::Sprite* propellerSprite = nullptr;
    // Held: once the wings are lost these are the flying pieces on the battle layer.
    engine::RefPtr<engine::Sprite> leftWing;
    engine::RefPtr<engine::Sprite> rightWing;
    engine::Sprite* leftBlast = nullptr;
    engine::Sprite* rightBlast = nullptr;
};

// Level 8: the propeller boss with twice the hit points and a lighter straight shot.
class Boss8 : public CBossTwo {
public:
    static Boss8* createBoss();

private:
    Boss8();
};

// Level 14: the propeller boss with three times the hit points and a lighter straight shot.
class Boss14 : public CBossTwo {
public:
    static Boss14* createBoss();

private:
    Boss14();
};
