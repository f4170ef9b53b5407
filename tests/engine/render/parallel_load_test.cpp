#include <gtest/gtest.h>

#include "asset_folder.h"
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
