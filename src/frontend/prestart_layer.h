#pragma once

#include "engine/scene/layer.h"

namespace engine {
class MenuItem;
class Node;
}  // namespace engine

// The dollar price of each boost, by boost index: bomb-gauge acceleration, HP bottles, wingmen,
// invincibility.
extern const int price[4];

// The pop-up before a battle, where boosts are bought with dollars. The battle layer adds it
// with z-order 2000 over a paused director; its start button resumes the battle.
//
// A boost item keeps its own state: its tag is the boost index, its user value 1 while the boost
// is chosen, and its child tagged kCheckMarkTag (the check mark) is shown exactly then. A boost
// is paid when chosen and refunded when un-chosen, so only the chosen ones cost anything at the
// start.
class PrestartLayer : public engine::Layer {
public:
    static constexpr int kCheckMarkTag = 123;
    static constexpr int kStartTag = -1;

    // Null when initialisation fails.
    static PrestartLayer* create();
    bool init() override;

    // A boost item of the given index: normal picture a, pressed and disabled picture b (c is
    // not used), with a hidden check mark.
    engine::MenuItem* createMenuItem(int index, const char* a, const char* b, const char* c);
    // The boost items and the start button.
    void onMenuClick(engine::Node* sender);

private:
    void toggleBoost(engine::MenuItem* item, int index);
    void start();

    engine::MenuItem* bombItem = nullptr;
    engine::MenuItem* invincibleItem = nullptr;
    engine::MenuItem* bloodItem = nullptr;
    engine::MenuItem* wingmanItem = nullptr;
};
