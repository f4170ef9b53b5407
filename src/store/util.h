#pragma once

#include <memory>
#include <string>
#include <vector>

// Text helpers that sit beside the SQL builder.
class Util {
public:
    // The pieces between occurrences of separator, in order. Empty pieces between two
    // separators stay; an empty last piece is dropped. An empty separator gives the whole text.
    static std::vector<std::string> splitEx(const std::string& text, const std::string& separator);

    // A new zero-terminated copy of b; a is not used.
    static std::unique_ptr<char[]> setChar2Char(const char* a, const char* b);
};
