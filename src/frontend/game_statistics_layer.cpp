/*
 * Builds the panel for a won or lost battle and pays its reward. init does it all in one pass: it
 * reads the level, the destroyed share and the beaten bosses from the global data, turns them into
 * stars, gold and dollars, draws them with the buttons, and then credits the balances and passes
 * the level back to the global data. The helpers read isWin and playedLevel, so both are set
 * before any of them runs. The figures drawn and the sums credited are the same two values.
 */
#include "frontend/game_statistics_layer.h"

#include <algorithm>
#include <string>

#include "engine/actions/composite_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/platform/log.h"
#include "engine/sprites/labels.h"
#include "engine/sprites/sprite.h"
#include "engine/ui/image_menu_item.h"
#include "engine/ui/menu.h"
#include "frontend/popup_panel.h"
#include "frontend/screen_parts.h"
#include "sound/global.h"
#include "state/content_tables.h"
#include "state/global_data.h"
#include "store/user_info_bean.h"

namespace {

constexpr const char* kLogTag = "GameStatisticsLayer";
constexpr engine::Size kPanel{420, 408};
constexpr int kLastMissionId = 15;
using content_tables::kEndlessLevelId;
constexpr int kPercentPerStar = 20;
constexpr float kBottomRowY = 51.0f;
constexpr float kBottomRowPadding = 15.0f;

// Stars lit left to right: one for taking part, one more for every full 20 % destroyed.
int litStars(bool win, int destroyedPercent) {
    if (!win) {
        return 0;
    }
    // The division drops the remainder: 59 % gives 59 / 20 + 1 = 3 stars, and 0 % still gives 1.
    // At 100 % the sum is 6, which min holds to kStarCount.
    return std::min(GameStatisticsLayer::kStarCount, destroyedPercent / kPercentPerStar + 1);
}

// Four fifths of the full reward, worked out in double precision and cut toward zero.
int cutUnlessFullStars(int full, int stars) {
    // No stars means a lost battle, which must pay nothing; without this test it would fall into
    // the four-fifths case below.
    if (stars == 0) {
        return 0;
    }
    if (stars < GameStatisticsLayer::kStarCount) {
        return static_cast<int>(full - full * 0.2);
    }
    return full;
}

// A bitmap-font number beside the picture it belongs to, drawn from its left middle.
engine::BitmapLabel* addFigure(engine::Node* picture, int value) {
    engine::BitmapLabel* label = engine::BitmapLabel::create("0", kPopupFont);
    label->setString(std::to_string(value));
    label->setAnchor(engine::Point{0, 0.5f});
    label->setScale(1.4f);
    const engine::Size size = picture->contentSize();
    // Placed in the picture's own space, so the number follows the picture's scale: beside the
    // coins, enlarged 1.5 times, it appears at 1.4 * 1.5 = 2.1.
    label->setPosition(size.width + 10, size.height / 2 + 5);
    picture->addChild(label);
    return label;
}

engine::Sprite* addPicture(engine::Node* parent, const char* file, float x, float y) {
    engine::Sprite* picture = engine::Sprite::createWithFile(file);
    picture->setPosition(x, y);
    parent->addChild(picture);
    return picture;
}

}  // namespace

GameStatisticsLayer* GameStatisticsLayer::create(bool win) {
    auto* layer = new GameStatisticsLayer();
    layer->init(win);
    return engine::autoReleased(layer);
}

// n is the level of a won mission or, in the endless level, the number of bosses beaten. For n = 3
// the full 15 gold drops to 12 when a star is missing.
int GameStatisticsLayer::getRewardGlod(int n, int stars) {
    return cutUnlessFullStars(5 * n, stars);
}

// For n = 3 this is 50 * 4 = 200 dollars, or 160 when a star is missing.
int GameStatisticsLayer::getRewardDollars(int n, int stars) {
    return cutUnlessFullStars(50 * (n + 1), stars);
}

bool GameStatisticsLayer::init(bool win) {
    if (!initWithColour(kPopupShade)) {
        return false;
    }
    CGlobalData* data = CGlobalData::getSingleton();
    isWin = win;
    playedLevel = data->getCurLevelData().levelId;

    engine::Sprite* panel = createPopupPanel(kPanel);
    if (isWin && playedLevel == kLastMissionId) {
        addPicture(panel, "UI/lastlevelwin.png", kPanel.width / 2, kPanel.height - 50);
    } else {
        engine::Sprite* title = engine::Sprite::createWithFrameName(isWin ? "win.png" : "lose.png");
        title->setPosition(kPanel.width / 2, kPanel.height - 50);
        panel->addChild(title);
    }
    addChild(panel);

    const int stars = litStars(isWin, data->getDesPercentage());
    addStars(panel, stars);

    int gold = 0;
    int dollars = 0;
    const int bossesBeaten = data->getKillBossNumber();
    // A won mission pays by its level and stars. The endless level pays by bosses beaten whether
    // won or lost, and a lost mission leaves both sums at 0.
    if (isWin && playedLevel != kEndlessLevelId) {
        gold = getRewardGlod(playedLevel, stars);
        dollars = getRewardDollars(playedLevel, stars);
    } else if (playedLevel == kEndlessLevelId && bossesBeaten > 0) {
        // The full star count is passed because a lost endless run has 0 stars, which would wipe
        // out the reward. Three bosses give 15 gold and 200 dollars.
        gold = getRewardGlod(bossesBeaten, kStarCount);
        dollars = getRewardDollars(bossesBeaten, kStarCount);
    }
    addFigures(panel, gold, dollars);
    addButtons(panel);

    // Payment is part of building the layer, so creating a second one for the same battle would
    // credit the reward again.
    creditReward(gold, dollars);
    data->setRewardByLevel(playedLevel);
    if (isWin) {
        data->setLevelID(static_cast<unsigned>(playedLevel));
    }
    return true;
}

void GameStatisticsLayer::addStars(engine::Node* panel, int lit) {
    for (int i = 0; i < kStarCount; ++i) {
        const bool on = i < lit;
        engine::Sprite* star = on ? engine::Sprite::createWithFrameName("ScoreStar.png")
                                  : engine::Sprite::createWithFile("UI/ScoreStarFail.png");
        const float width = star->contentSize().width;
        // Star 2 stands 5 right of the panel's middle and the others step away by one picture
        // width: at width 60, star 0 is at 210 - 120 + 5 = 95. Each star uses its own width, so
        // lit and unlit pictures must be equally wide for an even row.
        star->setPosition(kPanel.width / 2 - (2 - i) * width + 5, 312);
        panel->addChild(star, kStarCount - i);  // the left star on top
        // The growing delay makes a wave: star 0 starts at once, star 1 after 0.2 s, star 2 after
        // 0.4 s, each swelling to double size and shrinking back. Unlit stars stay still.
        if (on) {
            // Runs on the director's clock, so it plays once the battle's pause is lifted.
            star->runAction(engine::Sequence::create({engine::Delay::create(0.2f * i),
                                                      engine::ScaleTo::create(1.0f, 2.0f),
                                                      engine::ScaleTo::create(1.0f, 1.0f)}));
        }
    }
}

void GameStatisticsLayer::addFigures(engine::Node* panel, int gold, int dollars) {
    CGlobalData* data = CGlobalData::getSingleton();
    engine::Sprite* score = addPicture(panel, "UI/statistics/pic_defen.png", 96, 255);
    engine::Sprite* best = addPicture(panel, "UI/statistics/pic_highest_score.png", 96, 209);
    engine::Sprite* reward = addPicture(panel, "UI/statistics/pic_jiangli.png", 96, 164);
    addFigure(score, data->getCurScore());
    addFigure(best, data->getScoreByLevel(playedLevel));

    // The coins sit under the reward caption, in its space.
    const float below = -reward->contentSize().height - 5;
    // The panel's width serves here as a plain measure: 420 / 8 = 52.5 and 4 * 420 / 8 = 210 count
    // from the caption's corner, not the panel's.
    engine::Sprite* goldIcon = addPicture(reward, "UI/pic_gold.png", kPanel.width / 8, below);
    engine::Sprite* dollarIcon =
        addPicture(reward, "UI/pic_dollar.png", 4 * kPanel.width / 8, below);
    goldIcon->setScale(1.5f);
    dollarIcon->setScale(1.5f);
    addFigure(goldIcon, gold);
    addFigure(dollarIcon, dollars);
}

void GameStatisticsLayer::addButtons(engine::Node* panel) {
    // All the buttons share this one handler, so each needs its own tag for onMenuClick to tell
    // them apart.
    const auto handler = engine::menuHandler(this, &GameStatisticsLayer::onMenuClick);
    const auto imageItem = [&](const char* normal, const char* pressed, int tag) {
        engine::MenuItem* item = engine::ImageMenuItem::create(normal, pressed, pressed, handler);
        item->setTag(tag);
        return item;
    };

    addPopupCloseButton(panel, kCloseTag, handler);

    engine::MenuItem* restartItem = imageItem("UI/statistics/btn_restart_normal.png",
                                              "UI/statistics/btn_restart_pressed.png", kRestartTag);
    engine::MenuItem* nextItem = engine::SpriteMenuItem::create(
        engine::Sprite::createWithFile("UI/btn_bg.png"),
        engine::Sprite::createWithFile("UI/btn_bg_hi.png"), nullptr, handler);
    nextItem->setTag(kNextLevelTag);
    engine::MenuItem* upgradeItem = imageItem("UI/statistics/btn_upgrade_normal.png",
                                              "UI/statistics/btn_upgrade_pressed.png", kUpgradeTag);
    // A won mission offers the next level; a loss or the endless level offers restart and upgrade.
    engine::Menu* bottom = isWin && playedLevel != kEndlessLevelId
                               ? engine::Menu::create({nextItem})
                               : engine::Menu::create({restartItem, upgradeItem});
    bottom->alignItemsHorizontally(kBottomRowPadding);
    bottom->setPosition(kPanel.width / 2, kBottomRowY);

    // No level title follows the last mission, so the confirm button takes the row's place and the
    // menu built above is not added to the panel.
    if (isWin && playedLevel >= kLastMissionId) {
        engine::MenuItem* confirm =
            imageItem("UI/btn_confirm_normal.png", "UI/btn_confirm_pressed.png", kConfirmTag);
        engine::Menu* confirmMenu = engine::Menu::create({confirm});
        confirmMenu->setPosition(kPanel.width / 2, kBottomRowY);
        panel->addChild(confirmMenu);
    } else if (isWin) {
        panel->addChild(bottom);
        Global::loadLevelSelectSheet();  // the level titles, let go while the battle ran
        // The frame is looked up by name, so the sheet must be loaded first. Level 3 shows
        // levelText_04.png, added after the menu so that it is drawn over the next button.
        engine::Sprite* nextTitle = engine::Sprite::createWithFrameName(
            screen_parts::frameName("levelText_%02d.png", playedLevel + 1));
        nextTitle->setPosition(kPanel.width / 2, 56);
        panel->addChild(nextTitle);
    } else {
        panel->addChild(bottom);
    }
}

// A balance the save file refused stays as it was; the reward is still shown, so the log says
// what was not paid.
void GameStatisticsLayer::creditReward(int gold, int dollars) {
    // Gold and dollars are saved one after the other and a nonzero result means refusal, so one
    // can be paid while the other is not.
    UserInfoBean* user = CGlobalData::shareUserInfo();
    if (user->updategoldValue(user->getgoldValue() + gold) != 0) {
        ENGINE_LOGE(kLogTag, "the save file refused the gold reward of %d", gold);
    }
    if (user->updatedollarValue(user->getdollarValue() + dollars) != 0) {
        ENGINE_LOGE(kLogTag, "the save file refused the dollar reward of %d", dollars);
    }
}
