/*
 * Builds the switches and sliders of an options page and carries their taps and drags to
 * CGlobalData and the Music functions. No state is held here: callers pass their controls in, and
 * the options live in the CGlobalData singleton. A mute switch flips its flag, then the apply step
 * reads the flag and the stored volume back and sets engine and slider from them. The paired
 * switches go through one helper that turns one option on and the other off. Slider changes are
 * sorted by tag.
 */
#include "frontend/option_controls.h"

#include "engine/sprites/sprite.h"
#include "engine/ui/sprite_menu_item.h"
#include "engine/ui/toggle_menu_item.h"
#include "sound/music.h"
#include "state/global_data.h"

namespace {

constexpr float kSwitchSide = 46.0f;

CGlobalData* options() {
    return CGlobalData::getSingleton();
}

// Shows the volume (or silence) and lets the slider move only while the sound is on.
void applyVolume(bool muted, float volume, void (*setVolume)(float), engine::Slider* slider) {
    // Muting sends 0 to the engine but leaves the stored volume alone. With 0.6 stored, muting
    // plays at 0 and unmuting brings 0.6 back.
    setVolume(muted ? 0.0f : volume);
    if (slider) {
        slider->setEnabled(!muted);
    }
}

// Index 0 is the picture with the mark and index 1 the empty one, in the order createSwitch lists
// them.
void mark(engine::ToggleMenuItem* toggle, bool marked) {
    if (toggle) {
        toggle->setSelectedIndex(marked ? 0 : 1);
    }
}

// One switch of a pair was tapped: it stays marked (even when the tap moved it off), its option
// goes on, and the other switch and option go off.
void choose(engine::ToggleMenuItem* chosen, void (CGlobalData::*setChosen)(bool),
            engine::ToggleMenuItem* other, void (CGlobalData::*setOther)(bool)) {
    // A tap on the switch that was already marked has moved it to the empty picture by now, so the
    // mark is set again rather than taken for granted. The other option is cleared before the
    // chosen one is set, so the two are not both on in between.
    mark(chosen, true);
    (options()->*setOther)(false);
    (options()->*setChosen)(true);
    mark(other, false);
}

}  // namespace

engine::ToggleMenuItem* OptionControls::createSwitch(bool marked, engine::MenuHandler handler) {
    engine::SpriteMenuItem* on =
        engine::SpriteMenuItem::create(engine::Sprite::createWithFrameName("Select.png"),
                                       engine::Sprite::createWithFrameName("Select.png"));
    // This sprite is made without a picture, so it is given a size by hand; that leaves the
    // unmarked switch an area to tap.
    engine::Sprite* blank = engine::Sprite::create();
    blank->setContentSize(engine::Size{kSwitchSide, kSwitchSide});
    engine::SpriteMenuItem* off = engine::SpriteMenuItem::create(blank, nullptr);
    engine::ToggleMenuItem* toggle = engine::ToggleMenuItem::create(std::move(handler), {on, off});
    toggle->setSelectedIndex(marked ? 0 : 1);
    return toggle;
}

engine::Slider* OptionControls::createSlider(int tag, float value, engine::SliderHandler handler,
                                             const char* barFrame) {
    engine::Slider* slider =
        engine::Slider::create(engine::Sprite::createWithFrameName("Volume_BG.png"),
                               engine::Sprite::createWithFrameName(barFrame),
                               engine::Sprite::createWithFrameName("Volume_Thumb.png"));
    // The range is set before the value, so the value is placed within 0 to 1. The handler comes
    // last: setting the starting value here cannot call it and write the option back.
    slider->setMinimumValue(0.0f);
    slider->setMaximumValue(1.0f);
    slider->setValue(value);
    slider->setTag(tag);
    slider->setHandler(std::move(handler));
    return slider;
}

void OptionControls::applyMusicOption(engine::Slider* musicSlider) {
    applyVolume(options()->isOpenMusic(), options()->getMusicVolume(),
                &Music::setBackgroundMusicVolume, musicSlider);
}

void OptionControls::applyEffectsOption(engine::Slider* fxSlider) {
    applyVolume(options()->isOpenFX(), options()->getFXVolume(), &Music::setEffectVolume, fxSlider);
}

void OptionControls::flipMusicMute(engine::Slider* musicSlider) {
    // The flag has to flip before the apply call, which reads it again to pick the volume and the
    // slider's state.
    options()->setMusicONOFF(!options()->isOpenMusic());
    applyMusicOption(musicSlider);
}

void OptionControls::flipEffectsMute(engine::Slider* fxSlider) {
    options()->setFXONOFF(!options()->isOpenFX());
    applyEffectsOption(fxSlider);
}

void OptionControls::chooseTouch(engine::ToggleMenuItem* touchToggle,
                                 engine::ToggleMenuItem* gravityToggle) {
    choose(touchToggle, &CGlobalData::setTouchControl, gravityToggle,
           &CGlobalData::setGravityControl);
}

void OptionControls::chooseGravity(engine::ToggleMenuItem* touchToggle,
                                   engine::ToggleMenuItem* gravityToggle) {
    choose(gravityToggle, &CGlobalData::setGravityControl, touchToggle,
           &CGlobalData::setTouchControl);
}

void OptionControls::chooseRun(engine::ToggleMenuItem* runToggle,
                               engine::ToggleMenuItem* doubleToggle) {
    choose(runToggle, &CGlobalData::setRunControl, doubleToggle, &CGlobalData::setDoubleControl);
}

void OptionControls::chooseDouble(engine::ToggleMenuItem* runToggle,
                                  engine::ToggleMenuItem* doubleToggle) {
    choose(doubleToggle, &CGlobalData::setDoubleControl, runToggle, &CGlobalData::setRunControl);
}

void OptionControls::sliderChanged(engine::Slider* slider) {
    CGlobalData* data = options();
    const float value = slider->value();
    switch (slider->tag()) {
        case kMusicSliderTag:
            // While muted, neither the option nor the engine takes the new value. With 0.6 stored,
            // a drag to 0.9 puts the slider back at 0.6, and 0.6 is what unmuting restores.
            if (data->isOpenMusic()) {
                slider->setValue(data->getMusicVolume());
                return;
            }
            data->setMusicVolume(value);
            Music::setBackgroundMusicVolume(value);
            return;
        case kEffectsSliderTag:
            if (data->isOpenFX()) {
                slider->setValue(data->getFXVolume());
                return;
            }
            data->setFXVolume(value);
            Music::setEffectVolume(value);
            return;
        // Difficulty has no mute flag and nothing to play, so its value is only stored.
        case kDifficultySliderTag:
            data->setDifficultyVolume(value);
            return;
        default:
            return;
    }
}
