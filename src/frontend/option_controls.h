#pragma once

#include "engine/ui/menu_item.h"
#include "engine/ui/slider.h"

namespace engine {
class ToggleMenuItem;
}

// The switches and sliders of an options page and what they do to the game state's options and
// the audio engine. The main menu's settings page and the older main menu's options page share
// them: their handlers pass their own controls in.
//
// The options "Music" and "FX" are mute flags: true is silent (volume 0, slider disabled). A
// switch shows its mark (index 0) exactly when its flag is true. Everything here changes the
// options in memory only; CGlobalData::setOption stores them.
class OptionControls {
public:
    OptionControls() = delete;

    // Slider tags: which option a slider's value change goes to.
    static constexpr int kMusicSliderTag = 100;
    static constexpr int kEffectsSliderTag = 200;
    static constexpr int kDifficultySliderTag = 300;

    // A switch of two sub-items: the mark "Select.png" (index 0) and an empty 46 x 46 picture
    // (index 1), showing the mark when `marked`.
    static engine::ToggleMenuItem* createSwitch(bool marked, engine::MenuHandler handler);
    // A slider from the range 0 to 1 over "Volume_BG.png" with the bar `barFrame` and the thumb
    // "Volume_Thumb.png", tagged and showing `value`.
    static engine::Slider* createSlider(int tag, float value, engine::SliderHandler handler,
                                        const char* barFrame = "Volume_bar.png");

    // The music's mute flag and volume reach the audio engine and the slider: muted, volume 0
    // and the slider disabled; otherwise the stored volume and the slider enabled.
    static void applyMusicOption(engine::Slider* musicSlider);
    static void applyEffectsOption(engine::Slider* fxSlider);

    // The music and effect switches: flip the mute flag and apply it.
    static void flipMusicMute(engine::Slider* musicSlider);
    static void flipEffectsMute(engine::Slider* fxSlider);

    // Steering and item switches work in pairs of which exactly one is marked: the tapped one
    // stays marked (even when the tap moved it off) and the other is unmarked. Null switches
    // (pages without them) are skipped.
    static void chooseTouch(engine::ToggleMenuItem* touchToggle,
                            engine::ToggleMenuItem* gravityToggle);
    static void chooseGravity(engine::ToggleMenuItem* touchToggle,
                              engine::ToggleMenuItem* gravityToggle);
    static void chooseRun(engine::ToggleMenuItem* runToggle, engine::ToggleMenuItem* doubleToggle);
    static void chooseDouble(engine::ToggleMenuItem* runToggle,
                             engine::ToggleMenuItem* doubleToggle);

    // A slider's value changed, by its tag. A muted volume's change is not taken: the slider
    // goes back to the stored volume, which runs no handler again.
    static void sliderChanged(engine::Slider* slider);
};
