#pragma once

// Which of SDL's renderers a window draws with. A GL that is itself a software rasteriser
// (Mesa's llvmpipe, softpipe or swrast) costs more than SDL's own software renderer drawing
// straight into the window, so there the window gets that one; a hardware GL keeps the
// accelerated renderer.

#include <string>

namespace engine {

// The environment setting that overrides the choice: "software" or "accelerated".
inline constexpr const char* kRendererSetting = "VORLENK_RENDERER";

struct WindowRendererChoice {
    bool software = false;
    std::string reason;  // for the log line
};

// The choice for a window, from the setting's value (null when unset), whether the machine has
// a GPU device at all, and the GL renderer's name (empty when no GL context could be made, and
// not asked for without a GPU device). A setting of any other value is ignored (and said so in
// the reason).
WindowRendererChoice chooseWindowRenderer(const char* setting, bool gpuDevice,
                                          const std::string& glRenderer);

// Whether the system has a device a hardware GL could draw with (on Linux a DRI or NVIDIA
// device node); without one the GL can only be a software rasteriser, and loading it to ask
// would cost the process tens of megabytes that stay after the answer.
bool gpuDevicePresent();

// The name the system's GL gives its renderer (GL_RENDERER), read from a hidden window's
// context that is gone again on return; empty without a display or a GL. The video subsystem
// must be running.
std::string probeGlRenderer();

// The choice for a window about to open: the setting, else whether there is a GPU device, else
// what the GL is (probed only when neither decides).
WindowRendererChoice chooseWindowRenderer();

}  // namespace engine
