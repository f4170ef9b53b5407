// The main menu's weapon demo: streams of real player bullets from the showcase's centre, in the
// pattern of the plane on display at the demo's power level. Without a battle layer they hit
// nothing; they are dropped once they leave the screen.
#include <cmath>
#include <vector>

#include "battle/bullet.h"
#include "battle/combat_tags.h"
#include "frontend/main_view.h"
#include "sound/global.h"

namespace {

constexpr int kBulletZ = 1;  // above the background, below the showcase

// Where a bullet of a volley starts, in its own width and height from the muzzle, and where it
// flies. Positions are (sx + dx * w, sy + dy * h).
struct Shot {
    float dx, dy;
    engine::Point dir;
    int type;
    float sway;
};

struct Pattern {
    float speed;
    BULLET_KINDS picture;
    Shot shots[6];  // A to F: A and B at every level, C and D from 1, E and F from 2
};

engine::Point norm(float x, float y) {
    return engine::Point{x, y}.normalized();
}

constexpr engine::Point kUp{0, 1};

// The six planes' main guns; the fifth plane's directions follow the clock (see shoot).
Pattern patternOf(int plane) {
    switch (plane) {
        case 1:
            return {900,
                    0,
                    {{-0.25f, 0, kUp, 0, 0},
                     {0.25f, 0, kUp, 0, 0},
                     {-0.75f, -0.33f, kUp, 0, 0},
                     {0.75f, -0.33f, kUp, 0, 0},
                     {-1.25f, -0.66f, kUp, 0, 0},
                     {1.25f, -0.66f, kUp, 0, 0}}};
        case 2:
            return {450,
                    10,
                    {{0, 0, kUp, 10, 45},
                     {0, 0, kUp, 11, 45},
                     {0, 0, kUp, 10, 90},
                     {0, 0, kUp, 11, 90},
                     {0, 0, kUp, 10, 150},
                     {0, 0, kUp, 11, 150}}};
        case 3:
            return {900,
                    7,
                    {{-0.5f, 0, kUp, 7, 0},
                     {0.5f, 0, kUp, 7, 0},
                     {0.25f, 0, norm(0.4f, 2.5f), 7, 0},
                     {-0.25f, 0, norm(-0.4f, 2.5f), 7, 0},
                     {-1.25f, 0, norm(-0.7f, 2.5f), 7, 0},
                     {1.25f, 0, norm(0.7f, 2.5f), 7, 0}}};
        case 4:
            return {500,
                    12,
                    {{0.5f, 0, kUp, 12, 1},
                     {-0.5f, 0, kUp, 13, 1},
                     {0.5f, 0, kUp, 12, 7},
                     {-0.5f, 0, kUp, 13, 7},
                     {0.5f, 0, kUp, 12, 12},
                     {-0.5f, 0, kUp, 13, 12}}};
        case 5:
            return {500,
                    9,
                    {{0.5f, 0, kUp, 9, 1},
                     {-0.5f, 0, kUp, 9, 1},
                     {1.5f, 0, kUp, 9, 1},
                     {-1.5f, 0, kUp, 9, 1},
                     {2.5f, 0, kUp, 9, 1},
                     {-2.5f, 0, kUp, 9, 1}}};
        default:
            return {900,
                    1,
                    {{-0.5f, 0, kUp, 0, 0},
                     {0.5f, 0, kUp, 0, 0},
                     {0.25f, -0.33f, norm(0.5f, 2.5f), 0, 0},
                     {-0.25f, -0.33f, norm(-0.5f, 2.5f), 0, 0},
                     {-1.25f, -0.33f, norm(-0.8f, 2.5f), 0, 0},
                     {1.25f, -0.33f, norm(0.8f, 2.5f), 0, 0}}};
    }
}

// The side bullets' picture: the main gun's, but for the sixth plane, whose main gun has its own.
BULLET_KINDS sidePictureOf(int plane) {
    switch (plane) {
        case 2:
            return 10;
        case 3:
            return 7;
        case 4:
            return 12;
        case 5:
            return 9;
        default:
            return 0;
    }
}

}  // namespace

void MainView::startShoot(float dt) {
    (void)dt;
    schedule(&MainView::shoot, 0.1f);
    schedule(&MainView::fireSubBullet, 0.3f);
    schedule(&MainView::checkOutOfScreen, 1.0f);
}

void MainView::stopShoot() {
    unschedule(&MainView::fireSubBullet);
    unschedule(&MainView::shoot);
    unschedule(&MainView::checkOutOfScreen);
}

void MainView::shoot(float dt) {
    demoClock += dt;
    if (planeCount() == 0) {
        return;  // no plane on display, no fire
    }
    const engine::Point muzzle = scrollView->position();
    const int plane = curSelectAircraftIndex;
    const Pattern pattern = patternOf(plane);
    // The fifth plane's volley swings with the clock and alternates sides.
    const auto swing = static_cast<float>(std::sin(static_cast<double>(demoClock * 3.14f)) * 0.113);
    engine::Point swingDir = norm(swing, 0.993f);

    const int count = demoLevel >= 2 ? 6 : demoLevel >= 1 ? 4 : 2;
    for (int i = 0; i < count; ++i) {
        const Shot& shot = pattern.shots[i];
        BULLET_DATA data;
        data.type = shot.type;
        data.speed = pattern.speed;
        data.dir = shot.dir;
        data.damage = 0;
        data.sway = shot.sway;
        if (plane == 5) {
            if (i % 2 == 1) {
                swingDir.x = -swingDir.x;  // before B, D and F
            }
            data.dir = swingDir;
        }
        CBullet* bullet = CBullet::createBullet(combat_tag::kPlayerBullet, data, pattern.picture);
        const engine::Size size = bullet->contentSize();
        bullet->setPosition(muzzle.x + shot.dx * size.width, muzzle.y + shot.dy * size.height);
        addChild(bullet, kBulletZ);
        demoBullets->append(bullet);
    }
}

void MainView::fireSubBullet(float dt) {
    (void)dt;
    if (planeCount() == 0) {
        return;
    }
    const engine::Point muzzle = scrollView->position();
    // Bullets keep the turn the factory gives them (a plain one points where it flies).
    auto fire = [&](int type, float speed, engine::Point dir, BULLET_KINDS picture,
                    engine::Point at) {
        BULLET_DATA data;
        data.type = type;
        data.speed = speed;
        data.dir = dir;
        data.damage = 0;
        CBullet* bullet = CBullet::createBullet(combat_tag::kPlayerBullet, data, picture);
        bullet->setPosition(at);
        addChild(bullet, kBulletZ);
        demoBullets->append(bullet);
        return bullet;
    };
    if (demoLevel >= 3) {  // super gun
        for (float above : {45.0f, 30.0f, 15.0f}) {
            fire(6, 900, kUp, 6, {muzzle.x, muzzle.y + above});
        }
    }
    if (demoLevel >= 4) {  // side bullets
        const BULLET_KINDS picture = sidePictureOf(curSelectAircraftIndex);
        fire(0, 900, {1, 0}, picture, muzzle);
        fire(0, 900, {-1, 0}, picture, muzzle);
    }
    if (demoLevel >= 5) {  // homing rockets, turned 50 degrees to each side
        fire(5, 500, {1.5f, 1}, 5, muzzle)->setRotation(50);
        fire(5, 500, {-1.5f, 1}, 5, muzzle)->setRotation(310);
    }
    if (demoLevel >= 6) {  // fire ball
        fire(4, 700, kUp, 4, muzzle);
    }
}

void MainView::checkOutOfScreen(float dt) {
    (void)dt;
    const engine::Rect screen{0, 0, mScreenSize.width, mScreenSize.height};
    std::vector<engine::RefPtr<engine::Node>> gone;
    for (const engine::RefPtr<engine::Node>& bullet : *demoBullets) {
        if (!bullet->boundingBox().intersects(screen)) {
            gone.push_back(bullet);
        }
    }
    for (const engine::RefPtr<engine::Node>& bullet : gone) {
        demoBullets->remove(bullet.get());
        bullet->removeFromParent(true);
    }
}
