// The settings and help pages: the mute switches and volume sliders, the steering switches,
// and the options reaching the settings file only through a confirm button.
#include "engine/audio/audio_engine.h"
#include "engine/storage/settings_store.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle_menu_item.h"
#include "frontend/main_menu/main_menu_fixture.h"
#include "frontend/option_controls.h"
#include "state/global_data.h"
#include "state/settings_keys.h"

namespace {

// Follows the options from the controls on the settings page into CGlobalData and the audio
// engine, and on to the settings file once the page is confirmed. The switches, sliders and pages
// exist as soon as the menu is built, so a test can read them after openWith(), but needs
// openSettings() before it can tap them. On the switches, index 0 is the marked state: muted for
// sound, chosen for steering.
class PagesTest : public MainMenuTest {
protected:
    void openSettings() {
        openWith();
        tapItem(findButton("set_Normal.png"));
    }
    // The switches in the order the page builds them: music, effects, touch, tilt.
    engine::ToggleMenuItem* toggle(size_t index) const {
        std::vector<engine::ToggleMenuItem*> all = findAllByType<engine::ToggleMenuItem>();
        EXPECT_EQ(all.size(), 4u);
        // at() throws when the index is out of range, so a missing switch cannot lead to a stray
        // pointer.
        return all.at(index);
    }
    engine::Slider* slider(int tag) const {
        // Tag 100 is the music slider and 200 the effects slider. An unknown tag gives null.
        for (engine::Slider* slider : findAllByType<engine::Slider>()) {
            if (slider->tag() == tag) {
                return slider;
            }
        }
        return nullptr;
    }
    static engine::AudioEngine& audioEngine() { return engine::AudioEngine::shared(); }
    // The page (a colour layer) that shows the picture.
    engine::Node* page(const char* picture) const {
        // Climbs from the picture to the nearest colour layer above it. The picture must therefore
        // be one that lies on the wanted page. The result is null if there is no such picture or
        // layer.
        engine::Node* node = findFrame(picture);
        while (node && !dynamic_cast<engine::ColourLayer*>(node)) {
            node = node->parent();
        }
        return node;
    }
    // Drags a slider's thumb to the value `fraction` of its track.
    void slide(engine::Slider* slider, float fraction) {
        const engine::Size track = slider->contentSize();
        // The thumb's place is the value less the minimum, times the width, which holds for a
        // value range of length 1. A volume of 0.4 from a minimum of 0 puts it at 0.4 of the
        // track.
        const engine::Point from = slider->convertToWorldSpace(
            {track.width * (slider->value() - slider->minimumValue()), track.height / 2});
        const engine::Point to =
            slider->convertToWorldSpace({track.width * fraction, track.height / 2});
        drag(from, to);
    }
};

TEST_F(PagesTest, SettingsPageAppliesTheStoredVolumes) {
    openSettings();
    EXPECT_FLOAT_EQ(audioEngine().backgroundMusicVolume(), 0.4f);
    EXPECT_FLOAT_EQ(audioEngine().effectsVolume(), 0.5f);
    EXPECT_FLOAT_EQ(slider(100)->value(), 0.4f);
    EXPECT_TRUE(slider(100)->isEnabled());
    EXPECT_EQ(toggle(0)->selectedIndex(), 1u) << "music is not muted";
    EXPECT_EQ(toggle(2)->selectedIndex(), 0u) << "touch steering";
    EXPECT_EQ(toggle(3)->selectedIndex(), 1u);
}

TEST_F(PagesTest, StoredMuteSilencesAndLocksTheSliderWhenTheMenuIsBuilt) {
    openWith([] {
        // What an earlier run that muted the music left in the settings file.
        engine::SettingsStore::shared().setBool(settings_keys::kIsExisted, true);
        // True means muted. The lambda runs before the menu is built, so the menu meets these
        // values as it would those of an earlier run.
        engine::SettingsStore::shared().setBool(settings_keys::kMusic, true);
        engine::SettingsStore::shared().setFloat(settings_keys::kMusicValue, 0.7f);
    });
    // Muting sets the engine to 0 but leaves the stored 0.7 alone, so the two differ on purpose.
    EXPECT_FLOAT_EQ(audioEngine().backgroundMusicVolume(), 0.0f);
    EXPECT_FALSE(slider(100)->isEnabled());
    EXPECT_FLOAT_EQ(slider(100)->value(), 0.7f) << "the slider keeps showing the stored volume";
    EXPECT_EQ(toggle(0)->selectedIndex(), 0u);
}

TEST_F(PagesTest, MutingAndUnmutingTheMusic) {
    openSettings();
    tapItem(toggle(0));
    // The flag runs against its name: true while the music is muted, false while it plays.
    EXPECT_TRUE(CGlobalData::getSingleton()->isOpenMusic());
    EXPECT_EQ(toggle(0)->selectedIndex(), 0u);
    EXPECT_FLOAT_EQ(audioEngine().backgroundMusicVolume(), 0.0f);
    EXPECT_FALSE(slider(100)->isEnabled());

    slide(slider(100), 0.9f);  // a disabled slider does not move
    // This kept value is what unmuting brings back further down. A slider that moved while muted
    // would lose it.
    EXPECT_FLOAT_EQ(CGlobalData::getSingleton()->getMusicVolume(), 0.4f);

    tapItem(toggle(0));
    EXPECT_FALSE(CGlobalData::getSingleton()->isOpenMusic());
    EXPECT_FLOAT_EQ(audioEngine().backgroundMusicVolume(), 0.4f);
    EXPECT_TRUE(slider(100)->isEnabled());
}

TEST_F(PagesTest, SlidersSetTheirVolume) {
    openSettings();
    slide(slider(200), 0.8f);
    // A drag need not land exactly on the value, so a small difference is allowed.
    EXPECT_NEAR(CGlobalData::getSingleton()->getFXVolume(), 0.8f, 0.02f);
    EXPECT_NEAR(audioEngine().effectsVolume(), 0.8f, 0.02f);
    // The other volume must not move, which shows that the two sliders are told apart.
    EXPECT_FLOAT_EQ(CGlobalData::getSingleton()->getMusicVolume(), 0.4f);
}

TEST_F(PagesTest, MutedChangeIsTakenBackWithoutAnotherEvent) {
    openSettings();
    tapItem(toggle(1));  // effects muted
    engine::Slider* effects = slider(200);
    int events = 0;
    // Takes the place of the slider's handler and counts the events while still passing them on.
    // If putting the value back raised an event, sliderChanged() would be entered again from
    // inside itself and the count would show it.
    effects->setHandler([&](engine::Node* sender, engine::SliderEvent) {
        ++events;
        OptionControls::sliderChanged(static_cast<engine::Slider*>(sender));
    });
    effects->setValue(0.9f);  // a change already under way when the sound was muted
    // Called by hand because setValue() raises no event, as the count of 0 confirms. The 0.9 has
    // to go back to the stored 0.5.
    OptionControls::sliderChanged(effects);
    EXPECT_FLOAT_EQ(effects->value(), 0.5f);
    EXPECT_FLOAT_EQ(CGlobalData::getSingleton()->getFXVolume(), 0.5f);
    EXPECT_EQ(events, 0);
}

TEST_F(PagesTest, SteeringSwitchesStayExclusive) {
    openSettings();
    CGlobalData* options = CGlobalData::getSingleton();
    // A tap flips a switch by itself, so tapping the marked one would leave neither marked. The
    // page has to set it back to 0.
    tapItem(toggle(2));  // touch, already marked
    EXPECT_EQ(toggle(2)->selectedIndex(), 0u);
    EXPECT_EQ(toggle(3)->selectedIndex(), 1u);
    EXPECT_TRUE(options->isTouchControl());
    EXPECT_FALSE(options->isGravityControl());

    tapItem(toggle(3));  // tilt
    EXPECT_EQ(toggle(3)->selectedIndex(), 0u);
    EXPECT_EQ(toggle(2)->selectedIndex(), 1u);
    EXPECT_FALSE(options->isTouchControl());
    EXPECT_TRUE(options->isGravityControl());

    tapItem(toggle(3));  // tilt again: stays chosen
    EXPECT_EQ(toggle(3)->selectedIndex(), 0u);
    EXPECT_TRUE(options->isGravityControl());
}

TEST_F(PagesTest, RunAndDoubleHandlersWithoutTheirSwitchesStillChooseOne) {
    openWith();
    CGlobalData* options = CGlobalData::getSingleton();
    // The sender is null as well, so the handlers have to work from the options alone.
    view()->toDoubleOnAndOff(nullptr);  // no control calls them, and their switches are not built
    EXPECT_TRUE(options->isDoubleControl());
    EXPECT_FALSE(options->isRunControl());
    view()->toRunOnAndOff(nullptr);
    EXPECT_TRUE(options->isRunControl());
    EXPECT_FALSE(options->isDoubleControl());
}

TEST_F(PagesTest, OptionsReachTheSettingsFileOnlyThroughConfirm) {
    openSettings();
    tapItem(toggle(0));
    engine::SettingsStore::resetShared();  // what the file holds now
    // Still false although the music is muted by now: the tap changed only the state in memory.
    EXPECT_FALSE(engine::SettingsStore::shared().getBool("Music"));

    tapItem(findButton("upgPage_confirmBtn.png"));
    EXPECT_FALSE(page("help_Normal.png")->isVisible()) << "the settings page closed";
    // Dropping the shared store again makes the next read come from the file and not from values
    // kept in memory.
    engine::SettingsStore::resetShared();
    EXPECT_TRUE(engine::SettingsStore::shared().getBool("Music"));
}

TEST_F(PagesTest, HelpOpensOverSettingsAndClosesBackToIt) {
    openSettings();
    // Both pages are found before help is opened. They are shown and hidden, not created on
    // demand, so these pointers stay good throughout the test.
    engine::Node* settings = page("help_Normal.png");
    engine::Node* help = page("confirmBtn.png");
    EXPECT_TRUE(settings->isVisible());
    tapItem(findButton("help_Normal.png"));
    EXPECT_TRUE(help->isVisible());
    tapItem(findButton("confirmBtn.png"));
    EXPECT_FALSE(help->isVisible());
    EXPECT_TRUE(settings->isVisible());
    tapItem(findButton("upgPage_confirmBtn.png"));
    EXPECT_FALSE(settings->isVisible());
    // One click for each tap: open settings, open help, close help, close settings.
    EXPECT_EQ(clicks(), 4);
}

TEST_F(PagesTest, SettingsPageTakesTheTapsAroundItsControls) {
    openSettings();
    // If the tap reached the arrow, the showcase would step from plane 1 to plane 2.
    tapItem(arrow(97));  // under the page
    EXPECT_EQ(shownPlane(), 1);
    // 300 points is far beyond the 96 a swipe needs, so the plane would change if the page let the
    // drag through.
    drag({400, 400}, {100, 400});
    EXPECT_EQ(shownPlane(), 1);
}

}  // namespace
