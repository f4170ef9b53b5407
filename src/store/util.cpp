/*
 * Cuts text into pieces at a separator and makes owned copies of C strings; neither function keeps
 * state.
 */
#include "store/util.h"

#include <cstring>

std::vector<std::string> Util::splitEx(const std::string& text, const std::string& separator) {
    std::vector<std::string> pieces;
    if (separator.empty()) {
        if (!text.empty()) {
            pieces.push_back(text);
        }
        return pieces;
    }
    std::size_t start = 0;
    for (std::size_t found = text.find(separator); found != std::string::npos;
         found = text.find(separator, start)) {
        pieces.push_back(text.substr(start, found - start));
        start = found + separator.size();
    }
    // For "a,,b," split at "," the loop gives "a", "" and "b" and leaves start at 5, the text's
    // size, so nothing is added here.
    if (start < text.size()) {
        pieces.push_back(text.substr(start));
    }
    return pieces;
}

std::unique_ptr<char[]> Util::setChar2Char(const char* /*a*/, const char* b) {
    // A null b counts as length zero; the result is then just the terminator.
    const std::size_t length = b ? std::strlen(b) : 0;
    auto copy = std::make_unique<char[]>(length + 1);
    if (length > 0) {
        std::memcpy(copy.get(), b, length);
    }
    copy[length] = '\0';
    return copy;
}
