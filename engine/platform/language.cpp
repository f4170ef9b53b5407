/*
 * Maps a locale name, given or taken from the environment, to a Language through a fixed table of
 * two-letter codes.
 */
#include "engine/platform/language.h"

#include <cstdlib>
#include <utility>

namespace engine {

Language languageOfLocale(const std::string& locale) {
    static const std::pair<const char*, Language> kCodes[] = {
        {"en", Language::English}, {"zh", Language::Chinese}, {"fr", Language::French},
        {"de", Language::German},  {"it", Language::Italian}, {"ja", Language::Japanese},
        {"ko", Language::Korean},  {"ru", Language::Russian}, {"es", Language::Spanish},
    };
    // The language code is what comes before the territory, code set or modifier.
    const std::string code = locale.substr(0, locale.find_first_of("_.@-"));
    // The match is exact and case-sensitive: "zh_CN.UTF-8" is cut to "zh" and found, while "C" or
    // "EN" falls through to Unknown.
    for (const auto& [name, language] : kCodes) {
        if (code == name) {
            return language;
        }
    }
    return Language::Unknown;
}

Language currentLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') {
            // The first non-empty variable decides even if its language is unknown: LC_ALL=C hides
            // LANG=de.
            return languageOfLocale(value);
        }
    }
    return Language::Unknown;
}

}  // namespace engine
