// Loading the game's sheets into the frame cache, one by one and all at once, and all at once
// while a screen is open (each picture then goes to its renderer as it is decoded): every sheet
// of the generated assets when they are built, otherwise twelve sheets of comparable size made
// for the run.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/file_utils.h"
#include "engine/platform/log.h"
#include "engine/render/frame_image.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture_cache.h"
#include "vorlenk/build_config.h"

namespace {

namespace fs = std::filesystem;

// Twelve 1024 x 1024 sheets of 48 frames each in a temporary folder.
std::string makeSyntheticSheets() {
    fs::path root = fs::temp_directory_path() / "vorlenk-sheet-bench";
    fs::create_directories(root);
    for (int sheet = 0; sheet < 12; ++sheet) {
        std::string name = "Sheet" + std::to_string(sheet);
        engine::FrameImage image;
        image.width = image.height = 1024;
        image.argb.resize(1024 * 1024);
        for (size_t i = 0; i < image.argb.size(); ++i) {
            image.argb[i] = 0xff000000u | static_cast<unsigned>((i * 2654435761u) >> 8);
        }
        image.savePng((root / (name + ".png")).string());
        std::ofstream plist(root / (name + ".plist"));
        plist << "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>frames</key><dict>";
        for (int f = 0; f < 48; ++f) {
            int x = (f % 8) * 128, y = (f / 8) * 128;
            plist << "<key>" << name << "_" << f << ".png</key><dict><key>frame</key><string>{{"
                  << x << "," << y << "},{120,120}}</string><key>offset</key><string>{0,0}"
                  << "</string><key>rotated</key><false/><key>sourceColorRect</key><string>"
                  << "{{0,0},{120,120}}</string><key>sourceSize</key><string>{120,120}</string>"
                  << "</dict>";
        }
        plist << "</dict><key>metadata</key><dict><key>format</key><integer>2</integer>"
              << "<key>textureFileName</key><string>" << name << ".png</string></dict></dict>"
              << "</plist>";
    }
    return root.string();
}

std::vector<std::string> sheetsUnder(const std::string& root) {
    std::vector<std::string> sheets;
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(root, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        if (it->path().extension() == ".plist") {
            sheets.push_back(fs::relative(it->path(), root).string());
        }
    }
    return sheets;
}

void LoadSheets(benchmark::State& state) {
    engine::setLogLevel(engine::LogLevel::Warn);
    std::string root = vorlenk::build::kBuildAssetDir;
    std::vector<std::string> sheets = sheetsUnder(root);
    bool generated = !sheets.empty();
    if (!generated) {
        root = makeSyntheticSheets();
        sheets = sheetsUnder(root);
    }
    engine::FileUtils::setAssetRoot(root);
    const bool together = state.range(0) != 0;
    std::unique_ptr<engine::Screen> screen;
    if (state.range(0) == 2) {
        screen = engine::Screen::open({.headless = true});
        if (!screen) {
            state.SkipWithError("no headless target");
            return;
        }
    }
    std::vector<engine::SpriteFrameCache::Sheet> list;
    for (const std::string& sheet : sheets) {
        list.push_back({sheet, ""});
    }
    int frames = 0;
    for (auto _ : state) {
        engine::SpriteFrameCache::shared().clear();
        engine::TextureCache::shared().clear();
        frames = 0;
        if (together) {
            frames = engine::SpriteFrameCache::shared().addSheets(list);
        } else {
            for (const std::string& sheet : sheets) {
                frames += engine::SpriteFrameCache::shared().addSpriteFrames(sheet);
            }
        }
    }
    state.counters["sheets"] = static_cast<double>(sheets.size());
    state.counters["frames"] = frames;
    state.SetLabel(std::string(generated ? "generated assets" : "synthetic sheets") +
                   (screen     ? ", all at once to a renderer"
                    : together ? ", all at once"
                               : ", one call per sheet"));
}

}  // namespace

// 0: one addSpriteFrames call per sheet; 1: addSheets with all of them; 2: the same with a
// headless screen open.
BENCHMARK(LoadSheets)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
