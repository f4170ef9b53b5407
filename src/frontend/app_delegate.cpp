#include "frontend/app_delegate.h"

#include "engine/audio/audio_engine.h"
#include "engine/sample/sample_scene.h"
#include "engine/scene/director.h"
#include "engine/storage/settings_store.h"
#include "store/connect.h"
#include "store/connect_jni.h"

namespace {

constexpr engine::Size kDesignSize{480, 800};
constexpr float kFrameInterval = 1.0f / 60.0f;

}  // namespace

AppDelegate::~AppDelegate() {
    Connect::stopUpload();
    engine::AudioEngine::shared().end();
}

void AppDelegate::applyEngineSettings() {
    // The settings file keeps the name it has always had, so that stored options still read.
    engine::SettingsStore::shared().setFormatName("vorlenk-settings");
    engine::Director& director = engine::Director::shared();
    director.setWindowTitle("Vorlenk");
    director.setDesignSize(kDesignSize);  // exact fit: stretched to the window on each axis
    director.setFrameRateShown(false);
    director.setFrameInterval(kFrameInterval);
}

bool AppDelegate::onLaunch() {
    applyEngineSettings();
    engine::Director::shared().runWithScene(engine::sample::createSampleScene());
    return true;
}

void AppDelegate::onBackground() {
    engine::Director::shared().stopAnimation();
    engine::AudioEngine::shared().pauseBackgroundMusic();
}

void AppDelegate::onForeground() {
    engine::Director::shared().startAnimation();
    engine::AudioEngine::shared().resumeBackgroundMusic();
}

std::vector<engine::JavaNative> AppDelegate::javaNatives() const {
    return {{"com/zuq/vorlenk/VorLenk", "ConnectStateChangeHandle", "()V",
             reinterpret_cast<void*>(&Java_com_zuq_vorlenk_VorLenk_ConnectStateChangeHandle)}};
}
