#include "engine/render/bitmap_font.h"

#include <cstdlib>
#include <sstream>

#include "engine/platform/file_utils.h"
#include "engine/platform/log.h"
#include "engine/render/texture_cache.h"

namespace engine {
namespace {

// The key=value pairs of one line; values may be quoted.
std::unordered_map<std::string, std::string> readPairs(const std::string& line, size_t start) {
    std::unordered_map<std::string, std::string> pairs;
    size_t at = start;
    while (at < line.size()) {
        while (at < line.size() && (line[at] == ' ' || line[at] == '\t' || line[at] == '\r')) {
            ++at;
        }
        size_t equals = line.find('=', at);
        if (equals == std::string::npos) {
            break;
        }
        std::string key = line.substr(at, equals - at);
        at = equals + 1;
        std::string value;
        if (at < line.size() && line[at] == '"') {
            size_t close = line.find('"', at + 1);
            if (close == std::string::npos) {
                close = line.size();
            }
            value = line.substr(at + 1, close - at - 1);
            at = close + 1;
        } else {
            size_t end = line.find_first_of(" \t\r", at);
            if (end == std::string::npos) {
                end = line.size();
            }
            value = line.substr(at, end - at);
            at = end;
        }
        pairs[key] = value;
    }
    return pairs;
}

bool readNumber(const std::unordered_map<std::string, std::string>& pairs, const char* key,
                float& out) {
    auto found = pairs.find(key);
    if (found == pairs.end()) {
        return false;
    }
    char* end = nullptr;
    out = std::strtof(found->second.c_str(), &end);
    return end != found->second.c_str();
}

std::string folderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

std::optional<BitmapFont> BitmapFont::parse(const std::string& text, std::string* error) {
    auto fail = [&](const std::string& why) -> std::optional<BitmapFont> {
        if (error) {
            *error = why;
        }
        return std::nullopt;
    };
    BitmapFont font;
    bool haveCommon = false;
    std::istringstream lines(text);
    std::string line;
    int lineNumber = 0;
    while (std::getline(lines, line)) {
        ++lineNumber;
        size_t space = line.find(' ');
        std::string tag = line.substr(0, space);
        size_t rest = space == std::string::npos ? line.size() : space;
        if (tag == "common") {
            auto pairs = readPairs(line, rest);
            if (!readNumber(pairs, "lineHeight", font.lineHeight_)) {
                return fail("common line without lineHeight");
            }
            readNumber(pairs, "base", font.base_);
            haveCommon = true;
        } else if (tag == "page") {
            auto pairs = readPairs(line, rest);
            if (pairs["id"] == "0") {
                font.pageFile_ = pairs["file"];
            }
        } else if (tag == "char") {
            auto pairs = readPairs(line, rest);
            float id = 0;
            BitmapGlyph glyph;
            if (!readNumber(pairs, "id", id) || !readNumber(pairs, "x", glyph.x) ||
                !readNumber(pairs, "y", glyph.y) || !readNumber(pairs, "width", glyph.width) ||
                !readNumber(pairs, "height", glyph.height) ||
                !readNumber(pairs, "xadvance", glyph.xAdvance)) {
                return fail("malformed char on line " + std::to_string(lineNumber));
            }
            readNumber(pairs, "xoffset", glyph.xOffset);
            readNumber(pairs, "yoffset", glyph.yOffset);
            if (glyph.width < 0 || glyph.height < 0) {
                return fail("negative glyph size on line " + std::to_string(lineNumber));
            }
            font.glyphs_[static_cast<int>(id)] = glyph;
        } else if (tag == "kerning") {
            auto pairs = readPairs(line, rest);
            float first = 0, second = 0, amount = 0;
            if (readNumber(pairs, "first", first) && readNumber(pairs, "second", second) &&
                readNumber(pairs, "amount", amount)) {
                font.kernings_[{static_cast<int>(first), static_cast<int>(second)}] = amount;
            }
        }
    }
    if (!haveCommon) {
        return fail("no common line");
    }
    if (font.pageFile_.empty()) {
        return fail("no page 0");
    }
    return font;
}

const BitmapGlyph* BitmapFont::glyph(int code) const {
    auto found = glyphs_.find(code);
    return found == glyphs_.end() ? nullptr : &found->second;
}

float BitmapFont::kerning(int first, int second) const {
    if (kernings_.empty()) {
        return 0;
    }
    auto found = kernings_.find({first, second});
    return found == kernings_.end() ? 0 : found->second;
}

BitmapFontCache& BitmapFontCache::shared() {
    static BitmapFontCache cache;
    return cache;
}

BitmapFontPtr BitmapFontCache::load(const std::string& path) {
    auto found = fonts_.find(path);
    if (found != fonts_.end()) {
        return found->second;
    }
    if (failed_.count(path)) {
        return nullptr;
    }
    auto fail = [&](const std::string& why) -> BitmapFontPtr {
        failed_.insert(path);
        ENGINE_LOGW("font", "bitmap font %s: %s", path.c_str(), why.c_str());
        return nullptr;
    };
    std::optional<std::string> text = FileUtils::readFile(FileUtils::fullPathForAsset(path));
    if (!text) {
        return fail("missing");
    }
    std::string error;
    std::optional<BitmapFont> font = BitmapFont::parse(*text, &error);
    if (!font) {
        return fail(error);
    }
    TexturePtr page = TextureCache::shared().load(folderOf(path) + font->pageFile());
    if (!page) {
        return fail("its page " + font->pageFile() + " cannot be read");
    }
    font->setPage(std::move(page));
    auto shared = std::make_shared<const BitmapFont>(std::move(*font));
    fonts_[path] = shared;
    return shared;
}

BitmapFontPtr BitmapFontCache::add(const std::string& path, const std::string& description,
                                   TexturePtr page) {
    auto found = fonts_.find(path);
    if (found != fonts_.end()) {
        return found->second;
    }
    std::string error;
    std::optional<BitmapFont> font = BitmapFont::parse(description, &error);
    if (!font || !page) {
        ENGINE_LOGW("font", "bitmap font %s: %s", path.c_str(),
                    font ? "no page picture" : error.c_str());
        return nullptr;
    }
    font->setPage(std::move(page));
    failed_.erase(path);
    auto shared = std::make_shared<const BitmapFont>(std::move(*font));
    fonts_[path] = shared;
    return shared;
}

void BitmapFontCache::clear() {
    fonts_.clear();
    failed_.clear();
}

}  // namespace engine
