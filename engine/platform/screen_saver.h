#pragma once

namespace engine {

// Keeps the desktop's screen saver (and display sleep) away while on, for instance while a
// battle runs, where the player may not touch the input for a while. The wish is recorded from
// any thread and applied through SDL at once when its video is up; the window, once created,
// applies the recorded wish with applyKeepScreenOn().
void setKeepScreenOn(bool on);

// Applies the recorded wish to SDL's video. Call on the main thread after video starts.
void applyKeepScreenOn();

}  // namespace engine
