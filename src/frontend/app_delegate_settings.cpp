// The engine settings of the launch hook, apart from the hooks themselves: the tests' fixture
// sets the engine up the same way without pulling in every screen the hooks lead to.
#include "engine/scene/director.h"
#include "engine/storage/settings_store.h"
#include "frontend/app_delegate.h"

namespace {

constexpr engine::Size kDesignSize{480, 800};
constexpr float kFrameInterval = 1.0f / 60.0f;

}  // namespace

void AppDelegate::applyEngineSettings() {
    // The settings file keeps the name it has always had, so that stored options still read.
    engine::SettingsStore::shared().setFormatName("vorlenk-settings");
    engine::Director& director = engine::Director::shared();
    director.setWindowTitle("Vorlenk");
    director.setDesignSize(kDesignSize);  // exact fit: stretched to the window on each axis
    director.setFrameRateShown(false);
    director.setFrameInterval(kFrameInterval);
}
