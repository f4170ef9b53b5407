/*
 * Converts between numbers and their decimal text: "12ab" reads as 12, and "2147483648" is held at
 * INT_MAX.
 */
#include "store/cell_text.h"

#include <climits>
#include <cstdlib>

namespace cell_text {

int leadingInt(const std::string& text) {
    const long value = std::strtol(text.c_str(), nullptr, 10);
    if (value > INT_MAX) {
        return INT_MAX;
    }
    if (value < INT_MIN) {
        return INT_MIN;
    }
    return static_cast<int>(value);
}

std::string decimal(int n) {
    return std::to_string(n);
}

}  // namespace cell_text
