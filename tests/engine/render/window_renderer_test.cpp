/*
 * Runs a table of settings, GPU device flags and GL renderer names through chooseWindowRenderer,
 * and checks both the choice and a fragment of the reason given for it.
 */
#include <gtest/gtest.h>

#include "engine/render/window_renderer.h"

using engine::chooseWindowRenderer;

// A known setting wins over detection: "accelerated" keeps hardware even with llvmpipe or no GPU
// device. An unknown one such as "gpu" is ignored, so llvmpipe still gives software. One hardware
// name contains "LLVM", so matching on that alone would fail.
TEST(WindowRenderer, SoftwareRasterisersGetTheSoftwareRendererAndTheSettingOverrides) {
    struct Case {
        // Null means unset; an empty string must also leave the choice to detection.
        const char* setting;
        bool gpuDevice;
        const char* glRenderer;
        bool software;
        // Matched as a substring, so the rest of the reason may be reworded freely.
        const char* reasonHas;
    } cases[] = {
        {nullptr, true, "llvmpipe (LLVM 15.0.6, 256 bits)", true, "llvmpipe"},
        {nullptr, true, "softpipe", true, "software rasteriser"},
        {nullptr, true, "Mesa X11 SWRAST", true, "software rasteriser"},
        {nullptr, true, "AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49)", false, "hardware"},
        {nullptr, true, "", false, "no GL renderer"},
        {nullptr, false, "", true, "no GPU device"},
        {"", true, "llvmpipe", true, "software rasteriser"},
        {"", false, "", true, "no GPU device"},
        {"software", true, "NVIDIA GeForce GTX 1060/PCIe/SSE2", true, "VORLENK_RENDERER=software"},
        {"accelerated", true, "llvmpipe (LLVM 15.0.6, 256 bits)", false,
         "VORLENK_RENDERER=accelerated"},
        {"accelerated", false, "", false, "VORLENK_RENDERER=accelerated"},
        {"gpu", true, "llvmpipe", true, "VORLENK_RENDERER=gpu ignored"},
    };
    for (const Case& c : cases) {
        // A std::string cannot be built from null, hence the substitute text.
        SCOPED_TRACE(std::string(c.setting ? c.setting : "(unset)") + " / " +
                     (c.gpuDevice ? "GPU device / " : "no GPU device / ") + c.glRenderer);
        const engine::WindowRendererChoice choice =
            chooseWindowRenderer(c.setting, c.gpuDevice, c.glRenderer);
        EXPECT_EQ(choice.software, c.software);
        EXPECT_NE(choice.reason.find(c.reasonHas), std::string::npos) << choice.reason;
    }
}
