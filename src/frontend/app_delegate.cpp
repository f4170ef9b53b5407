/*
 * Ties the application hooks to the director, the audio engine and the upload code.
 */
#include "frontend/app_delegate.h"

#include "engine/audio/audio_engine.h"
#include "engine/scene/director.h"
#include "frontend/start_scene.h"
#include "upload/connect.h"
#include "upload/connect_jni.h"

AppDelegate::~AppDelegate() {
    Connect::stopUpload();
    engine::AudioEngine::shared().end();
}

bool AppDelegate::onLaunch() {
    // Must come first, so that the design size is set before the first scene is built.
    applyEngineSettings();
    engine::Director::shared().runWithScene(StartScene::scene());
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
    // The method name and ()V, no arguments and no result, must match the Java class's native
    // declaration.
    return {{"com/zuq/vorlenk/VorLenk", "ConnectStateChangeHandle", "()V",
             reinterpret_cast<void*>(&Java_com_zuq_vorlenk_VorLenk_ConnectStateChangeHandle)}};
}
