/*
 * These tests play the propeller boss through its entry, its first fight, the loss of its wings,
 * the second fight and its death. Each puts the boss on a level, runs the game clock to a stage or
 * a time, and then reads the boss's state and the record of what was added to the layer. That
 * record keeps growing, so a test clears it before counting what a new phase fires. Bullets are
 * told apart by the frame they left in, their position and their velocity. Stage 2 is the first
 * fight, 3 the transition, 4 the second fight and 11 the death show.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "boss_fixture.h"
#include "bosses/boss_table.h"
#include "bosses/boss_two.h"

namespace {

class PropellerBoss : public SpriteBossFixture {
protected:
    // This hides the fixture's template of the same name, hence the qualified call. It does not
    // wait for the fight, so tests can look at the entry too.
    CBossTwo* enter(int number = 2) {
        boss_ = SpriteBossFixture::enter<CBossTwo>(number);
        return boss_;
    }

    // Frames in which a whole ring of 30 left the boss.
    std::vector<std::uint64_t> ringFrames() const {
        // The ordered map returns the frames in ascending order, which the gaps between rings rely
        // on.
        std::map<std::uint64_t, int> perFrame;
        for (const Added& b : bullets()) {
            perFrame[b.frame] += 1;
        }
        std::vector<std::uint64_t> frames;
        for (const auto& [frame, count] : perFrame) {
            // The test is for at least 30, since an aimed pair may leave in the same frame and
            // bring the count to 32.
            if (count >= 30) {
                frames.push_back(frame);
            }
        }
        return frames;
    }
    // Explosions are found among the boss's direct children by the start of the picture's name, so
    // any frame of the animation counts. Once the animation is over the list is empty again.
    std::vector<engine::Sprite*> blastsShowing() const {
        std::vector<engine::Sprite*> found;
        for (engine::Node* child : boss_->children()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            if (sprite && sprite->displayedFrameName().rfind("Explode01_", 0) == 0) {
                found.push_back(sprite);
            }
        }
        return found;
    }

    CBossTwo* boss_ = nullptr;
};

// Speed and direction are checked apart, each with its own tolerance, so a wrong speed cannot pass
// for a wrong angle.
void expectDirection(engine::Point velocity, engine::Point dir, float speed, const char* what) {
    EXPECT_NEAR(velocity.length(), speed, 0.5f) << what;
    const engine::Point unit = velocity.normalized();
    EXPECT_NEAR(unit.x, dir.x, 1e-3f) << what;
    EXPECT_NEAR(unit.y, dir.y, 1e-3f) << what;
}

TEST_F(PropellerBoss, IgnoresHitsWhileEnteringAndFightsAfterTwelveAndAHalfSeconds) {
    playLevel(2);
    enter();
    const std::uint64_t added = now();
    engine::Sprite* body = partShowing(boss_, "Boss02_Base.png");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(boss_->scale(), 0.2f);
    advanceSeconds(1.0f);
    EXPECT_FALSE(boss_->isCheck());
    // A hit during the entry must change neither the hit points nor the body's colour; the same
    // call after stage 2 does both.
    boss_->underAttack(1000);
    EXPECT_EQ(boss_->bossFrame().hp, 7500);
    EXPECT_TRUE(body->colour() == engine::Rgb{});

    ASSERT_TRUE(reachStage(2));
    EXPECT_NEAR(secondsSince(added), 12.5f, 3 * kFrame);
    EXPECT_TRUE(boss_->isCheck());
    EXPECT_EQ(boss_->bossFrame().status, 6);
    // At full size its box is the 70 x 253 body at the patrol's left end.
    EXPECT_EQ(boss_->scale(), 1.0f);
    const engine::Rect box = boss_->getCurBoundbox();
    // Half the body's width and height are taken from the centre at (144, 490), which puts the
    // corner at (109, 363.5).
    EXPECT_NEAR(box.origin.x, 0.3f * 480 - 35, 0.01f);
    EXPECT_NEAR(box.origin.y, 0.7f * 800 - 70 - 126.5f, 0.01f);
    EXPECT_EQ(box.size.width, 70.0f);
    EXPECT_EQ(box.size.height, 253.0f);

    boss_->underAttack(100);
    EXPECT_EQ(boss_->bossFrame().hp, 7400);
    EXPECT_TRUE(body->colour() == (engine::Rgb{255, 0, 0}));
}

TEST_F(PropellerBoss, FirstFightFiresAimedPairsInBurstsAndRingsOfThirtyInThrees) {
    playLevel(2);
    enter();
    ASSERT_TRUE(reachStage(2));  // the first pair leaves in that frame
    const std::uint64_t fightBegan = now();

    // A burst of eight aimed pairs 0.1 s apart, then the 2 s move.
    advanceSeconds(2.5f);
    std::vector<Added> pairs = bullets();
    // The eighth pair leaves at about 0.7 s and the move then lasts 2 s, so at 2.5 s the second
    // burst has not begun and 8 x 2 = 16 bullets are in.
    ASSERT_EQ(pairs.size(), 16u);
    // Index 14 is the first bullet of the eighth pair, seven gaps of 0.1 s after the first. Each
    // step may slip a little, hence the wide tolerance.
    EXPECT_NEAR(static_cast<float>(pairs[14].frame - pairs[0].frame) * kFrame, 0.7f, 8 * kFrame);
    const std::vector<Added> firstPair(pairs.begin(), pairs.begin() + 2);
    const std::vector<engine::Point> v = velocities(firstPair);
    for (int i = 0; i < 2; ++i) {
        // The plane has not moved since the shot, so its present position is still the one aimed
        // at.
        const engine::Point dir = (player_->position() - firstPair[i].position).normalized();
        expectDirection(v[i], dir, 150, "aimed at the plane");
        EXPECT_EQ(firstPair[i].zOrder, 30);
    }
    // From the slid-out wing tips of the boss at (144, 490): 35 -+ 43 in its space, -+ 10 more.
    const float tipY = 490 - 126.5f + 0.271f * 253 - 28;
    EXPECT_NEAR(firstPair[0].position.x, 144 - 53, 0.01f);
    EXPECT_NEAR(firstPair[1].position.x, 144 + 53, 0.01f);
    // The height works out at 490 - 126.5 + 68.56 - 28, about 404.06, the same for both tips.
    EXPECT_NEAR(firstPair[0].position.y, tipY, 0.01f);
    EXPECT_NEAR(firstPair[1].position.y, tipY, 0.01f);

    // Rings: three 0.5 s apart once 5 s of the fight have passed, then a pause of 5 s. Each is
    // 30 bullets from the boss's centre, 12 degrees apart clockwise from straight up.
    ASSERT_TRUE(advanceUntil(4.0f, [&] { return !ringFrames().empty(); }));
    std::vector<Added> ring;
    for (const Added& b : bulletsFrom(ringFrames()[0])) {
        // Bullets of an aimed pair start at the wing tips, so comparing with the boss's centre
        // leaves the ring alone. This holds because the clock stopped in the ring's own frame,
        // before the boss could move on.
        if (b.position == boss_->position()) {
            ring.push_back(b);
        }
    }
    ASSERT_EQ(ring.size(), 30u);
    const std::vector<engine::Point> ringVelocities = velocities(ring);
    for (int i = 0; i < 30; ++i) {
        const float a = engine::degreesToRadians(12.0f * static_cast<float>(i));
        // Sine comes first because the angle is measured clockwise from straight up: bullet 0 goes
        // (0, 1) and bullet 5, at 60 degrees, about (0.87, 0.5).
        expectDirection(ringVelocities[i], {std::sin(a), std::cos(a)}, 200, "ring");
    }

    // The fourth ring is due 0.5 + 0.5 + 5 = 6 s after the first, so 7 s is enough to see it.
    advanceSeconds(7.0f);
    const std::vector<std::uint64_t> rings = ringFrames();
    ASSERT_GE(rings.size(), 4u);
    EXPECT_NEAR(static_cast<float>(rings[0] - fightBegan) * kFrame, 5.0f, 2 * kFrame);
    EXPECT_NEAR(static_cast<float>(rings[1] - rings[0]) * kFrame, 0.5f, 2 * kFrame);
    EXPECT_NEAR(static_cast<float>(rings[2] - rings[1]) * kFrame, 0.5f, 2 * kFrame);
    EXPECT_NEAR(static_cast<float>(rings[3] - rings[2]) * kFrame, 5.0f, 2 * kFrame);
}

TEST_F(PropellerBoss, AimsAtTheOriginWithoutAPlane) {
    playLevel(2);
    enter();
    // The plane must go before the fight begins, because the first pair is aimed in the frame that
    // stage 2 starts.
    player_->removeFromParent();
    ASSERT_TRUE(reachStage(2));
    const std::vector<Added> pair = bullets();
    ASSERT_EQ(pair.size(), 2u);
    const std::vector<engine::Point> v = velocities(pair);
    for (int i = 0; i < 2; ++i) {
        expectDirection(v[i], (engine::Point{} - pair[i].position).normalized(), 150, "origin");
    }
}

TEST_F(PropellerBoss, LosesItsWingsThenFightsOnWithUnscaledHitPoints) {
    playLevel(16);
    // Two steps of the endless count would show up in the hit points if this boss were scaled by
    // it; it must still have 7500.
    data()->resetEndlessData();
    data()->resetEndlessData();
    enter();
    ASSERT_TRUE(reachStage(2));
    EXPECT_EQ(boss_->bossFrame().hp, 7500);
    layer_->added.clear();
    // The 500 beyond the last hit point are lost: the bar is already full again in stage 3, while
    // hits do not count.
    boss_->underAttack(8000);
    const std::uint64_t hit = now();
    EXPECT_EQ(boss_->bossFrame().stage, 3);
    EXPECT_EQ(boss_->bossFrame().hp, 7500);
    EXPECT_FALSE(boss_->isCheck());
    EXPECT_NE(partShowing(boss_, "Boss02_WL02_02.png"), nullptr);
    EXPECT_NE(partShowing(boss_, "Boss02_WR02_02.png"), nullptr);
    EXPECT_EQ(partShowing(boss_, "Boss02_WL02_01.png"), nullptr);
    // The place is kept to show that the boss stands still through the transition and that both
    // wing pieces start from it.
    const engine::Point stoppedAt = boss_->position();

    // The left wing blows up at once, the right one a second later.
    advanceFrames();
    EXPECT_EQ(blastsShowing().size(), 1u);
    // At 0.8 s the first explosion of 0.66 s is over and the second, due at 1 s, has not begun.
    // The next 0.3 s carry the clock past it.
    advanceSeconds(0.8f);
    EXPECT_EQ(blastsShowing().size(), 0u);
    advanceSeconds(0.3f);
    EXPECT_EQ(blastsShowing().size(), 1u);
    EXPECT_EQ(boss_->position(), stoppedAt);

    // Then two untagged pieces fly off the battle layer to the upper corners.
    ASSERT_TRUE(advanceUntil(4.0f, [&] { return untaggedPieces().size() >= 2; }));
    const std::vector<Added> pieces = untaggedPieces();
    ASSERT_GE(pieces.size(), 2u);
    EXPECT_NEAR(secondsSince(hit), 1.0f + 0.66f + 2.0f, 3 * kFrame);
    for (const Added& piece : {pieces[0], pieces[1]}) {
        EXPECT_EQ(piece.tag, engine::Node::kNoTag);
        EXPECT_EQ(piece.zOrder, 31);
        EXPECT_EQ(piece.position, stoppedAt);
    }
    auto* left = dynamic_cast<engine::Sprite*>(pieces[0].node.get());
    auto* right = dynamic_cast<engine::Sprite*>(pieces[1].node.get());
    ASSERT_TRUE(left && right);
    EXPECT_EQ(left->displayedFrameName(), "Boss02_WL01_01.png");
    EXPECT_EQ(right->displayedFrameName(), "Boss02_WR01_01.png");

    // The second fight begins 2 s after they arrive; hits count again, still on the body only.
    ASSERT_TRUE(reachStage(4, 5.0f));
    // The pieces appear at 3.66 s, fly for 2 s and are followed by 2 s of waiting, 7.66 s in all.
    EXPECT_NEAR(secondsSince(hit), 3.66f + 4.0f, 4 * kFrame);
    EXPECT_EQ(left->position(), (engine::Point{96, 570}));
    EXPECT_EQ(right->position(), (engine::Point{384, 570}));
    EXPECT_EQ(boss_->bossFrame().hp, 7500);
    EXPECT_TRUE(boss_->isCheck());
    EXPECT_FALSE(boss_->getCurBoundbox().contains(left->position()));
}

TEST_F(PropellerBoss, SpiralsStartAtTheStepTheLastRingBurstLeft) {
    playLevel(2);
    for (int ringsFired : {1, 2}) {
        enter();
        ASSERT_TRUE(reachStage(2));
        // Clearing the record makes the ring count start from zero for this boss, so the second
        // round does not see the first one's rings.
        layer_->added.clear();
        ASSERT_TRUE(advanceUntil(8.0f, [&] { return ringFrames().size() == size_t(ringsFired); }));
        // The fight is ended in the frame of the last wanted ring, before the next one, 0.5 s
        // later, could move the step on.
        boss_->underAttack(7500);
        ASSERT_TRUE(reachStage(4, 10.0f));
        layer_->added.clear();
        ASSERT_TRUE(advanceUntil(1.0f, [&] { return bullets().size() >= 2; }));
        std::vector<Added> first = bullets();
        ASSERT_EQ(first.size(), 2u);
        const std::vector<engine::Point> v = velocities(first);
        // Each ring moves the step on by 12 degrees: one ring gives a start at 12 degrees, about
        // (0.21, 0.98), and two give 24. The right spiral mirrors the left in x.
        const float a = engine::degreesToRadians(12.0f * static_cast<float>(ringsFired));
        expectDirection(v[0], {std::sin(a), std::cos(a)}, 140, "left spiral");
        expectDirection(v[1], {-std::sin(a), std::cos(a)}, 140, "right spiral");
        boss_->removeSelf();
    }
}

TEST_F(PropellerBoss, DeathClearsTheLevelAsTheShowBeginsAndTheEndRemovesEverything) {
    playLevel(2);
    enter();
    ASSERT_TRUE(reachStage(2));
    boss_->underAttack(7500);
    ASSERT_TRUE(reachStage(4, 10.0f));
    std::vector<engine::Node*> pieces;
    for (const Added& piece : untaggedPieces()) {
        // The record also holds pieces that may have left the layer, so only those still on it are
        // kept.
        if (piece.node->parent() == layer_) {
            pieces.push_back(piece.node.get());
        }
    }
    ASSERT_EQ(pieces.size(), 2u);
    // The boss leaves the layer at the end of its show, and this reference keeps it alive so that
    // its parent and status can still be read.
    engine::RefPtr<CBossTwo> held(boss_);
    EXPECT_FALSE(data()->isLevelClear());
    boss_->underAttack(7500);
    EXPECT_EQ(boss_->bossFrame().stage, 11);
    EXPECT_EQ(boss_->bossFrame().status, 7);
    EXPECT_TRUE(data()->isLevelClear());
    EXPECT_FALSE(boss_->isCheck());
    const size_t escortsBefore = escorts().size();

    // Six plays of 0.66 s and five moves of 0.1 s, shrinking toward half size.
    advanceSeconds(4.0f);
    // The show takes 6 x 0.66 + 5 x 0.1 = 4.46 s, so the boss is still there at 4 s and gone at
    // 4.6 s.
    EXPECT_EQ(boss_->parent(), layer_);
    EXPECT_LT(boss_->scale(), 0.9f);
    EXPECT_GT(escorts().size(), escortsBefore);
    advanceSeconds(0.6f);
    EXPECT_EQ(boss_->parent(), nullptr);
    EXPECT_EQ(boss_->bossFrame().status, 9);
    for (engine::Node* piece : pieces) {
        // The pointers are only compared, never followed, so this works even if the pieces no
        // longer exist.
        EXPECT_EQ(std::count(layer_->children().begin(), layer_->children().end(), piece), 0);
    }
}

TEST_F(PropellerBoss, RepeatsHaveMoreHitPointsInBothFights) {
    struct Case {
        int number;
        int hp;
    };
    for (const Case& c : {Case{2, 7500}, Case{8, 15000}, Case{14, 22500}}) {
        playLevel(c.number);
        enter(c.number);
        ASSERT_TRUE(reachStage(2)) << c.number;
        EXPECT_EQ(boss_->bossFrame().hp, c.hp) << c.number;
        // The edge is tested from both sides: one hit point left keeps stage 2, and losing that
        // one starts stage 3 with a full bar again.
        boss_->underAttack(c.hp - 1);
        EXPECT_EQ(boss_->bossFrame().stage, 2) << c.number;
        boss_->underAttack(1);
        EXPECT_EQ(boss_->bossFrame().stage, 3) << c.number;
        EXPECT_EQ(boss_->bossFrame().hp, c.hp) << c.number;
        boss_->removeSelf();
    }
}

}  // namespace
