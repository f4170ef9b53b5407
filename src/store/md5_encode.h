#pragma once

#include <string>

// The MD5 digest of a text as 32 lower-case hexadecimal digits.
std::string MD5Encode(const std::string& text);
