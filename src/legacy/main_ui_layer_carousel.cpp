/*
 * Runs the title menu as a carousel: menuIndex names the entry in the centre, and setMainMenuItem
 * lays out the buttons from it after each move. Tapping the centre button starts the game, opens a
 * page or raises the exit dialogue. The last two hide the carousel, and toTouchBackCall or
 * toCancelCallback brings it back through setMainMenuItem. menuIndex keeps its value while a page
 * is open, so the handlers can still tell which entry they are leaving. Requests to the Java side
 * go by method name through callJava.
 */
#include "engine/jni/jni_helper.h"
#include "engine/scene/director.h"
#include "engine/sprites/sprite.h"
#include "engine/ui/menu.h"
#include "engine/ui/slider.h"
#include "legacy/legacy_parts.h"
#include "legacy/main_ui_layer.h"
#include "legacy/select_scene.h"
#include "sound/music.h"
#include "state/global_data.h"

namespace {

// Slash-separated, as JNI class lookup takes it. It has to match the Java class's package and
// name, and the compiler cannot check that.
constexpr const char* kActivityClass = "com/brundo/kelbrinu/QuellinBrightOrchard";
constexpr float kPreviewScale = 0.6f;
constexpr float kPreviewDrop = 0.15f;  // of the centre button's height
constexpr unsigned char kPreviewOpacity = 150;

}  // namespace

void CMainUILayer::callJava(const char* method) {
    engine::JniHelper::callStaticVoidMethod(kActivityClass, method);  // skipped when missing
}

// Only the centre button can be tapped; its neighbours are smaller, dimmed and lower.
void CMainUILayer::setMainMenuItem() {
    const float row = kCarouselHeight * winSize.height;
    // Every button goes back to hidden, full size and disabled first; otherwise a former preview
    // would keep its 0.6 scale on becoming the centre, whose scale is not set below.
    for (engine::MenuItem* item : mainItems) {
        item->setVisible(false);
        item->setScale(1.0f);
        item->setEnabled(false);
    }
    engine::MenuItem* centre = mainItems[menuIndex];
    const engine::Size size = centre->contentSize();
    centre->setPosition(0, row);
    centre->setVisible(true);
    centre->setEnabled(true);
    centre->setOpacity(255);

    // Half the centre's width plus half a preview's scaled width, so equally wide buttons meet
    // edge to edge: a width of 200 gives 100 + 60 = 160.
    const float offset = size.width / 2 + kPreviewScale * size.width / 2;
    // Adding kEntryCount first keeps the left side of % from going negative: with a count of five,
    // index 0 gives (0 + 5 - 1) % 5 = 4, the last entry.
    const int previous = (menuIndex + kEntryCount - 1) % kEntryCount;
    const int next = (menuIndex + 1) % kEntryCount;
    for (const auto& [index, x] : {std::pair{previous, -offset}, std::pair{next, offset}}) {
        engine::MenuItem* preview = mainItems[index];
        preview->setVisible(true);
        preview->setScale(kPreviewScale);
        preview->setPosition(x, row - kPreviewDrop * size.height);
        preview->setOpacity(kPreviewOpacity);
    }
}

void CMainUILayer::toLeftCallback(engine::Node* sender) {
    (void)sender;
    Music::playClickEffect();
    menuIndex = (menuIndex + kEntryCount - 1) % kEntryCount;
    setMainMenuItem();
}

void CMainUILayer::toRightCallback(engine::Node* sender) {
    (void)sender;
    Music::playClickEffect();
    menuIndex = (menuIndex + 1) % kEntryCount;
    setMainMenuItem();
}

// The arrows go away with the carousel because they change menuIndex, which toTouchBackCall and
// onBackKey read to decide what they are closing.
void CMainUILayer::showTitleControls(bool shown) {
    leftArrow->setVisible(shown);
    rightArrow->setVisible(shown);
    rateItem->setVisible(shown);
    moreItem->setVisible(shown);
}

void CMainUILayer::toMainCallback(engine::Node* sender) {
    (void)sender;
    Music::playClickEffect();
    // Only the centre button is enabled, so menuIndex identifies the tapped entry and the sender
    // is not needed. The three page entries break out to the shared page set-up below; the others
    // return.
    switch (menuIndex) {
        case kNewGame:
            callJava("startGame");
            engine::Director::shared().replaceScene(CSelectScene::scene());
            return;
        case kHighScores:
        case kOptions:
        case kHelp:
            break;
        default:
            toPopExitDialog();
            return;
    }
    background->setColour(legacy_parts::kDarkened);
    for (engine::MenuItem* item : mainItems) {
        item->setVisible(false);
    }
    showTitleControls(false);
    backItem->setVisible(true);
    title->setVisible(false);
    // Whatever is shown here must also be hidden in toTouchBackCall, which hides the parts of all
    // three pages without asking which one was open.
    if (menuIndex == kHighScores) {
        highScorePage->setVisible(true);
    } else if (menuIndex == kOptions) {
        optionMenu->setVisible(true);
        optionPage->setVisible(true);
        musicSlider->setVisible(true);
        fxSlider->setVisible(true);
        difficultySlider->setVisible(true);
    } else {
        helpPage->setVisible(true);
    }
}

// Also the back key's way out of a page, and of the title screen at any entry but new game:
// with the carousel on options that saves the options even when the page was not opened.
void CMainUILayer::toTouchBackCall(engine::Node* sender) {
    (void)sender;
    background->setColour(savedColor);
    backItem->setVisible(false);
    showTitleControls(true);
    highScorePage->setVisible(false);
    helpPage->setVisible(false);
    title->setVisible(true);
    optionMenu->setVisible(false);
    optionPage->setVisible(false);
    musicSlider->setVisible(false);
    fxSlider->setVisible(false);
    difficultySlider->setVisible(false);
    if (menuIndex == kOptions) {
        CGlobalData::getSingleton()->setOption();
    }
    // Brings back just the centre button and its two neighbours; showing all of mainItems would
    // uncover the rest as well.
    setMainMenuItem();
    Music::playClickEffect();
}

// The background keeps its colour here, so toCancelCallback has none to restore.
void CMainUILayer::toPopExitDialog() {
    for (engine::MenuItem* item : mainItems) {
        item->setVisible(false);
    }
    showTitleControls(false);
    exitDialog->setVisible(true);
    yesItem->setVisible(true);
    noItem->setVisible(true);
    Music::playClickEffect();
}

void CMainUILayer::toCancelCallback(engine::Node* sender) {
    (void)sender;
    exitDialog->setVisible(false);
    yesItem->setVisible(false);
    noItem->setVisible(false);
    showTitleControls(true);
    setMainMenuItem();
    Music::playClickEffect();
}

void CMainUILayer::toEnterCallback(engine::Node* sender) {
    (void)sender;
    Music::playClickEffect();
    callJava("exitGame");
    engine::Director::shared().end();
}

void CMainUILayer::toRateGame(engine::Node* sender) {
    (void)sender;
    callJava("rateGame");
}

void CMainUILayer::toMoreGame(engine::Node* sender) {
    (void)sender;
    callJava("moreGame");
}

void CMainUILayer::onBackKey() {
    // The dialogue is tested first because it can be open while menuIndex is kNewGame; testing the
    // index first would raise it again instead of closing it. The handlers ignore their sender, so
    // null will do.
    if (exitDialog->isVisible()) {
        toCancelCallback(nullptr);
    } else if (menuIndex == kNewGame) {
        toPopExitDialog();
    } else {
        toTouchBackCall(nullptr);
    }
}
