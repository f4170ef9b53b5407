#pragma once

#include <string>

#include "store/db_row.h"

// Opens the save file on first use and runs one select under the store lock: the rows it yields,
// none when it fails. SQLite's result code goes to `code` when one is given.
DBRows selectFromStore(const std::string& sql, int* code = nullptr);
