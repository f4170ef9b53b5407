/*
 * Keeps one process-wide pointer to the application constructed last and supplies the base hooks,
 * of which the background pair stops and restarts the director's frame loop.
 */
#include "engine/scene/application.h"

#include "engine/scene/director.h"

namespace engine {
namespace {

Application*& currentApplication() {
    static Application* application = nullptr;
    return application;
}

}  // namespace

Application::Application() {
    currentApplication() = this;
}

Application::~Application() {
    // A newer application may have taken the slot, which destroying an older one must not clear.
    if (currentApplication() == this) {
        currentApplication() = nullptr;
    }
}

Application* Application::current() {
    return currentApplication();
}

void Application::onBackground() {
    Director::shared().stopAnimation();
}

void Application::onForeground() {
    Director::shared().startAnimation();
}

std::vector<JavaNative> Application::javaNatives() const {
    return {};
}

std::string Application::describeState() const {
    return {};
}

}  // namespace engine
