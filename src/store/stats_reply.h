#pragma once

#include <string>

namespace upload {

// A reply's verdict acknowledges when it begins with "true" ("true", "true\n", "truex"); any
// other verdict ("false", "TRUE", "", "yes") does not.
bool verdictAcknowledges(const std::string& verdict);

// The integer value of a text the way the C library's atoi reads it (leading blanks, a sign,
// then digits; 0 when there are none), clamped to the int range instead of overflowing.
int leadingInteger(const std::string& text);

}  // namespace upload
