/*
 * Turns the text of a font description into a BitmapFont and keeps finished fonts by path.
 * BitmapFont::parse feeds the lines one by one to a Reading, which fills the font's tables and
 * ends the parse at the first bad line. setPage then compares the glyph rectangles with the page
 * picture before the font takes it. Both ways into the cache, load and add, run these two steps in
 * that order and store the font only when both succeed, so a cached font has a page that covers
 * its glyphs.
 */
#include "engine/render/bitmap_font.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <sstream>

#include "engine/platform/file_utils.h"
#include "engine/platform/log.h"
#include "engine/render/texture_cache.h"

namespace engine {
namespace {

using Pairs = std::unordered_map<std::string, std::string>;

// The key=value pairs of one line; values may be quoted.
Pairs readPairs(const std::string& line, size_t start) {
    // From ` id=65 file="a b.png"` come id with 65 and file with a b.png. A key given twice keeps
    // its last value, and text after the last '=' pair is dropped.
    Pairs pairs;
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
            // Without a closing quote the value runs to the end of the line; `at` then lies past
            // the end, which stops the loop.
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

// What reading one key gave. A number that is there must be finite: an edited font with NaN or
// an infinity would carry it into the geometry handed to the renderer.
enum class Read { Absent, Number, Malformed };

// The number under a key when it lies in [lowest, highest] (NaN does not).
Read readInRange(const Pairs& pairs, const char* key, double lowest, double highest, double& out) {
    auto found = pairs.find(key);
    if (found == pairs.end()) {
        return Read::Absent;
    }
    // Only the start of the value has to be a number: "12px" reads as 12, while an empty value is
    // Malformed. `out` is overwritten even then, so callers use it only after Number.
    char* end = nullptr;
    out = std::strtod(found->second.c_str(), &end);
    // Comparisons with NaN are false, so the range test is negated as a whole; testing for `out <
    // lowest || out > highest` would let NaN through.
    if (end == found->second.c_str() || !(out >= lowest && out <= highest)) {
        return Read::Malformed;
    }
    return Read::Number;
}

// Leaves `out` alone unless a number was read, so an absent optional key keeps the caller's
// default.
Read readNumber(const Pairs& pairs, const char* key, float& out) {
    double value = 0;
    const Read read = readInRange(pairs, key, -FLT_MAX, FLT_MAX, value);
    if (read == Read::Number) {
        out = static_cast<float>(value);
    }
    return read;
}

// A character code: a number in int's range, of which the whole part counts.
Read readCode(const Pairs& pairs, const char* key, int& out) {
    double value = 0;
    // The upper limit is the largest double below 2147483648: 2147483647.5 passes and is cut to
    // 2147483647, whereas 2147483648 is refused because casting it to int would be undefined.
    const Read read = readInRange(pairs, key, INT_MIN, std::nextafter(INT_MAX + 1.0, 0.0), value);
    if (read == Read::Number) {
        out = static_cast<int>(value);
    }
    return read;
}

// The test for keys a line must have; sound() is the one for optional keys, which may be absent
// but not malformed.
bool present(Read read) {
    return read == Read::Number;
}

bool sound(Read read) {
    return read != Read::Malformed;
}

std::string folderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

// What the lines of a description add up to, gathered before it becomes a font.
struct BitmapFont::Reading {
    BitmapFont font;
    // A lineHeight of 0 is accepted, so the height itself cannot show whether a common line was
    // read.
    bool haveCommon = false;

    // Empty when the line is sound, else what is wrong with it.
    std::string readLine(const std::string& line) {
        size_t space = line.find(' ');
        std::string tag = line.substr(0, space);
        // A line without a space is all tag and gets no pairs, so a bare "char" fails for want of
        // its keys. Unknown tags and blank lines count as sound.
        Pairs pairs = readPairs(line, space == std::string::npos ? line.size() : space);
        if (tag == "common") {
            return readCommon(pairs);
        }
        if (tag == "page") {
            // The id is compared as text, and pages other than 0 are ignored. A missing file key
            // leaves pageFile_ empty, which parse reports as "no page 0".
            if (pairs["id"] == "0") {
                font.pageFile_ = pairs["file"];
            }
        } else if (tag == "char") {
            return readChar(pairs);
        } else if (tag == "kerning") {
            return readKerning(pairs);
        }
        return {};
    }

    std::string readCommon(const Pairs& pairs) {
        if (!present(readNumber(pairs, "lineHeight", font.lineHeight_))) {
            return "common line without lineHeight";
        }
        float base = 0;  // unused by the layout, but a damaged one marks a damaged file
        if (!sound(readNumber(pairs, "base", base))) {
            return "malformed base";
        }
        haveCommon = true;
        return {};
    }

    std::string readChar(const Pairs& pairs) {
        int code = 0;
        BitmapGlyph glyph;
        if (!present(readCode(pairs, "id", code)) || !present(readNumber(pairs, "x", glyph.x)) ||
            !present(readNumber(pairs, "y", glyph.y)) ||
            !present(readNumber(pairs, "width", glyph.width)) ||
            !present(readNumber(pairs, "height", glyph.height)) ||
            !present(readNumber(pairs, "xadvance", glyph.xAdvance)) ||
            !sound(readNumber(pairs, "xoffset", glyph.xOffset)) ||
            !sound(readNumber(pairs, "yoffset", glyph.yOffset))) {
            return "malformed char";
        }
        // setPage relies on this: its far-edge test would let a negative width or height pass.
        if (glyph.width < 0 || glyph.height < 0) {
            return "negative glyph size";
        }
        font.glyphs_[code] = glyph;
        return {};
    }

    // A pair without all three numbers is left out, as before; a number that is there but not
    // usable makes the font unusable.
    std::string readKerning(const Pairs& pairs) {
        int first = 0, second = 0;
        float amount = 0;
        const Read reads[] = {readCode(pairs, "first", first), readCode(pairs, "second", second),
                              readNumber(pairs, "amount", amount)};
        // Malformed is tested before absent, so a line with a bad amount and no second code still
        // fails the font.
        if (!std::all_of(std::begin(reads), std::end(reads), sound)) {
            return "malformed kerning";
        }
        if (std::all_of(std::begin(reads), std::end(reads), present)) {
            font.kernings_[{first, second}] = amount;
        }
        return {};
    }
};

std::optional<BitmapFont> BitmapFont::parse(const std::string& text, std::string* error) {
    auto fail = [&](const std::string& why) -> std::optional<BitmapFont> {
        if (error) {
            *error = why;
        }
        return std::nullopt;
    };
    Reading reading;
    std::istringstream lines(text);
    std::string line;
    for (int lineNumber = 1; std::getline(lines, line); ++lineNumber) {
        std::string why = reading.readLine(line);
        if (!why.empty()) {
            return fail(why + " on line " + std::to_string(lineNumber));
        }
    }
    if (!reading.haveCommon) {
        return fail("no common line");
    }
    if (reading.font.pageFile_.empty()) {
        return fail("no page 0");
    }
    // A member is not moved implicitly on return; without std::move the glyph and kerning tables
    // would be copied.
    return std::move(reading.font);
}

// The page must not be null; both cache methods check that before they call.
std::optional<std::string> BitmapFont::setPage(TexturePtr page) {
    const float width = static_cast<float>(page->width());
    const float height = static_cast<float>(page->height());
    for (const auto& [code, glyph] : glyphs_) {
        // Touching the edge is allowed: on a page 256 wide, a glyph at x 250 may be 6 wide but not
        // 7.
        if (glyph.x < 0 || glyph.y < 0 || glyph.width > width - glyph.x ||
            glyph.height > height - glyph.y) {
            return "glyph " + std::to_string(code) + " lies outside its " +
                   std::to_string(page->width()) + " x " + std::to_string(page->height()) + " page";
        }
    }
    page_ = std::move(page);
    return std::nullopt;
}

// The pointer leads into glyphs_, so it must not outlive the font.
const BitmapGlyph* BitmapFont::glyph(int code) const {
    auto found = glyphs_.find(code);
    return found == glyphs_.end() ? nullptr : &found->second;
}

// Order matters: the pair 65, 86 is a different entry from 86, 65. An unlisted pair gives 0.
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
        // Remembering the path spares later calls the file read and a repeated warning, until
        // clear() or a successful add().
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
    // The page is looked up beside the font: "fonts/a.fnt" naming "a.png" loads "fonts/a.png".
    TexturePtr page = TextureCache::shared().load(folderOf(path) + font->pageFile());
    if (!page) {
        return fail("its page " + font->pageFile() + " cannot be read");
    }
    if (std::optional<std::string> outside = font->setPage(std::move(page))) {
        return fail(*outside);
    }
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
    // A failure here is not entered in failed_, so a later load of the path may still read it from
    // the assets.
    if (!font || !page) {
        ENGINE_LOGW("font", "bitmap font %s: %s", path.c_str(),
                    font ? "no page picture" : error.c_str());
        return nullptr;
    }
    if (std::optional<std::string> outside = font->setPage(std::move(page))) {
        ENGINE_LOGW("font", "bitmap font %s: %s", path.c_str(), outside->c_str());
        return nullptr;
    }
    // Keeps a path from standing in both tables when an earlier load of it had failed.
    failed_.erase(path);
    auto shared = std::make_shared<const BitmapFont>(std::move(*font));
    fonts_[path] = shared;
    return shared;
}

// Fonts still held through a BitmapFontPtr live on; failed paths are tried again at the next load.
void BitmapFontCache::clear() {
    fonts_.clear();
    failed_.clear();
}

}  // namespace engine
