/*
 * Turns a plane kind, a fire power and a clock into the list of bullets for one volley. volley()
 * rejects a power outside 0 to 2 and picks a pattern by plane kind; the pattern functions list
 * their barrels for each power and build one Shot per bullet. Nothing is kept between calls: only
 * the sweep varies with time, and it takes its phase from the caller's clock.
 * CPlayerSprite::fireVolley turns the shots into bullets and scales their offsets.
 */
#include "battle/player_volleys.h"

#include <cmath>
#include <initializer_list>

namespace player_volleys {
namespace {

// The pattern functions handle power 2 in their default branches, so raising this alone would let
// a power of 3 through and give it the volley of power 2.
constexpr int kPowerLevels = 3;

// A straight-gun bullet: offset (a, b) and a raw direction, normalised when used.
struct GunBarrel {
    // Start offset in bullet widths and heights: for a bullet 40 wide, a = -0.25 starts it 10 to
    // the left of the plane's centre.
    float a, b;
    float dirX, dirY;
};

Shot straightShot(int attack, BULLET_KINDS picture, const GunBarrel& barrel) {
    Shot shot;
    shot.data.type = bullet_motion::kStraight;
    shot.data.speed = 900.0f;
    // Raw directions differ in length, (0.7, 3.732) being about 3.8 long; normalising keeps the
    // lean and drops the length.
    shot.data.dir = engine::Point{barrel.dirX, barrel.dirY}.normalized();
    shot.data.damage = attack;
    shot.picture = picture;
    shot.offset = {barrel.a, barrel.b};
    return shot;
}

// Plane kinds 0, 2 and 5 fire plain bullets through fixed barrels.
std::vector<Shot> straightGuns(int attack, BULLET_KINDS picture,
                               std::initializer_list<GunBarrel> barrels) {
    std::vector<Shot> shots;
    for (const GunBarrel& barrel : barrels) {
        shots.push_back(straightShot(attack, picture, barrel));
    }
    return shots;
}

// Each power keeps the inner pair, half a bullet width apart, and adds a pair further out and a
// third of a bullet height lower, so the volley forms an arrowhead flying straight up.
std::vector<Shot> plainGuns(int power, int attack) {
    constexpr BULLET_KINDS kPictures[kPowerLevels] = {0, 0, 1};
    switch (power) {
        case 0:
            return straightGuns(attack, kPictures[0], {{-0.25f, 0, 0, 1}, {0.25f, 0, 0, 1}});
        case 1:
            return straightGuns(attack, kPictures[1],
                                {{-0.25f, 0, 0, 1},
                                 {0.25f, 0, 0, 1},
                                 {-0.75f, -0.33f, 0, 1},
                                 {0.75f, -0.33f, 0, 1}});
        default:
            return straightGuns(attack, kPictures[2],
                                {{-0.25f, 0, 0, 1},
                                 {0.25f, 0, 0, 1},
                                 {-0.75f, -0.33f, 0, 1},
                                 {0.75f, -0.33f, 0, 1},
                                 {-1.25f, -0.66f, 0, 1},
                                 {1.25f, -0.66f, 0, 1}});
    }
}

// Plane kinds 2 and 5 share their barrels and differ in how far the outer ones lean.
std::vector<Shot> spreadGuns(int power, int attack, BULLET_KINDS picture, float innerLean,
                             float outerLean) {
    // A lean is the sideways part against an upward part of 3.732 or 2.5. With outerLean 0.7 the
    // outer bullets lean about 10.6 degrees at power 1 and 15.6 at power 2; innerLean counts only
    // at power 2.
    switch (power) {
        case 0:
            return straightGuns(attack, picture, {{-0.5f, 0, 0, 1}, {0.5f, 0, 0, 1}});
        case 1:
            return straightGuns(attack, picture,
                                {{-0.5f, 0, 0, 1},
                                 {0.5f, 0, 0, 1},
                                 {-0.5f, -0.33f, -outerLean, 3.732f},
                                 {0.5f, -0.33f, outerLean, 3.732f}});
        default:
            return straightGuns(attack, picture,
                                {{-1.25f, -0.33f, -outerLean, 2.5f},
                                 {-0.25f, -0.33f, -innerLean, 2.5f},
                                 {-0.5f, 0, 0, 1},
                                 {0.5f, 0, 0, 1},
                                 {0.25f, -0.33f, innerLean, 2.5f},
                                 {1.25f, -0.33f, outerLean, 2.5f}});
    }
}

// A weaving or drifting pair per entry of `sways`: first the right-hand type and picture, then
// the mirrored one.
std::vector<Shot> pairedGuns(int attack, int firstType, float speed,
                             std::initializer_list<float> sways, engine::Point firstOffset,
                             engine::Point secondOffset) {
    std::vector<Shot> shots;
    for (float sway : sways) {
        for (int side = 0; side < 2; ++side) {
            Shot shot;
            // One number serves as both motion type and picture, so the mirrored motion must be
            // numbered right after the first, and the pictures must follow the same numbers.
            shot.data.type = firstType + side;
            shot.data.speed = speed;
            shot.data.dir = {0, 1};
            shot.data.damage = attack;
            shot.data.sway = sway;
            shot.picture = firstType + side;
            shot.offset = side == 0 ? firstOffset : secondOffset;
            shots.push_back(shot);
        }
    }
    return shots;
}

std::vector<Shot> weavingGuns(int power, int attack) {
    switch (power) {
        case 0:
            // Both bullets of a pair start at the same point; their types and pictures tell them
            // apart.
            return pairedGuns(attack, bullet_motion::kSineBall, 450.0f, {45}, {}, {});
        case 1:
            return pairedGuns(attack, bullet_motion::kSineBall, 450.0f, {90, 45}, {}, {});
        default:
            return pairedGuns(attack, bullet_motion::kSineBall, 450.0f, {45, 90, 150}, {}, {});
    }
}

std::vector<Shot> driftingGuns(int power, int attack) {
    const engine::Point right{0.5f, 0}, left{-0.5f, 0};
    switch (power) {
        case 0:
            return pairedGuns(attack, bullet_motion::kCrescent, 500.0f, {1}, right, left);
        case 1:
            return pairedGuns(attack, bullet_motion::kCrescent, 500.0f, {1, 7}, right, left);
        default:
            return pairedGuns(attack, bullet_motion::kCrescent, 500.0f, {1, 7, 12}, right, left);
    }
}

// The sweep of plane kind 4: both streams swing together, mirrored, about once every 2 s of firing.
// The mixed precision is the one the sweep was tuned with.
engine::Point sweepDirection(float fireClock) {
    // At clock 0.5 the phase is 1.57 and x about 0.113, a lean of some 6.5 degrees to the right;
    // at 1.5 it is the same to the left. The player's clock also advances in the pauses between
    // bursts, so the sweep moves on while the guns are silent.
    const float phase = fireClock * 3.14f;
    const auto x =
        static_cast<float>(std::sin(static_cast<double>(phase)) * static_cast<double>(0.113f));
    return engine::Point{x, 0.993f}.normalized();
}

std::vector<Shot> sweepingGuns(int power, int attack, float fireClock) {
    const engine::Point d = sweepDirection(fireClock);
    const engine::Point mirrored{-d.x, d.y};
    struct Barrel {
        float a;
        bool mirrored;
    };
    // Each barrel has a twin at the opposite offset with the other direction, which keeps the
    // volley symmetrical about the plane at any clock.
    std::vector<Barrel> barrels;
    switch (power) {
        case 0:
            barrels = {{0.5f, false}, {-0.5f, true}};
            break;
        case 1:
            barrels = {{-0.5f, false}, {1.5f, false}, {0.5f, true}, {-1.5f, true}};
            break;
        default:
            barrels = {{0.5f, false}, {2.5f, false}, {-1.5f, false},
                       {-0.5f, true}, {-2.5f, true}, {1.5f, true}};
            break;
    }
    std::vector<Shot> shots;
    for (const Barrel& barrel : barrels) {
        Shot shot;
        shot.data.type = bullet_motion::kSpread;
        shot.data.speed = 500.0f;
        shot.data.dir = barrel.mirrored ? mirrored : d;
        shot.data.damage = attack;
        shot.data.sway = 1.0f;
        shot.picture = 9;
        shot.offset = {barrel.a, 0};
        shots.push_back(shot);
    }
    return shots;
}

}  // namespace

std::vector<Shot> volley(int planeKind, int powerLevel, int attack, float fireClock) {
    if (powerLevel < 0 || powerLevel >= kPowerLevels) {
        return {};
    }
    switch (planeKind) {
        case 0:
            return plainGuns(powerLevel, attack);
        case 1:
            return weavingGuns(powerLevel, attack);
        case 2:
            return spreadGuns(powerLevel, attack, 7, 0.4f, 0.7f);
        case 3:
            return driftingGuns(powerLevel, attack);
        case 4:
            return sweepingGuns(powerLevel, attack, fireClock);
        case 5:
            return spreadGuns(powerLevel, attack, powerLevel == 2 ? 1 : 0, 0.5f, 0.8f);
        default:
            return {};
    }
}

}  // namespace player_volleys
