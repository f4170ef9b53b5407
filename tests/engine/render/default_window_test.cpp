/*
 * Runs defaultWindowSize over a table of displays and frames, with 480 x 800 as the design size,
 * and compares the width and height it returns with worked-out values, naming the table row when
 * they differ.
 */
#include "engine/render/default_window.h"

#include <gtest/gtest.h>

namespace {

TEST(DefaultWindow, FitsTheUsableAreaWithItsFrameAndKeepsTheDesignProportions) {
    const engine::WindowBorders none{};
    const engine::WindowBorders framed{30, 30, 30, 30};
    struct Case {
        const char* display;
        engine::PixelSize usable;
        engine::WindowBorders borders;
        // The frame comes off first: 1040 less 30 and 30 is 980, and 980 * 480 / 800 = 588.
        // Fractions are dropped: 400 across gives 400 * 800 / 480 = 666.67, expected as 666.
        engine::PixelSize window;
    } cases[] = {
        {"tall, unframed", {1920, 1040}, none, {624, 1040}},
        {"tall, framed", {1920, 1040}, framed, {588, 980}},
        {"a title bar only", {1920, 1080}, {30, 0, 0, 0}, {630, 1050}},
        {"short, unframed", {1280, 600}, none, {360, 600}},
        {"short, framed", {1280, 600}, framed, {324, 540}},
        {"narrow: the width is the bound", {400, 1040}, none, {400, 666}},
        {"narrow and framed", {400, 1040}, framed, {340, 566}},
        {"smaller than the design size", {320, 240}, framed, {108, 180}},
        {"a frame wider than the display", {40, 40}, {30, 30, 30, 30}, {1, 1}},
        {"unknown display", {0, 0}, framed, {480, 800}},
    };
    for (const Case& c : cases) {
        const engine::PixelSize window =
            engine::defaultWindowSize(engine::Size{480, 800}, c.usable, c.borders);
        EXPECT_EQ(window.width, c.window.width) << c.display;
        EXPECT_EQ(window.height, c.window.height) << c.display;
    }
}

}  // namespace
