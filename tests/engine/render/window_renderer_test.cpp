#include <gtest/gtest.h>

#include "engine/render/window_renderer.h"

using engine::chooseWindowRenderer;

TEST(WindowRenderer, SoftwareRasterisersGetTheSoftwareRendererAndTheSettingOverrides) {
    struct Case {
        const char* setting;
        const char* glRenderer;
        bool software;
        const char* reasonHas;
    } cases[] = {
        {nullptr, "llvmpipe (LLVM 15.0.6, 256 bits)", true, "llvmpipe"},
        {nullptr, "softpipe", true, "software rasteriser"},
        {nullptr, "Mesa X11 SWRAST", true, "software rasteriser"},
        {nullptr, "AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49)", false, "hardware"},
        {nullptr, "", false, "no GL renderer"},
        {"", "llvmpipe", true, "software rasteriser"},
        {"software", "NVIDIA GeForce GTX 1060/PCIe/SSE2", true, "VORLENK_RENDERER=software"},
        {"accelerated", "llvmpipe (LLVM 15.0.6, 256 bits)", false, "VORLENK_RENDERER=accelerated"},
        {"gpu", "llvmpipe", true, "VORLENK_RENDERER=gpu ignored"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.setting ? c.setting : "(unset)") + " / " + c.glRenderer);
        const engine::WindowRendererChoice choice = chooseWindowRenderer(c.setting, c.glRenderer);
        EXPECT_EQ(choice.software, c.software);
        EXPECT_NE(choice.reason.find(c.reasonHas), std::string::npos) << choice.reason;
    }
}
