#pragma once

#include <array>
#include <string>

#include "engine/scene/layer.h"

namespace engine {
class AtlasLabel;
class Menu;
class MenuItem;
class ProgressTimer;
class SpriteFrameCache;
}  // namespace engine

// The older pre-battle screen, in two pages. The mission page shows the current level's
// picture with a start button and a button to the fighter set-up page, where points move
// between a pool of free points and the four attributes (0 to 20 each, shown as bars in steps
// of 5 %). The allocation lives in this layer only: it starts from the game state's values, the
// save button keeps it for the next visit to the set-up page, and the battle that the start
// button opens flies with the game state's own values. The back key opens the current main
// menu. Only the older level list opens it.
class CMissionLayer : public engine::Layer {
public:
    // A fighter configuration: free points, then the four attributes.
    enum Entry { kFreePoints = 0, kSpeed, kArmor, kAttack, kBonus, kEntryCount };
    using FighterConfig = std::array<int, kEntryCount>;
    static constexpr int kMaxAttribute = 20;

    // Takes the game state's free points and upgrade levels as the kept configuration.
    CMissionLayer();
    // Null when initialisation fails.
    static CMissionLayer* create();
    bool init() override;

    // Mission page.
    void startGameCallback(engine::Node* sender);
    void adjustFighterCallback(engine::Node* sender);
    // Set-up page: back drops the edits, save keeps them.
    void toMissionCallback(engine::Node* sender);
    void saveSetCallback(engine::Node* sender);
    // One point from the pool into an attribute (while the pool has one and the attribute is
    // below 20), or back (while the attribute is above 0).
    void addSpeedCallback(engine::Node* sender);
    void reduceSpeedCallback(engine::Node* sender);
    void addArmorCallback(engine::Node* sender);
    void reduceArmorCallback(engine::Node* sender);
    void addAttackCallback(engine::Node* sender);
    void reduceAttackCallback(engine::Node* sender);
    void addBonusCallback(engine::Node* sender);
    void reduceBonusCallback(engine::Node* sender);
    // The labels show the sum of the edited configuration and its free points.
    void setConfigurePoint();
    void onBackKey() override;

    const FighterConfig& keptConfig() const { return config; }
    const FighterConfig& editedConfig() const { return editConfig; }

private:
    static constexpr int kAttributeCount = 4;
    struct AttributeRow {
        engine::MenuItem* addItem = nullptr;
        engine::MenuItem* reduceItem = nullptr;
        engine::Node* barBg = nullptr;
        engine::ProgressTimer* bar = nullptr;
    };

    void addAttributeRow(Entry attribute, void (CMissionLayer::*add)(engine::Node*),
                         void (CMissionLayer::*reduce)(engine::Node*));
    void addPoint(Entry attribute);
    void removePoint(Entry attribute);
    void showEditedBars();
    void showPage(bool setUp);
    AttributeRow& rowOf(Entry attribute) { return rows[attribute - kSpeed]; }

    engine::Size winSize;
    engine::SpriteFrameCache* frameCache = nullptr;
    std::string prefix;
    engine::MenuItem* startItem = nullptr;
    engine::MenuItem* adjustItem = nullptr;
    engine::MenuItem* backItem = nullptr;
    engine::MenuItem* saveItem = nullptr;
    engine::Menu* missionMenu = nullptr;
    engine::Menu* configMenu = nullptr;
    engine::Node* configNode = nullptr;
    engine::AtlasLabel* totalLabel = nullptr;
    engine::AtlasLabel* freeLabel = nullptr;
    std::array<AttributeRow, kAttributeCount> rows{};  // speed, armour, attack, bonus
    engine::Node* configBg = nullptr;
    FighterConfig config{};
    FighterConfig editConfig{};
};
