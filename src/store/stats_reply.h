#pragma once

#include <string>

namespace upload {

// A reply's verdict acknowledges when it begins with "true" ("true", "true\n", "truex"); any
// other verdict ("false", "TRUE", "", "yes") does not.
bool verdictAcknowledges(const std::string& verdict);

}  // namespace upload
