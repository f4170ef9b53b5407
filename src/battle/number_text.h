#pragma once

#include <cstdio>
#include <string>

// A number as text by a printf format ("%d", "%07d"), or a picture name by a format taking one
// number ("Cloud_%02d.png").
inline std::string numberText(const char* format, int value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}
