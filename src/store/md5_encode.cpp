/*
 * Hashes a whole text in one call through a temporary MD5 object.
 */
#include "store/md5_encode.h"

#include "store/md5.h"

std::string MD5Encode(const std::string& text) {
    return MD5(text).toString();
}
