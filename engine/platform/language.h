#pragma once

#include <string>

namespace engine {

// The user's language, as far as the platform tells it.
enum class Language {
    Unknown = 0,
    English,
    Chinese,
    French,
    German,
    Italian,
    Japanese,
    Korean,
    Russian,
    Spanish,
};

// The language of a POSIX locale name ("zh_CN.UTF-8", "de", "C"); Unknown for any other.
Language languageOfLocale(const std::string& locale);

// The user's language from the environment (LC_ALL, then LC_MESSAGES, then LANG, the first
// that is set and not empty); Unknown when none is.
Language currentLanguage();

}  // namespace engine
