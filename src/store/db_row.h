#pragma once

#include <map>
#include <string>
#include <vector>

// One row of a select: column name -> value text (NULL reads as the empty text).
using DBRow = std::map<std::string, std::string>;
using DBRows = std::vector<DBRow>;

// The text of a column, empty when the row lacks it.
inline std::string columnText(const DBRow& row, const std::string& column) {
    const auto found = row.find(column);
    return found == row.end() ? std::string() : found->second;
}
