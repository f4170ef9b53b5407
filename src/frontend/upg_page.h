#pragma once

#include <array>

#include "engine/scene/scene.h"
#include "frontend/screen_parts.h"

namespace engine {
class BitmapLabel;
class ColourLayer;
class MenuItem;
class ProgressTimer;
class TtfLabel;
}  // namespace engine

// Where the upgrade screen's confirm button returns: 0 a new main menu (the screen replaced the
// main menu), 1 pop back to the battle scene under it (the result pop-up pushed it).
extern int m_type;

// The upgrade screen: the current plane's speed, armour, attack and bonus, each raised one level
// per tap from its stored level up to 20, speed and bonus paid in dollars, armour and attack in
// gold. Each raise is charged and written to the plane's record at once and handed to the game
// state; the confirm button saves the plane's configuration and leaves (see m_type). It works
// pushed over a paused battle too.
class UpgPage : public engine::Scene {
public:
    // A plain scene holding a new upgrade screen.
    static engine::Scene* scene();
    static UpgPage* create();
    bool init() override;

    // The plus buttons of the four rows.
    void addSpeedCallback(engine::Node* sender);
    void addArmorCallback(engine::Node* sender);
    void addAttackCallback(engine::Node* sender);
    void addBonusCallback(engine::Node* sender);
    // Charges `cost` in gold (tag 2) or dollars (any other tag): 0 when paid, 1 when the balance
    // is short or the save file refused the new balance (nothing then changes).
    int selectUserInfoAndReduceByTagNum(int tag, int cost);
    // The confirm button.
    void upgBackCallback(engine::Node* sender);

    void addTop();
    void updateTop();
    void updateTopHandle(float dt);
    void setConfigurePoint();
    void updatePageData();
    void clickEvent(engine::Node* sender);

protected:
    UpgPage() = default;
    template <class T, class... Args>
    friend T* engine::createAutoReleased(Args&&... args);

private:
    enum Row { kSpeed, kArmor, kAttack, kBonus, kRows };

    // The row's background and level bar (in the panel node), plus button and price.
    void addRow(Row row, float heightFactor, engine::Node* panel);
    void raise(Row row);
    void showRow(Row row);
    // The levels from the record of the plane at planeIndex, or all 0 when there is no such
    // plane.
    void readLevels();

    int planeIndex = -1;
    std::array<int, kRows> levels{};  // as raised on this page, each raise handed to the game state
    engine::TtfLabel* goldValueLabel = nullptr;
    engine::TtfLabel* dollarValueLabel = nullptr;
    std::array<engine::BitmapLabel*, kRows> costLabels{};
    std::array<engine::ProgressTimer*, kRows> levelBars{};
    std::array<engine::MenuItem*, kRows> plusButtons{};
    engine::ColourLayer* overlay = nullptr;
    screen_parts::BalanceCounters counters;
};
