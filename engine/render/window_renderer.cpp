/*
 * Picks software or accelerated drawing and words the reason for it. The overload without
 * arguments gathers evidence from the cheapest to the dearest (environment, device nodes, a
 * throwaway GL context) and hands it to the three-argument one, which touches no system state and
 * tests it in the same order. Both ask the same helper whether the setting settles the matter, so
 * a probe is skipped exactly when its answer would go unused.
 */
#include "engine/render/window_renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>

namespace engine {
namespace {

bool namesSoftwareRasteriser(const std::string& glRenderer) {
    std::string lower = glRenderer;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const char* rasteriser : {"llvmpipe", "softpipe", "swrast"}) {
        if (lower.find(rasteriser) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// The match is exact and case-sensitive: "Software" decides nothing and ends up in the ignored
// note. Null is tested first because a std::string cannot be built from it.
bool decides(const char* setting) {
    return setting && (std::string(setting) == "software" || std::string(setting) == "accelerated");
}

}  // namespace

WindowRendererChoice chooseWindowRenderer(const char* setting, bool gpuDevice,
                                          const std::string& glRenderer) {
    if (decides(setting)) {
        return {std::string(setting) == "software", std::string(kRendererSetting) + "=" + setting};
    }
    std::string ignored;
    // An empty value counts as unset, so it adds no note.
    if (setting && *setting) {
        const std::string value = setting;
        ignored = std::string(" (") + kRendererSetting + "=" + value +
                  " ignored: it takes software or accelerated)";
    }
    // Must come before the empty-name test: without a device the name is empty because nobody
    // asked, and that test would choose accelerated.
    if (!gpuDevice) {
        return {true, "no GPU device, so any GL would be a software rasteriser" + ignored};
    }
    if (glRenderer.empty()) {
        return {false, "no GL renderer could be read" + ignored};
    }
    if (namesSoftwareRasteriser(glRenderer)) {
        return {true, "the GL renderer " + glRenderer + " is a software rasteriser" + ignored};
    }
    return {false, "the GL renderer " + glRenderer + " is hardware" + ignored};
}

std::string probeGlRenderer() {
    SDL_Window* probe = SDL_CreateWindow("", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 1, 1,
                                         SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!probe) {
        return {};
    }
    std::string name;
    if (SDL_GLContext context = SDL_GL_CreateContext(probe)) {
        using GetString = const unsigned char* (*)(unsigned);
        constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER
        auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
        const unsigned char* text = getString ? getString(kGlRenderer) : nullptr;
        if (text) {
            // Copied while the context is still alive, since the string belongs to the GL.
            name = reinterpret_cast<const char*>(text);
        }
        SDL_GL_DeleteContext(context);
    }
    SDL_DestroyWindow(probe);  // unloads the GL library again
    return name;
}

bool gpuDevicePresent() {
#if defined(__linux__)
    std::error_code error;
    // With the error code, a missing directory gives an empty loop instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
        const std::string name = entry.path().filename().string();
        // rfind from position 0 is a prefix test: "card0" and "renderD128" match, "by-path" does
        // not.
        if (name.rfind("card", 0) == 0 || name.rfind("renderD", 0) == 0) {
            return true;
        }
    }
    return std::filesystem::exists("/dev/nvidiactl", error) ||
           std::filesystem::exists("/dev/nvidia0", error);
#else
    return true;  // no cheap way to tell: the GL is asked
#endif
}

WindowRendererChoice chooseWindowRenderer() {
    const char* setting = std::getenv(kRendererSetting);
    // Where the setting or the missing GPU decides, no GL is loaded just to be asked.
    const bool gpu = decides(setting) || gpuDevicePresent();
    return chooseWindowRenderer(setting, gpu,
                                decides(setting) || !gpu ? std::string() : probeGlRenderer());
}

}  // namespace engine
