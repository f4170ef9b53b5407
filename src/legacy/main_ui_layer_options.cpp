/*
 * Passes each event from the options page to OptionControls together with the slider or pair of
 * switches it concerns. No option state is kept here; the stored control pointers must have been
 * set by buildOptions first.
 */
#include "engine/ui/toggle_menu_item.h"
#include "frontend/option_controls.h"
#include "legacy/main_ui_layer.h"

// The switches and sliders work exactly as on the current main menu's settings page.

void CMainUILayer::toSliderCallback(engine::Node* sender, engine::SliderEvent event) {
    (void)event;
    // The cast relies on this handler being given to sliders only, as buildOptions does.
    OptionControls::sliderChanged(static_cast<engine::Slider*>(sender));
}

void CMainUILayer::toMusicOnAndOff(engine::Node* sender) {
    (void)sender;
    OptionControls::flipMusicMute(musicSlider);
}

void CMainUILayer::toFXOnAndOff(engine::Node* sender) {
    (void)sender;
    OptionControls::flipEffectsMute(fxSlider);
}

void CMainUILayer::toTouchOnAndOff(engine::Node* sender) {
    (void)sender;
    // Both switches of the pair go along, in the same order as in toGravityOnAndOff, since
    // choosing one concerns the other.
    OptionControls::chooseTouch(touchToggle, gravityToggle);
}

void CMainUILayer::toGravityOnAndOff(engine::Node* sender) {
    (void)sender;
    OptionControls::chooseGravity(touchToggle, gravityToggle);
}

void CMainUILayer::toRunOnAndOff(engine::Node* sender) {
    (void)sender;
    OptionControls::chooseRun(runToggle, doubleToggle);
}

void CMainUILayer::toDoubleOnAndOff(engine::Node* sender) {
    (void)sender;
    OptionControls::chooseDouble(runToggle, doubleToggle);
}
