// The main menu's plane showcase: the paged scroll view, the arrows, the snap to the shown page,
// and the displays of the shown plane (name, unlock price, attribute bars, the upgrade-or-unlock
// button's look).
#include <string>

#include "battle/frame_series.h"
#include "engine/actions/composite_actions.h"
#include "engine/actions/frame_animation.h"
#include "engine/sprites/labels.h"
#include "engine/sprites/sprite.h"
#include "engine/ui/menu.h"
#include "engine/ui/sprite_menu_item.h"
#include "frontend/main_view.h"
#include "frontend/plane_showcase_tables.h"
#include "frontend/screen_parts.h"
#include "sound/global.h"
#include "sound/music.h"
#include "state/global_data.h"
#include "store/airplane_info_bean.h"
#include "store/plane_list.h"

namespace {

// Shows one plane per screen width in a horizontal scroll view and keeps the arrows, name, price,
// bars and upgrade button in step with it. The shared state is curSelectAircraftIndex, a number
// that starts at 1, while tables, beans and picture positions count from 0. A drag or an arrow tap
// changes that number and then calls showSelectedPlane, which refreshes the displays and moves the
// view to the matching page. The add methods must have run first, addBottom included, because the
// refresh uses their sprites, menus and labels unchecked.
constexpr int kShowcaseTag = 48;
constexpr int kLeftArrowTag = 96;
constexpr int kRightArrowTag = 97;
constexpr int kDisplayZ = 112;
constexpr int kMaxPlaneFrames = 32;
constexpr float kPlaneFrameDelay = 0.15f;
constexpr float kSnapCheckDelay = 0.5f;
// The attribute value at which a bar has its full length. Being a float, it also keeps the
// division from being cut to a whole number: 13 gives 0.65, not 0.
constexpr float kFullBar = 20.0f;

// The animated picture of plane `index` (0-based): its frames forward and back, forever. A
// plane whose frames are missing keeps those found before the first gap.
engine::Sprite* showcasePlane(int index) {
    // The name is formatted twice. For index 0 the first pass gives PC_Plane01_%04d.png, since the
    // doubled percent sign survives as a single one; the second fills in the frame, as in
    // PC_Plane01_0001.png.
    const std::string frames = screen_parts::frameName("PC_Plane%02d_%%04d.png", index + 1);
    engine::Sprite* plane =
        engine::Sprite::createWithFrameName(screen_parts::frameName(frames.c_str(), 1));
    engine::Animate* forward = engine::Animate::create(
        frame_series::animation(frames.c_str(), 1, kMaxPlaneFrames, kPlaneFrameDelay, true));
    plane->runAction(
        engine::RepeatForever::create(engine::Sequence::create({forward, forward->reversed()})));
    return plane;
}

}  // namespace

// Returns null when the number lies outside 1 to planeCount(), which includes an empty plane list,
// so callers must test the result. The pointer refers to the entry in the shared list, not to a
// copy: unlocking updates that same entry.
AirplaneInfoBean* MainView::shownPlane() {
    if (curSelectAircraftIndex < 1 || curSelectAircraftIndex > planeCount()) {
        return nullptr;
    }
    return CGlobalData::shareAllPlaneInfo()->beanAt(curSelectAircraftIndex - 1);
}

// No plane counts as locked. Callers that must tell a locked plane from a missing one have to ask
// shownPlane as well.
bool MainView::isShownPlaneUnlocked() {
    const AirplaneInfoBean* plane = shownPlane();
    return plane != nullptr && plane->getIsUserable() == 1;
}

void MainView::addCenter() {
    const float w = mScreenSize.width;
    const float h = mScreenSize.height;
    const int n = planeCount();
    planeContainer = engine::Layer::create();
    for (int i = 0; i < n; ++i) {
        engine::Sprite* plane = showcasePlane(i);
        plane->setContentSize(engine::Size{311, 221});
        plane->setAnchor(engine::Point{0.5f, 0.5f});
        // Each plane is centred in its own screen width: on a screen 480 wide, the first is at x =
        // 240 and the third at 1200.
        plane->setPosition(w / 2 + w * i, h / 6);
        planeContainer->addChild(plane, kShowcaseTag, kShowcaseTag + i);
    }
    planeContainer->setAnchor(engine::Point{0, 0});
    planeContainer->setPosition(0, 0);
    planeContainer->setContentSize(engine::Size{w * n, 100});

    scrollView = engine::ScrollView::create(engine::Size{w, h / 3});
    scrollView->setIgnoresAnchorForPosition(false);
    scrollView->setAnchor(engine::Point{0.5f, 0.5f});
    scrollView->setPosition(w / 2, h / 2);
    scrollView->setContentOffset(engine::Point{0, 0});
    scrollView->setScrollContentSize(engine::Size{w * n, h / 2});
    scrollView->setContainer(planeContainer);
    scrollView->setTouchEnabled(true);
    scrollView->setDirection(engine::ScrollDirection::Horizontal);
    scrollView->setDelegate(this);
    addChild(scrollView, kShowcaseTag, kShowcaseTag);
    // Moving to a later plane means shifting the content left, hence the negative offset: plane 3
    // on a screen 480 wide needs (1 - 3) * 480 = -960. This opens the view on the current plane
    // rather than the first.
    scrollView->setContentOffset(engine::Point{(1 - curSelectAircraftIndex) * w, 0});
}

void MainView::addSelectAircraftBtn() {
    struct Arrow {
        const char* normal;
        const char* pressed;
        int tag;
        engine::Point at;
        // Address of the member that receives the finished menu, so that updateLeftRightArrow can
        // reach it later.
        engine::Menu** menu;
    };
    const Arrow arrows[] = {
        {"leftArrow_Normal.png", "leftArrow_Pressed.png", kLeftArrowTag, {36, 391}, &leftArrowMenu},
        {"rightArrow_Normal.png",
         "rightArrow_Pressed.png",
         kRightArrowTag,
         {442, 391},
         &rightArrowMenu},
    };
    for (const Arrow& arrow : arrows) {
        engine::SpriteMenuItem* item = screen_parts::frameButton(
            arrow.normal, arrow.pressed, engine::menuHandler(this, &MainView::selectAircraft));
        engine::Menu* menu = engine::Menu::create();
        // The item itself needs the tag, because selectAircraft reads it from the sender to tell
        // left from right.
        menu->addChild(item, arrow.tag, arrow.tag);
        menu->setPosition(arrow.at);
        addChild(menu, arrow.tag, arrow.tag);
        *arrow.menu = menu;
    }
    // Has to wait until the loop has filled both menu members, which it uses without a check.
    updateLeftRightArrow();
}

// Hides an arrow that would lead past either end. With 5 planes, plane 1 has just the right arrow,
// plane 3 both and plane 5 just the left; with one plane or none, both are hidden.
void MainView::updateLeftRightArrow() {
    const int p = curSelectAircraftIndex;
    const int n = planeCount();
    if (p <= 1) {
        leftArrowMenu->setVisible(false);
    }
    if (p < n) {
        rightArrowMenu->setVisible(true);
    }
    if (p >= n) {
        rightArrowMenu->setVisible(false);
    }
    if (p >= 2) {
        leftArrowMenu->setVisible(true);
    }
}

void MainView::adjustScrollView(const engine::Touch& touch) {
    const float dx = touch.location.x - touch.startLocation.x;
    // A drag must cover more than a fifth of the screen to turn the page. At a width of 480 the
    // threshold is 96: a drag of -100 goes to the next plane, one of exactly -96 stays.
    const int threshold = static_cast<int>(mScreenSize.width / 5);
    int p = curSelectAircraftIndex;
    if (dx < -threshold) {
        ++p;  // the finger moved left: the next plane
    } else if (dx > threshold) {
        --p;
    }
    // The upper limit comes before the lower one, so an empty list ends at 1 and not at 0.
    if (p > planeCount()) {
        p = planeCount();
    }
    if (p <= 0) {
        p = 1;
    }
    curSelectAircraftIndex = p;
    // Needed even when the number has not changed: after a short drag the view still has to return
    // to its page.
    showSelectedPlane();
}

// At either end the number stays as it is, but the refresh and the click sound still happen.
void MainView::selectAircraft(engine::Node* sender) {
    const int n = planeCount();
    if (sender->tag() == kLeftArrowTag && curSelectAircraftIndex > 1) {
        --curSelectAircraftIndex;
    } else if (sender->tag() == kRightArrowTag && curSelectAircraftIndex < n) {
        ++curSelectAircraftIndex;
    }
    showSelectedPlane();
    Music::playClickEffect();
}

// The common end of a drag and an arrow tap. The number must already be within range, since the
// displays use it to index their tables.
void MainView::showSelectedPlane() {
    updateUpAndBuyBtn(curSelectAircraftIndex);
    updatePlaneAtt();
    updatePlaneNameAndChargNum();
    updateLeftRightArrow();
    demoLevel = 0;
    adjustPosition();
}

void MainView::adjustPosition() {
    scrollView->unscheduleAll();  // its own fling or bounce
    // Drops the check left by an earlier step, so that after quick taps one check remains, timed
    // from the last of them.
    unschedule(&MainView::upDatePosition);
    scrollView->setContentOffset(engine::Point{(1 - curSelectAircraftIndex) * mScreenSize.width, 0},
                                 true);
    scheduleOnce(&MainView::upDatePosition, kSnapCheckDelay);
}

// A second look half a second after the move started. The target is worked out afresh from the
// current number, and a view that stopped elsewhere is sent there again.
void MainView::upDatePosition(float dt) {
    (void)dt;
    const float target = (1 - curSelectAircraftIndex) * mScreenSize.width;
    if (scrollView->contentOffset().x != target) {
        scrollView->setContentOffset(engine::Point{target, 0}, true);
    }
}

void MainView::addPlaneAtt() {
    struct Row {
        const char* icon;
        engine::Point iconAt;
        engine::Point barAt;
        engine::Sprite** bar;
    };
    const Row rows[] = {
        {"mainView_speed.png", {27, 629}, {52, 620}, &speedBar},
        {"mainView_armor.png", {27, 601}, {52, 592}, &armorBar},
        {"mainView_attack.png", {27, 573}, {52, 564}, &attackBar},
        {"mainView_bonus.png", {27, 545}, {52, 536}, &bonusBar},
    };
    for (const Row& row : rows) {
        engine::Sprite* icon = engine::Sprite::createWithFrameName(row.icon);
        icon->setPosition(row.iconAt);
        icon->setVisible(planeCount() > 0);
        addChild(icon, kDisplayZ);
        engine::Sprite* bar = engine::Sprite::createWithFrameName("mainView_attProgress.png");
        // With the anchor at the left edge, scaling lengthens the bar to the right while its start
        // stays beside the icon.
        bar->setAnchor(engine::Point{0, 0});
        bar->setPosition(row.barAt);
        addChild(bar, kDisplayZ);
        *row.bar = bar;
    }
    // The bars have no length of their own until this call, which needs all four members set.
    updatePlaneAtt();
}

void MainView::updatePlaneAtt() {
    const int index = curSelectAircraftIndex - 1;
    speedValue = sp[index];
    armorValue = hp[index];
    attackValue = fe[index];
    bonusValue = sf[index];
    const bool shown = planeCount() > 0;
    const std::pair<engine::Sprite*, int> bars[] = {{speedBar, speedValue},
                                                    {armorBar, armorValue},
                                                    {attackBar, attackValue},
                                                    {bonusBar, bonusValue}};
    for (const auto& [bar, value] : bars) {
        // Scales the full-length picture: a value of 20 shows all of it, 5 a quarter.
        bar->setScaleX(value / kFullBar);
        bar->setVisible(shown);
    }
}

void MainView::addPlaneNameAndChargNum() {
    const float w = mScreenSize.width;
    planeName = engine::Sprite::create();
    planeName->setPosition(60, 670);
    addChild(planeName, kDisplayZ);
    chargeTypeIcon = engine::Sprite::create();
    chargeTypeIcon->setPosition(w / 3 + 40, 215);
    addChild(chargeTypeIcon, 0);
    chargeNumLabel = engine::BitmapLabel::create("", "font/stencil.fnt");
    chargeNumLabel->setAnchor(engine::Point{0.5f, 0.5f});
    chargeNumLabel->setScale(1.5f);
    chargeNumLabel->setPosition(2 * w / 3 - 45, 215);
    addChild(chargeNumLabel, 0);
    // The sprites and the label above are created empty; this gives them their first content.
    updatePlaneNameAndChargNum();
}

void MainView::updatePlaneNameAndChargNum() {
    const UNLOCK_CHARGE& charge = unlockChargs[curSelectAircraftIndex - 1];
    planeName->setDisplayedFrameByName(
        screen_parts::frameName("plane_%d.png", curSelectAircraftIndex));
    planeName->setVisible(planeCount() > 0);
    // The price is shown just for a plane that exists and is still locked. The first test is
    // needed because a missing plane also counts as not unlocked.
    const bool priced = shownPlane() != nullptr && !isShownPlaneUnlocked();
    chargeTypeIcon->setDisplayedFrameByName(charge.currency == 1 ? "buyType_gold.png"
                                                                 : "buyType_usd.png");
    chargeNumLabel->setString(std::to_string(charge.price));
    chargeTypeIcon->setVisible(priced);
    chargeNumLabel->setVisible(priced);
}

// Gives the button the look and the tag of the plane's state. The tag is what upAndBuyClick acts
// on, so pictures and tag must change together. A plane with no bean gets the purchase look.
void MainView::updateUpAndBuyBtn(int planeNumber) {
    const AirplaneInfoBean* plane = CGlobalData::shareAllPlaneInfo()->beanAt(planeNumber - 1);
    const bool unlocked = plane != nullptr && plane->getIsUserable() == 1;
    const char* normal = unlocked ? "upgrade_Normal.png" : "purchase_Normal.png";
    const char* pressed = unlocked ? "upgrade_Pressed.png" : "purchase_Pressed.png";
    upgradeItem->setNormalImage(engine::Sprite::createWithFrameName(normal));
    upgradeItem->setSelectedImage(engine::Sprite::createWithFrameName(pressed));
    upgradeItem->setDisabledImage(engine::Sprite::createWithFrameName(normal));
    upgradeItem->setTag(unlocked ? 1 : 0);
}
