/*
 * Builds the sample's touch controls on a layer and ties them to the audio engine. The scrolling
 * strip notes whether the finger has travelled, and the handlers of the pictures in it ask for
 * that before they react. The music switch starts and stops the loop, while the slider sets the
 * music and effects volumes together. The volumes are set and the music started before any control
 * is built, so that the controls begin in agreement with what is heard.
 */
#include "engine/sample/sample_controls.h"

#include <cstdio>

#include "engine/actions/composite_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/audio/audio_engine.h"
#include "engine/sample/sample_assets.h"
#include "engine/sample/sample_sounds.h"
#include "engine/scene/layer.h"
#include "engine/sprites/labels.h"
#include "engine/sprites/sprite.h"
#include "engine/ui/image_menu_item.h"
#include "engine/ui/menu.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite_menu_item.h"
#include "engine/ui/toggle_menu_item.h"

namespace engine::sample {
namespace {

// Twelve pictures 100 apart make a content 1200 wide behind a view of 480, which leaves 720 to
// scroll.
constexpr int kStripItems = 12;
constexpr float kStripHeight = 84.0f;
constexpr float kStripSpacing = 100.0f;
constexpr float kStartVolume = 0.5f;
// Before the menus, as a list of buttons must be.
constexpr int kStripPriority = -2000;

// Sees every touch on the strip before the pictures' menu does, and remembers whether the
// finger has travelled, so that a drag that ends on a picture is not taken for a tap on it.
class Strip : public ScrollView {
public:
    static Strip* create(Size viewSize, Node* container) {
        return autoReleasedOrNull(
            new Strip, [&](Strip* strip) { return strip->initWithViewSize(viewSize, container); });
    }
    bool onTouchBegan(const Touch& touch) override {
        // Cleared when a touch begins and not when it ends, so the answer is still there when a
        // picture's handler asks for it.
        dragged_ = false;
        return ScrollView::onTouchBegan(touch);
    }
    void onTouchMoved(const Touch& touch) override {
        // Measured in a straight line from where the touch began: a move of (6, 8) is 10 long and
        // still a tap, (9, 8) is just over 12 and a drag. Once set, the flag stays for the whole
        // touch, even if the finger comes back.
        if ((touch.location - touch.startLocation).length() > kTapSlop) {
            dragged_ = true;
        }
        ScrollView::onTouchMoved(touch);
    }
    bool dragged() const { return dragged_; }

private:
    static constexpr float kTapSlop = 12.0f;
    bool dragged_ = false;
};

SampleSounds& sounds() {
    // The sounds are installed at the first call; later calls return the same value.
    static SampleSounds installed = installSampleSounds();
    return installed;
}

void click() {
    AudioEngine::shared().playEffect(sounds().click);
}

// The two faces of the music switch are made without a handler, as the switch has its own.
LabelMenuItem* textItem(const char* text, MenuHandler handler = {}) {
    return LabelMenuItem::create(BitmapLabel::create(text, kSampleFont), std::move(handler));
}

// A horizontal strip of enemies and stars; a tap on one clicks and spins it.
void addStrip(Node* layer) {
    Menu* strip = Menu::create();
    Strip* view = Strip::create(Size{480, kStripHeight}, strip);
    strip->setPosition(Point{0, 0});
    // Must be set before the view reads it back below as the size of its scrolling content.
    strip->setContentSize(Size{kStripSpacing * kStripItems, kStripHeight});
    for (int i = 0; i < kStripItems; ++i) {
        const char* frame = i % 2 ? "sample_star_01.png" : "sample_enemy.png";
        Sprite* picture = Sprite::createWithFrameName(frame);
        Sprite* pressed = Sprite::createWithFrameName(frame);
        pressed->setColour(Rgb{255, 200, 90});
        SpriteMenuItem* item =
            SpriteMenuItem::create(picture, pressed, nullptr, [view](Node* sender) {
                if (view->dragged()) {
                    return;
                }
                click();
                // A tap during a spin would otherwise start a new turn from a slanted angle and
                // end there. Stopping and going back to 0 makes each full turn end upright.
                sender->stopAllActions();
                sender->setRotation(0);
                sender->runAction(RotateBy::create(0.4f, 360));
            });
        item->setScale(i % 2 ? 2.0f : 1.3f);
        // The half step centres each picture in its own 100-wide stretch: 50, 150 and so on up to
        // 1150.
        item->setPosition(Point{kStripSpacing * (i + 0.5f), kStripHeight * 0.5f});
        strip->addChild(item);
    }

    // Added to the layer and not to the menu, so it stays still while the pictures scroll over it.
    // Its size and place repeat the view's and must change with them.
    ColourLayer* backdrop = ColourLayer::create(Rgba{0, 0, 0, 90}, 480, kStripHeight);
    backdrop->setPosition(0, 330);
    layer->addChild(backdrop, 30);
    view->setDirection(ScrollDirection::Horizontal);
    view->setScrollContentSize(strip->contentSize());
    view->setPosition(Point{0, 330});
    view->setTouchPriority(kStripPriority);
    layer->addChild(view, 31);
}

// The music switch and the click button, stacked at the right.
void addMenu(Node* layer) {
    ToggleMenuItem* music = ToggleMenuItem::create(
        [](Node* sender) {
            click();
            // Index 0 is the first face in the list below, MUSIC ON, so the order of that list
            // decides which face plays.
            if (static_cast<ToggleMenuItem*>(sender)->selectedIndex() == 0) {
                AudioEngine::shared().playBackgroundMusic(sounds().loop);
            } else {
                AudioEngine::shared().stopBackgroundMusic();
            }
        },
        {textItem("MUSIC ON"), textItem("MUSIC OFF")});
    LabelMenuItem* button = textItem("CLICK", [](Node*) { click(); });
    Menu* menu = Menu::create({music, button});
    menu->alignItemsVertically(14);
    menu->setPosition(Point{390, 270});
    layer->addChild(menu, 32);
}

// Music and effects volume.
void addVolumeSlider(Node* layer) {
    Sprite* track = Sprite::createWithFrameName("sample_bar.png");
    // Track and filled part use the same picture; darkening the track makes the filled part stand
    // out.
    track->setColour(Rgb{70, 70, 90});
    Sprite* thumb = Sprite::createWithFrameName("sample_ring.png");
    thumb->setScale(0.4f);
    Slider* slider = Slider::create(track, Sprite::createWithFrameName("sample_bar.png"), thumb);
    // Set before the handler is attached, so this first value does not go through it;
    // addSampleControls has already given the audio engine the same volume.
    slider->setValue(kStartVolume);
    slider->setHandler([](Node* sender, SliderEvent) {
        float volume = static_cast<Slider*>(sender)->value();
        AudioEngine::shared().setBackgroundMusicVolume(volume);
        AudioEngine::shared().setEffectsVolume(volume);
    });
    slider->setPosition(Point{300, 96});
    layer->addChild(slider, 32);
    BitmapLabel* label = BitmapLabel::create("VOLUME", kSampleFont);
    // Anchored at its right end, so the word ends at x 205 however wide the font makes it.
    label->setAnchor(Point{1, 0.5f});
    label->setPosition(205, 96);
    layer->addChild(label, 32);
}

}  // namespace

void addSampleControls(Node* layer) {
    AudioEngine& audio = AudioEngine::shared();
    audio.setBackgroundMusicVolume(kStartVolume);
    audio.setEffectsVolume(kStartVolume);
    audio.preloadEffect(sounds().click);
    audio.playBackgroundMusic(sounds().loop);
    addStrip(layer);
    addMenu(layer);
    addVolumeSlider(layer);
}

}  // namespace engine::sample
