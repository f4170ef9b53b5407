/*
 * Gives tests a throwaway asset root and a record of the log, both bound to an object's lifetime.
 * AssetFolder creates its directory and makes it the engine's asset root on construction, so it
 * has to exist before assets are loaded by relative path. Its picture helpers share one routine
 * that chooses the encoder from the file name.
 */
#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/file_utils.h"
#include "engine/platform/log.h"
#include "engine/render/frame_image.h"

namespace testing_support {

// A temporary asset root for one test, with helpers that write small pictures and texts into
// it; removed when the test ends.
class AssetFolder {
public:
    AssetFolder() {
        // The process id separates test programs running at the same time, and the counter
        // separates folders made within one process.
        root_ =
            std::filesystem::temp_directory_path() /
            ("vorlenk-assets-" + std::to_string(::getpid()) + "-" + std::to_string(counter()++));
        std::filesystem::create_directories(root_);
        engine::FileUtils::setAssetRoot(root_.string());
    }
    ~AssetFolder() {
        // With an error_code, remove_all reports failure instead of throwing, which in a
        // destructor would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }

    std::string path(const std::string& relative) const { return (root_ / relative).string(); }

    void writeText(const std::string& relative, const std::string& text) const {
        std::filesystem::create_directories(std::filesystem::path(path(relative)).parent_path());
        std::ofstream(path(relative), std::ios::binary) << text;
    }

    // A picture filled by `colourAt(x, y)` (0xAARRGGBB, y from the top), as PNG or JPEG.
    template <typename ColourAt>
    void writePicture(const std::string& relative, int width, int height, ColourAt colourAt) const {
        std::filesystem::create_directories(std::filesystem::path(path(relative)).parent_path());
        engine::FrameImage image;
        image.width = width;
        image.height = height;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                image.argb.push_back(colourAt(x, y));
            }
        }
        if (relative.ends_with(".jpg")) {
            // The surface borrows the pixels of image.argb, so the vector must outlive it. Rows
            // are packed, hence a pitch of width * 4 bytes.
            SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
                image.argb.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_ARGB8888);
            IMG_SaveJPG(surface, path(relative).c_str(), 95);
            SDL_FreeSurface(surface);
        } else {
            image.savePng(path(relative));
        }
    }

    void writeSolid(const std::string& relative, int width, int height, std::uint32_t argb) const {
        writePicture(relative, width, height, [argb](int, int) { return argb; });
    }

private:
    static int& counter() {
        static int value = 0;
        return value;
    }
    std::filesystem::path root_;
};

// Collects log lines while it lives.
class LogCapture {
public:
    LogCapture() {
        // The sink keeps a pointer to this object, so the object must stay at its address until
        // the destructor restores the former sink.
        previous_ = engine::setLogSink(
            [this](engine::LogLevel, const std::string& tag, const std::string& text) {
                lines.push_back(tag + ": " + text);
            });
    }
    ~LogCapture() { engine::setLogSink(previous_); }
    std::vector<std::string> lines;

private:
    engine::LogSink previous_;
};

}  // namespace testing_support
