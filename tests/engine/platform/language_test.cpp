/*
 * Feeds locale names to languageOfLocale, then sets and clears three environment variables to see
 * which one currentLanguage follows.
 */
#include "engine/platform/language.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace engine {
namespace {

TEST(Language, LocaleNamesGiveTheirLanguage) {
    struct Case {
        const char* locale;
        Language language;
    };
    for (const Case& c : {Case{"zh_CN.UTF-8", Language::Chinese}, Case{"de", Language::German},
                          Case{"en_GB@euro", Language::English}, Case{"C", Language::Unknown},
                          Case{"POSIX", Language::Unknown}, Case{"", Language::Unknown},
                          Case{"zhx_CN", Language::Unknown}}) {
        EXPECT_EQ(languageOfLocale(c.locale), c.language) << c.locale;
    }
}

TEST(Language, TheFirstVariableSetWins) {
    // LC_ALL is set but empty, yet French is expected from LC_MESSAGES, so an empty value must
    // count as unset. The last argument, 1, overwrites a value inherited from the environment.
    setenv("LC_ALL", "", 1);
    setenv("LC_MESSAGES", "fr_FR.UTF-8", 1);
    setenv("LANG", "ja_JP.UTF-8", 1);
    EXPECT_EQ(currentLanguage(), Language::French);
    unsetenv("LC_MESSAGES");
    EXPECT_EQ(currentLanguage(), Language::Japanese);
    unsetenv("LANG");
    EXPECT_EQ(currentLanguage(), Language::Unknown);
}

}  // namespace
}  // namespace engine
