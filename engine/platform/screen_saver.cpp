/*
 * Keeps in one atomic flag whether the screen should stay awake and hands it to SDL; until SDL's
 * video is up only the flag changes, so applyKeepScreenOn() must run again afterwards.
 */
#include "engine/platform/screen_saver.h"

#include <SDL.h>

#include <atomic>

#include "engine/platform/log.h"

namespace engine {
namespace {

std::atomic<bool> wanted{false};

}  // namespace

void setKeepScreenOn(bool on) {
    wanted.store(on);
    ENGINE_LOGI("screen", "keep the screen on: %s", on ? "yes" : "no");
    applyKeepScreenOn();
}

void applyKeepScreenOn() {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        return;
    }
    if (wanted.load()) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

}  // namespace engine
