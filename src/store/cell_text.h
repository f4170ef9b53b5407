#pragma once

#include <string>

// Small text helpers shared by the record files of the save store.
namespace cell_text {

// The leading decimal number of a text, as the C library's atoi reads it (0 when there is
// none), saturated at the int range instead of overflowing.
int leadingInt(const std::string& text);

// n written with "%d".
std::string decimal(int n);

}  // namespace cell_text
