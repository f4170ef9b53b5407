#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/recording_backend.h"
#include "engine/scene/scene.h"
#include "support/game_fixture.h"

namespace engine {
class MenuItem;
}

// The game fixture with what the front end's screens need besides: the assets the start screen
// leaves loaded, a recording audio backend, look-ups by picture and a save file that refuses.
class FrontTest : public GameFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // The screen facts and the nine sheets, as the start screen leaves them.
    void loadLikeStartScreen();
    // The start screen's loading, then a new main menu runs.
    void openMainMenu();

    // A tap on the item; the test fails when the item is missing or not shown.
    void tapItem(const engine::MenuItem* item);

    // Every node of the running scene's tree, depth first, that passes the test.
    std::vector<engine::Node*> findAll(const std::function<bool(engine::Node*)>& test) const;
    // The first sprite showing the frame of that name.
    engine::Node* findFrame(const std::string& frameName) const;
    // The menu item whose normal picture shows that frame.
    engine::MenuItem* findButton(const std::string& frameName) const;

    // Makes the save file refuse every change of one table's rows from now on.
    void refuseUpdatesOf(const std::string& table);

    const engine::RecordingAudioBackend& audio() const { return *audio_; }
    int clicks() const;

private:
    engine::RecordingAudioBackend* audio_ = nullptr;
};
