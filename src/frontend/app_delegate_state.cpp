// The application object's one-line account of what the game is doing, for the launcher's log.
#include <cstdio>
#include <string>
#include <vector>

#include "battle/combat_tags.h"
#include "battle/game_layer.h"
#include "battle/player_sprite.h"
#include "bosses/boss.h"
#include "bosses/drone.h"
#include "bosses/sprite_boss.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/sprites/labels.h"
#include "engine/sprites/sprite.h"
#include "frontend/app_delegate.h"
#include "frontend/level_select.h"
#include "frontend/main_view.h"
#include "frontend/prestart_layer.h"
#include "frontend/screen_parts.h"
#include "frontend/start_scene.h"
#include "frontend/upg_page.h"
#include "state/global_data.h"
#include "store/user_info_bean.h"

namespace {

// describeBattle prints the number beside this word, so states that share "other" can still be
// told apart in the log.
const char* battleStateName(int state) {
    switch (state) {
        case CGameLayer::kStateFight:
            return "fight";
        case CGameLayer::kStateBoss:
            return "boss fight";
        case CGameLayer::kStateApproach:
            return "approach";
        case CGameLayer::kStateLanding:
            return "landing";
        case CGameLayer::kStateWait:
            return "after the landing";
        case CGameLayer::kStateResults:
            return "results";
        case CGameLayer::kStateCounted:
            return "reward counted";
        default:
            return "other";
    }
}

// The pop-up over the battle that takes the player's taps now, if any.
const char* battlePopup(const CGameLayer& battle) {
    // The first match is the answer, so the order is a ranking: with a result layer up, a pause
    // picture that is still visible goes unreported.
    if (battle.childByTag(combat_tag::kResultLayer)) {
        return "result";
    }
    if (battle.childByTag(combat_tag::kRebornLayer)) {
        return "revive";
    }
    // The pre-start layer is recognised by its type instead of a tag, which takes a walk over the
    // direct children.
    for (engine::Node* child : battle.children()) {
        if (dynamic_cast<PrestartLayer*>(child)) {
            return "pre-start";
        }
    }
    // The pause picture may be absent or present but hidden; it counts as a pop-up when it exists
    // and is visible.
    const engine::Sprite* pause = battle.hud().pauseBg;
    if (pause && pause->isVisible()) {
        return "pause";
    }
    if (battle.isBuyHpOpen()) {
        return "HP-bottle exchange";
    }
    return "none";
}

// The frame of a sprite boss, or null for the first level's closing wave.
const BossFrame* spriteBossFrame(const engine::Node* boss) {
    // The cast gives null for any node that is not a SpriteBoss. The frame is a member of the
    // boss, so the pointer must not be kept longer than the boss itself.
    auto* sprite = dynamic_cast<const SpriteBoss*>(boss);
    return sprite ? &sprite->bossFrame() : nullptr;
}

// The bosses on the battle layer with what is left of them: ", boss hp 1200 in stage 2",
// ", closing wave status 5" for the first level's; the drones' hit points follow when there are
// any.
std::string describeBosses(const CGameLayer& battle) {
    std::string text;
    int drones = 0;
    int droneHp = 0;
    for (engine::Node* child : battle.children()) {
        // Drones are added up over the whole walk and reported once at the end: two of them with
        // 4000 and 2500 left read ", 2 drones with hp 6500".
        if (child->tag() == combat_tag::kBossDrone) {
            // A destroyed drone stays on the layer as a wreck, so without the isDead test it would
            // still be counted with 0 hit points.
            if (auto* drone = dynamic_cast<const CDrone*>(child); drone && !drone->isDead()) {
                ++drones;
                droneHp += drone->hitPoints();
            }
            continue;
        }
        if (child->tag() != combat_tag::kBoss) {
            continue;
        }
        // The frame is tried first and the closing wave second; a node that has the boss tag but
        // neither type adds nothing to the line.
        if (const BossFrame* frame = spriteBossFrame(child)) {
            text += ", boss hp " + std::to_string(frame->hp) + " in stage " +
                    std::to_string(frame->stage);
        } else if (auto* closing = dynamic_cast<const CBoss*>(child)) {
            text += ", closing wave status " + std::to_string(closing->getStatus());
        }
    }
    // With no living drone the phrase is left out altogether, so its absence does not tell whether
    // there were wrecks.
    if (drones > 0) {
        text += ", " + std::to_string(drones) + " drones with hp " + std::to_string(droneHp);
    }
    return text;
}

std::string describeBattle(const CGameLayer& battle) {
    CGlobalData* data = CGlobalData::getSingleton();
    const CPlayerSprite* plane = battle.getPlayer();
    // snprintf writes at most 319 characters and a closing zero, cutting a longer line short. The
    // boss and pop-up texts vary in length and are joined afterwards as strings, so this limit
    // does not touch them.
    char text[320];
    // Arguments must keep the order and types of the format: %zu takes the list sizes, %d the
    // ints. Without a plane the line shows state -1 and 0 % hp. The hp fraction is rounded to a
    // whole percent, so 0.756 reads 76 and anything under 0.005 reads 0.
    std::snprintf(
        text, sizeof text,
        "battle of level %d, state %d (%s), level clock %.1f s, wave entries to come %zu air "
        "and %zu ground, plane state %d, hp %.0f%%, lives %d, score %d, destroyed %d%%, "
        "bosses beaten %d",
        battle.getLevelData().levelId, battle.getState(), battleStateName(battle.getState()),
        battle.getLevelClock(), battle.getFlyList().size(), battle.getLandList().size(),
        plane ? plane->getCurState() : -1, plane ? plane->getHPPercentage() * 100.0f : 0.0f,
        CGlobalData::shareUserInfo()->getlifeValue(), data->getCurScore(), data->getDesPercentage(),
        data->getKillBossNumber());
    return text + describeBosses(battle) + ", pop-up " + battlePopup(battle);
}

// The top bar's counters as the player reads them: "gold 40, dollars 1000".
std::string topBar(const engine::Node& screen) {
    // Labels are gathered in child order, which is all that tells gold from dollars: the bar must
    // add its gold label before its dollar label.
    std::vector<std::string> shown;
    for (engine::Node* holder : screen.children()) {
        if (holder->tag() != screen_parts::kTopBarTag) {
            continue;
        }
        for (engine::Node* part : holder->children()) {
            if (auto* label = dynamic_cast<engine::BitmapLabel*>(part)) {
                shown.push_back(label->string());
            }
        }
    }
    // Exactly two labels are expected. This keeps the two indexes below in range, and a third
    // label added to the bar would turn the whole text into "no top bar".
    if (shown.size() != 2) {
        return "no top bar";
    }
    return "gold " + shown[0] + ", dollars " + shown[1];
}

// The screen a scene shows, by the layer it holds.
std::string describeScreen(const engine::Scene& scene) {
    // Looks at the scene's direct children and answers with the first one of a known type; a
    // screen whose layer is not tested for here reads "another screen".
    for (engine::Node* child : scene.children()) {
        if (auto* battle = dynamic_cast<CGameLayer*>(child)) {
            return describeBattle(*battle);
        }
        if (dynamic_cast<StartScene*>(child)) {
            return "start screen";
        }
        if (dynamic_cast<MainView*>(child)) {
            return "main menu: " + topBar(*child) + ", " + std::to_string(MainView::planeCount()) +
                   " planes, plane " + std::to_string(MainView::curSelectAircraftIndex) + " shown";
        }
        if (dynamic_cast<LevelSelect*>(child)) {
            return "level selection: " + topBar(*child);
        }
        if (dynamic_cast<UpgPage*>(child)) {
            return "upgrade screen: " + topBar(*child);
        }
    }
    return "another screen";
}

}  // namespace

std::string AppDelegate::describeState() const {
    engine::Director& director = engine::Director::shared();
    engine::Scene* scene = director.runningScene();
    // The running scene is null both before the first one and after the end, so hasEnded tells the
    // two apart.
    if (!scene) {
        return director.hasEnded() ? "the game has ended" : "no scene";
    }
    std::string text = describeScreen(*scene);
    // The two additions are independent and can both follow the screen, as in "start screen,
    // fading in, director paused".
    if (director.isInTransition()) {
        text += ", fading in";
    }
    if (director.isPaused()) {
        text += ", director paused";
    }
    return text;
}
