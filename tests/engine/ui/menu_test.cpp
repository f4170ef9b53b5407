/*
 * Exercises how a menu claims touches and hands them to its items, then how it lays items out and
 * how items show their state. Touches are sent in world coordinates and judged by two records:
 * `activated_`, filled by the item handlers, and the `seen` list of a swallowing layer behind,
 * which gets a touch only when no menu claims it. A menu decides at touch-down whether it takes
 * the finger; which item runs is decided at the lift. Nodes are held by the scene tree once added,
 * and the fixture's raw pointers only borrow them.
 */
#include "engine/ui/menu.h"

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/image_menu_item.h"
#include "engine/ui/sprite_menu_item.h"
#include "ui_fixture.h"

namespace engine {
namespace {

using ui_testing::TouchLog;

// A menu at the window centre with two 100 x 50 buttons: A on the centre (world x 190..290,
// y 375..425) and B 100 points below it, over a battle-like layer at 0 that swallows.
class MenuTest : public ui_testing::UiTest {
public:
    // A is listed before B, which gives it first claim where the two overlap; left at offset (0,
    // 0), it sits on the window centre (240, 400).
    MenuTest() {
        layer_ = TouchLog::make(0, true);
        scene_->addChild(layer_);
        parent_ = Node::create();
        scene_->addChild(parent_);
        a_ = makeItem("A");
        b_ = makeItem("B");
        b_->setPosition(Point{0, -100});
        menu_ = Menu::create({a_, b_});
        parent_->addChild(menu_);
    }

    MenuItem* makeItem(const std::string& name) {
        MenuItem* item = MenuItem::create([this, name](Node* sender) {
            // A tag of 0 or more is added to the logged name, so A with tag 7 would give "A7"; a
            // negative tag leaves the bare name. `name` is captured by value, as the handler
            // outlives this call.
            activated_.push_back(name + (sender->tag() >= 0 ? std::to_string(sender->tag()) : ""));
        });
        item->setContentSize(Size{100, 50});
        return item;
    }

    TouchLog* layer_ = nullptr;
    Node* parent_ = nullptr;
    Menu* menu_ = nullptr;
    MenuItem* a_ = nullptr;
    MenuItem* b_ = nullptr;
    std::vector<std::string> activated_;
};

TEST_F(MenuTest, StandsAtTheWindowCentreWithItemsAtOffsets) {
    EXPECT_EQ(menu_->position(), (Point{240, 400}));
    EXPECT_EQ(a_->anchor(), (Point{0.5f, 0.5f}));
    EXPECT_EQ(b_->boundingBox(), (Rect{-50, -125, 100, 50}));
    menu_->setContentSize(Size{100, 50});  // a menu of the item's size: items stay put
    EXPECT_EQ(a_->convertToWorldSpace(Point{0, 0}), (Point{190, 375}));
}

TEST_F(MenuTest, TapTable) {
    struct Case {
        const char* name;
        // Both steps reach the fixture through a MenuTest reference, which is why its members are
        // public: a test body, being a derived class, may not touch protected members that way.
        std::function<void(MenuTest&)> setUp;
        std::function<void(MenuTest&)> touch;
        std::vector<std::string> activated;
        // True when the menu let the touch-down go; a touch it claimed stays hidden from the layer
        // even if it is later cancelled or slides off.
        bool layerSeesIt;
    };
    const Point onA{240, 400}, onB{240, 300}, offBoth{400, 700};
    const Case cases[] = {
        {"tap inside", nullptr, [&](MenuTest& t) { t.tap(onA); }, {"A"}, false},
        {"tap on the edge",
         nullptr,
         [&](MenuTest& t) {
             // A's top right corner, 240 + 50 and 400 + 25: the border counts as inside.
             t.tap(Point{290, 425});
         },
         {"A"},
         false},
        {"tap outside", nullptr, [&](MenuTest& t) { t.tap(offBoth); }, {}, true},
        {"moved off before lifting",
         nullptr,
         [&](MenuTest& t) {
             t.down(onA);
             t.move(offBoth);
             t.up(offBoth);
         },
         {},
         false},
        {"lifted off the item with no move between",
         nullptr,
         [&](MenuTest& t) {
             t.down(onA);
             t.up(offBoth);
         },
         {},
         false},
        {"moved off and back",
         nullptr,
         [&](MenuTest& t) {
             t.down(onA);
             t.move(offBoth);
             t.move(onA);
             t.up(onA);
         },
         {"A"},
         false},
        {"slid onto the other item",
         nullptr,
         [&](MenuTest& t) {
             t.down(onA);
             t.move(onB);
             t.up(onB);
         },
         {"B"},
         false},
        {"cancelled",
         nullptr,
         [&](MenuTest& t) {
             t.down(onA);
             t.cancel(onA);
         },
         {},
         false},
        {"item disabled",
         [](MenuTest& t) { t.a_->setEnabled(false); },
         [&](MenuTest& t) { t.tap(onA); },
         {},
         true},
        {"item hidden",
         [](MenuTest& t) { t.a_->setVisible(false); },
         [&](MenuTest& t) { t.tap(onA); },
         {},
         true},
        {"menu disabled",
         [](MenuTest& t) { t.menu_->setEnabled(false); },
         [&](MenuTest& t) { t.tap(onA); },
         {},
         true},
        {"menu hidden",
         [](MenuTest& t) { t.menu_->setVisible(false); },
         [&](MenuTest& t) { t.tap(onA); },
         {},
         true},
        {"ancestor hidden",
         [](MenuTest& t) { t.parent_->setVisible(false); },
         [&](MenuTest& t) { t.tap(onA); },
         {},
         true},
        {"item scaled up: its hit area grows",
         [](MenuTest& t) { t.a_->setScale(2.0f); },
         [&](MenuTest& t) {
             // At twice the size A spans x 140..340 and y 350..450, so this point, outside the
             // unscaled 190..290, now hits.
             t.tap(Point{330, 440});
         },
         {"A"},
         false},
        {"menu inside a moved, scaled parent",
         [](MenuTest& t) {
             t.parent_->setPosition(Point{-120, -200});
             t.parent_->setScale(0.5f);
         },
         // the parent halves everything: A's centre lands at (0.5 * 240 - 120, 0.5 * 400 - 200)
         [&](MenuTest& t) {
             t.tap(Point{0, 0});
         },
         {"A"},
         false},
    };
    for (const Case& c : cases) {
        MenuTest& t = *this;
        // All cases share one fixture, so each property a setUp changes is put back here first; a
        // case that alters something new needs its reset added.
        t.a_->setEnabled(true);
        t.a_->setVisible(true);
        t.a_->setScale(1.0f);
        t.menu_->setEnabled(true);
        t.menu_->setVisible(true);
        t.parent_->setVisible(true);
        t.parent_->setPosition(Point{0, 0});
        t.parent_->setScale(1.0f);
        t.activated_.clear();
        t.layer_->seen.clear();
        if (c.setUp) {
            c.setUp(t);
        }
        c.touch(t);
        EXPECT_EQ(t.activated_, c.activated) << c.name;
        EXPECT_EQ(!t.layer_->seen.empty(), c.layerSeesIt) << c.name;
        // Holds for every case, so neither a cancel nor a slide off the item may leave A
        // highlighted.
        EXPECT_FALSE(t.a_->isSelected()) << c.name;
    }
}

TEST_F(MenuTest, TheItemUnderTheFingerIsSelectedWhileItIsDown) {
    down(Point{240, 400});
    EXPECT_TRUE(a_->isSelected());
    move(Point{240, 300});
    EXPECT_FALSE(a_->isSelected());
    EXPECT_TRUE(b_->isSelected());
    move(Point{400, 700});
    EXPECT_FALSE(b_->isSelected());
    up(Point{400, 700});
}

TEST_F(MenuTest, OverlappingItemsGoToTheFirstInChildOrder) {
    // B now covers world x 210..310 against A's 190..290, so x = 260 lies in both.
    b_->setPosition(Point{20, 0});  // overlaps A's right part
    tap(Point{260, 400});
    menu_->reorderChild(b_, -1);  // now B comes first
    tap(Point{260, 400});
    EXPECT_EQ(activated_, (std::vector<std::string>{"A", "B"}));
}

// Both menus stand at the window centre, so A and top lie under the same point and each tap must
// reach just one of them.
TEST_F(MenuTest, PrioritiesDecideWhichMenuTakesTheTap) {
    MenuItem* top = makeItem("top");
    Menu* pop = Menu::create({top});
    scene_->addChild(pop);  // registered later, same default priority: asked first
    tap(Point{240, 400});
    menu_->setTouchPriority(-4096);  // a lower value is asked before
    tap(Point{240, 400});
    EXPECT_EQ(activated_, (std::vector<std::string>{"top", "A"}));
}

TEST_F(MenuTest, OneTouchAtATime) {
    down(Point{240, 400}, 1);
    down(Point{240, 300}, 2);  // the menu is busy: the layer gets the second finger
    up(Point{240, 300}, 2);
    up(Point{240, 400}, 1);
    EXPECT_EQ(activated_, (std::vector<std::string>{"A"}));
    // The pair belongs to finger 2 alone: finger 1 was claimed by the menu, which then left finger
    // 2 alone although B lay under it.
    EXPECT_EQ(layer_->seen, (std::vector<std::string>{"began", "ended"}));
}

TEST_F(MenuTest, AHandlerMayRemoveItsOwnPopUp) {
    Node* popUp = Node::create();
    scene_->addChild(popUp);
    MenuItem* close = MenuItem::create([popUp](Node* sender) {
        // Takes the menu and this very item out of the tree in the middle of the call, so
        // something other than the tree has to keep the item alive until the handler returns.
        popUp->removeFromParent();
        sender->setTag(7);  // the sender is still alive here
    });
    close->setContentSize(Size{40, 40});
    close->setPosition(Point{0, 200});
    Menu* menu = Menu::create({close});
    menu->setTouchPriority(-8192);
    popUp->addChild(menu);
    step();  // the pool lets go: only the tree holds the pop-up now

    tap(Point{240, 600});
    tap(Point{240, 600});  // gone: the layer below gets it
    step();
    EXPECT_EQ(layer_->seen, (std::vector<std::string>{"began", "ended"}));
}

TEST_F(MenuTest, TapsWorkWhileTheDirectorIsPausedAndEndWhenTheMenuLeaves) {
    Director::shared().pause();
    // Queued, so it arrives during the step; pausing must not hold input back.
    Director::shared().injectTap(Point{240, 400});
    step();
    menu_->removeFromParent();
    tap(Point{240, 400});
    EXPECT_EQ(activated_, (std::vector<std::string>{"A"}));
    EXPECT_EQ(layer_->seen, (std::vector<std::string>{"began", "ended"}));
}

TEST_F(MenuTest, AlignmentStacksScaledItemsAroundTheOrigin) {
    MenuItem* small = makeItem("C");
    small->setContentSize(Size{60, 20});
    small->setScale(0.5f);  // takes 30 x 10
    menu_->addChild(small);

    // The stack runs from 70 down to -70: A at 70 - 25 = 45, B at 70 - 50 - 15 - 25 = -20, C at
    // -70 + 5 = -65.
    menu_->alignItemsVertically(15);  // heights 50, 50, 10 with 15 between: 140 in all
    EXPECT_EQ(a_->position(), (Point{0, 45}));
    EXPECT_EQ(b_->position(), (Point{0, -20}));
    EXPECT_EQ(small->position(), (Point{0, -65}));

    // The row runs from -120 to 120: A at -120 + 50 = -70, B at -120 + 105 + 50 = 35, C at 120 -
    // 15 = 105.
    menu_->alignItemsHorizontally();  // widths 100, 100, 30 with 5 between: 240 in all
    EXPECT_EQ(a_->position(), (Point{-70, 0}));
    EXPECT_EQ(b_->position(), (Point{35, 0}));
    EXPECT_EQ(small->position(), (Point{105, 0}));

    Menu* single = Menu::create({makeItem("D")});
    single->items()[0]->setPosition(Point{12, 34});
    single->alignItemsHorizontally(15);
    EXPECT_EQ(single->items()[0]->position(), (Point{0, 0}));
}

TEST_F(MenuTest, SpriteItemsShowThePictureOfTheirState) {
    Node* normal = box(80, 30);
    Node* pressed = box(80, 30);
    SpriteMenuItem* item = SpriteMenuItem::create(normal, pressed, nullptr, [](Node*) {});
    EXPECT_EQ(item->contentSize(), (Size{80, 30}));
    EXPECT_TRUE(normal->isVisible());
    EXPECT_FALSE(pressed->isVisible());
    item->selected();
    EXPECT_FALSE(normal->isVisible());
    EXPECT_TRUE(pressed->isVisible());
    item->unselected();
    item->setEnabled(false);  // no disabled picture: the normal one shows
    EXPECT_TRUE(normal->isVisible());

    Node* greyed = box(80, 30);
    // The item is already disabled, so the new picture has to replace the normal one at once.
    item->setDisabledImage(greyed);
    EXPECT_TRUE(greyed->isVisible());
    EXPECT_FALSE(normal->isVisible());

    Node* wider = box(120, 40);
    item->setNormalImage(wider);  // replacing a picture also resizes the item
    EXPECT_EQ(normal->parent(), nullptr);
    EXPECT_EQ(item->contentSize(), (Size{120, 40}));

    Node* mark = box(10, 10);
    item->addChild(mark);  // the game's children stay over the pictures
    item->setSelectedImage(box(120, 40));
    // The new picture goes in beneath `mark`; simply appending it would put it over the game's
    // child.
    EXPECT_EQ(item->children().back(), mark);

    item->setOpacity(100);
    EXPECT_EQ(wider->opacity(), 100);
}

TEST_F(MenuTest, AnEmptyImageItemIsATapAreaOfItsContentSize) {
    ImageMenuItem* blocker = ImageMenuItem::create();
    blocker->setHandler([this](Node*) { activated_.push_back("blocker"); });
    blocker->setContentSize(Size{480, 800});
    blocker->setPosition(Point{0, 0});
    Menu* menu = Menu::create({blocker});
    // Added later at the same priority, it is asked before the fixture's menu; 480 x 800 around
    // the centre covers the whole window, so a tap near the corner hits without a picture.
    scene_->addChild(menu);
    tap(Point{10, 10});
    EXPECT_EQ(activated_, (std::vector<std::string>{"blocker"}));
}

}  // namespace
}  // namespace engine
