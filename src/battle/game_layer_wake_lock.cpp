// Keeping the screen on during a battle, through the app's Java part.

#include "battle/game_layer.h"
#include "engine/jni/jni_helper.h"

namespace {

constexpr char kToolClass[] = "com/zuq/vorlenk/Tool";

}  // namespace

// Without the Java part (or its method) the look-up fails and nothing happens.
void CGameLayer::acquireWakeScreenLock() {
    engine::JniHelper::callStaticVoidMethod(kToolClass, "acquireWakeScreenLock");
}

void CGameLayer::releaseWakeScreenLock() {
    engine::JniHelper::callStaticVoidMethod(kToolClass, "releaseWakeScreenLock");
}
