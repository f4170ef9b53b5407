#pragma once

#include "vorlenk/build_config.h"

// The DES key of every cell of the save file. It comes from the build so that it is set before
// any code runs; changing it makes every existing save file unreadable. Never log it.
inline constexpr const char* KEY = vorlenk::build::kCellKey;

static_assert(sizeof(vorlenk::build::kCellKey) == 9, "the cell key must be 8 characters");
