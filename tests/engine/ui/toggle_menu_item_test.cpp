/*
 * Taps a two-state switch inside a menu and checks which sub-item it shows. A completed tap
 * advances the index and then calls the handler, while setting the index from code skips the
 * handler. Only the shown sub-item is the switch's child, and it gives the switch its size and so
 * its touch area.
 */
#include "engine/ui/toggle_menu_item.h"

#include <vector>

#include "engine/ui/menu.h"
#include "engine/ui/sprite_menu_item.h"
#include "ui_fixture.h"

namespace engine {
namespace {

class ToggleTest : public ui_testing::UiTest {
protected:
    ToggleTest() {
        mark_ = SpriteMenuItem::create(box(46, 46), box(46, 46));
        empty_ = SpriteMenuItem::create(box(30, 20), nullptr);
        toggle_ = ToggleMenuItem::create(
            [this](Node* sender) {
                // Reads the index inside the handler, so the list proves that the switch had
                // already moved on.
                seen_.push_back(static_cast<ToggleMenuItem*>(sender)->selectedIndex());
            },
            {mark_, empty_});
        Menu* menu = Menu::create({toggle_});
        scene_->addChild(menu);
    }

    SpriteMenuItem* mark_ = nullptr;
    SpriteMenuItem* empty_ = nullptr;
    ToggleMenuItem* toggle_ = nullptr;
    std::vector<size_t> seen_;
};

TEST_F(ToggleTest, ATapMovesToTheNextSubItemBeforeTheHandlerRuns) {
    EXPECT_EQ(toggle_->selectedIndex(), 0u);
    tap(Point{240, 400});
    tap(Point{240, 400});
    EXPECT_EQ(seen_, (std::vector<size_t>{1, 0}));  // wraps round
}

TEST_F(ToggleTest, ItsSizeAndPictureFollowTheShownSubItem) {
    EXPECT_EQ(toggle_->contentSize(), (Size{46, 46}));
    EXPECT_EQ(mark_->parent(), toggle_);
    toggle_->setSelectedIndex(1);  // from code: no handler
    EXPECT_TRUE(seen_.empty());
    EXPECT_EQ(toggle_->contentSize(), (Size{30, 20}));
    EXPECT_EQ(empty_->parent(), toggle_);
    EXPECT_EQ(mark_->parent(), nullptr);
    // Half of 30 x 20: the sub-item sits centred in the switch.
    EXPECT_EQ(empty_->position(), (Point{15, 10}));
    toggle_->setSelectedIndex(5);  // past the end: ignored
    EXPECT_EQ(toggle_->selectedIndex(), 1u);
    // the smaller switch is hit only on its own area now
    tap(Point{240 + 20, 400});
    // At 30 wide the switch spans x 225 to 255, so 260 misses; at the former 46 it would reach 263
    // and be hit.
    EXPECT_TRUE(seen_.empty());
}

TEST_F(ToggleTest, ADisabledSwitchStaysPut) {
    toggle_->setEnabled(false);
    EXPECT_FALSE(mark_->isEnabled());
    tap(Point{240, 400});
    EXPECT_EQ(toggle_->selectedIndex(), 0u);
    EXPECT_TRUE(seen_.empty());
}

TEST_F(ToggleTest, PressingShowsTheShownSubItemSelected) {
    down(Point{240, 400});
    EXPECT_TRUE(mark_->isSelected());
    up(Point{240, 400});
    EXPECT_FALSE(mark_->isSelected());
    // The lift has moved the switch on to this sub-item, which must not inherit the pressed look.
    EXPECT_FALSE(empty_->isSelected());
}

}  // namespace
}  // namespace engine
