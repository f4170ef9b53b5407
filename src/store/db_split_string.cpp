/*
 * Cuts a text at each separator and appends the pieces in order, so "a,,b" cut at commas gives
 * "a", "" and "b".
 */
#include "store/db_util.h"

void DBUtil::splitString(const std::string& text, char separator,
                         std::vector<std::string>& pieces) {
    std::size_t start = 0;
    for (std::size_t found = text.find(separator); found != std::string::npos;
         found = text.find(separator, start)) {
        pieces.push_back(text.substr(start, found - start));
        start = found + 1;
    }
    pieces.push_back(text.substr(start));
}
