#pragma once

#include <string>
#include <vector>

#include "engine/math/geometry.h"
#include "engine/scene/layer.h"
#include "engine/ui/scroll_view.h"
#include "frontend/screen_parts.h"

namespace engine {
class Menu;
class MenuItem;
}  // namespace engine

class MyScrollView;

// Level selection: the fifteen missions as a vertical list that scrolls without end (the list
// holds the fifteen buttons twice and jumps by one set whenever it runs past either end), locks
// on the levels above the highest unlocked one, the balances at the top and a back button. A tap
// on an open level starts its battle.
class LevelSelect : public engine::Layer, public engine::ScrollViewDelegate {
public:
    static LevelSelect* create();
    bool init() override;

    // Where (y, design points) the last touch on this screen began; the top 50 points are the
    // top bar's, where no level is selected.
    static float touchY;

    // Builds one level button showing `textFrame` for the 0-based level `index` and adds it to
    // `menu`, below the buttons already there.
    void addLevelUI(const std::string& textFrame, engine::Menu* menu, int index);
    void selectLevelCallback(engine::Node* sender);
    void backCallback(engine::Node* sender);
    void addTop();
    // Nothing calls it: the counters keep the balances of the moment the screen was built.
    void updateTop();

    // Keeps the offset inside the list by jumping half the list's height.
    void onScrolled(engine::ScrollView* view) override;
    void onZoomed(engine::ScrollView* view) override;

protected:
    LevelSelect() = default;
    template <class T, class... Args>
    friend T* engine::createAutoReleased(Args&&... args);

private:
    MyScrollView* scrollView = nullptr;
    engine::Menu* levelMenu = nullptr;
    engine::Size buttonSize;
    std::vector<engine::MenuItem*> levelButtons;
    screen_parts::BalanceCounters counters;
};
