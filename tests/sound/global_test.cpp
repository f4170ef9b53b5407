/*
 * Checks that the shared Global is made once and that making it fills the screen size, the name
 * prefix and the sprite frame cache.
 */
#include "sound/global.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "engine/platform/file_utils.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/scene/director.h"
#include "vorlenk/build_config.h"

namespace {

TEST(GlobalTest, IsMadeOnceAndHoldsTheScreenFacts) {
    // This must come before the first shareGlobal(): with the cache emptied, the frames found
    // below were loaded by that call.
    engine::FileUtils::setAssetRoot(vorlenk::build::kBuildAssetDir);
    engine::SpriteFrameCache::shared().clear();
    setenv("LANG", "de_DE.UTF-8", 1);  // the prefix does not follow the language
    // Both variables take precedence over LANG and would hide the German set above.
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");

    Global* global = Global::shareGlobal();
    ASSERT_NE(global, nullptr);
    EXPECT_EQ(Global::shareGlobal(), global);
    EXPECT_EQ(Global::g_Global, global);

    EXPECT_STREQ(m_sPrefix, "CN_");
    // The prefix takes places 0 to 2; everything after it must be zero, the terminator included.
    for (std::size_t i = 3; i < sizeof m_sPrefix; ++i) {
        ASSERT_EQ(m_sPrefix[i], '\0') << i;
    }
    EXPECT_EQ(mScreenSize.width, engine::Director::shared().winSize().width);
    EXPECT_EQ(mScreenSize.height, engine::Director::shared().winSize().height);
    // Fixed numbers as well, since the two sizes above could agree and both be wrong.
    EXPECT_EQ(mScreenSize.width, 480.0f);
    EXPECT_EQ(mScreenSize.height, 800.0f);
    EXPECT_EQ(m_pCurCache, &engine::SpriteFrameCache::shared());
    EXPECT_NE(m_pCurCache->frameByName("levelBtn_bg.png"), nullptr);
    EXPECT_NE(m_pCurCache->frameByName("Lock.png"), nullptr);
    EXPECT_NE(m_eLanguageType, 0);
}

}  // namespace
