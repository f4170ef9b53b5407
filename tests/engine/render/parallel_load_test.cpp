#include <gtest/gtest.h>

#include "asset_folder.h"
#include "engine/render/screen.h"
#include "engine/render/texture_cache.h"

// Decoding on worker threads: run under ThreadSanitizer too.
TEST(ParallelLoad, EveryPictureIsDecodedOnceAndCachedOnTheCallingThread) {
    testing_support::AssetFolder assets;
    std::vector<std::string> paths;
    for (int i = 0; i < 12; ++i) {
        std::string path = "p/" + std::to_string(i) + (i % 3 ? ".png" : ".jpg");
        assets.writeSolid(path, 16 + i, 8 + i, 0xff102030u);
        paths.push_back(path);
    }
    paths.push_back("p/0.jpg");  // a repeat
    paths.push_back("p/missing.png");
    auto& cache = engine::TextureCache::shared();
    EXPECT_EQ(cache.loadAll(paths), paths.size() - 1);
    for (int i = 0; i < 12; ++i) {
        auto texture = cache.find(paths[i]);
        ASSERT_TRUE(texture) << paths[i];
        EXPECT_EQ(texture->width(), 16 + i);
        EXPECT_EQ(texture->height(), 8 + i);
        EXPECT_EQ(texture, cache.load(paths[i]));
    }
    cache.clear();
}

// With a screen open each picture goes to its renderer as it is decoded, on the calling thread,
// in waves: three 4 MB pictures make two waves of the 8 MB budget.
TEST(ParallelLoad, WithAScreenOpenPicturesAreHandedOverInWavesOnTheCallingThread) {
    testing_support::AssetFolder assets;
    auto screen = engine::Screen::open({.headless = true});
    ASSERT_TRUE(screen);
    std::vector<std::string> paths;
    for (int i = 0; i < 3; ++i) {
        paths.push_back("large/" + std::to_string(i) + ".png");
        assets.writeSolid(paths.back(), 1024, 1024 - i, 0xff405060u);
    }
    for (int i = 0; i < 6; ++i) {
        paths.push_back("small/" + std::to_string(i) + (i % 2 ? ".png" : ".jpg"));
        assets.writeSolid(paths.back(), 20 + i, 10, 0xff405060u);
    }
    auto& cache = engine::TextureCache::shared();
    EXPECT_EQ(cache.loadAll(paths), paths.size());
    for (const std::string& path : paths) {
        engine::TexturePtr texture = cache.find(path);
        ASSERT_TRUE(texture) << path;
        EXPECT_FALSE(texture->pixelsInMemory()) << path;
    }
    EXPECT_EQ(cache.find("large/2.png")->height(), 1022);
    cache.clear();
}
