/*
 * Opens TrueType fonts on demand, keeps each under its name and size, and turns text into
 * textures. Drawing a text asks for the open font, which asks for a file by name; the library
 * starts with the first font that is not already in the map. Clearing closes the fonts before it
 * stops the library, and handles given out earlier are dead from then on.
 */
#include "engine/render/ttf_fonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/platform/file_utils.h"
#include "engine/platform/log.h"
#include "engine/render/sdl_drawing.h"

namespace engine {
namespace {

// Debian's fonts-dejavu-core, which the setup script installs.
const char* const kFallbackFonts[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/TTF/DejaVuSans.ttf",
};

}  // namespace

TtfFonts& TtfFonts::shared() {
    static TtfFonts fonts;
    return fonts;
}

TtfFonts::~TtfFonts() {
    clear();
}

std::string TtfFonts::resolve(const std::string& name) const {
    if (!name.empty()) {
        // The length test wants at least one character before the extension. "Arial.ttf" is tried
        // as it stands before the folders; "Arial" leaves the first candidate empty, and the loop
        // skips it.
        bool hasExtension = name.size() > 4 && (name.ends_with(".ttf") || name.ends_with(".otf"));
        std::string candidates[] = {hasExtension ? name : "", "fonts/" + name + ".ttf",
                                    "font/" + name + ".ttf", name + ".ttf"};
        for (const std::string& candidate : candidates) {
            if (candidate.empty()) {
                continue;
            }
            std::string full = FileUtils::fullPathForAsset(candidate);
            if (FileUtils::fileExists(full)) {
                return full;
            }
        }
    }
    for (const char* fallback : kFallbackFonts) {
        if (FileUtils::fileExists(fallback)) {
            return fallback;
        }
    }
    return {};
}

TTF_Font* TtfFonts::font(const std::string& name, int size) {
    // Corrected before the key is built, so sizes 0 and 12 of one name share an entry.
    if (size <= 0) {
        size = 12;
    }
    auto key = std::make_pair(name, size);
    auto found = fonts_.find(key);
    // A stored null counts as found: a name and size that failed once give null again without a
    // new search of the disk, until clear.
    if (found != fonts_.end()) {
        return found->second;
    }
    // A failed start is not stored, so each later request tries again, while the warning comes
    // once, kept under the empty name.
    if (!started_) {
        if (TTF_Init() != 0) {
            if (!reported_[""]) {
                reported_[""] = true;
                ENGINE_LOGW("font", "the TrueType library does not start: %s", TTF_GetError());
            }
            return nullptr;
        }
        started_ = true;
    }
    std::string file = resolve(name);
    TTF_Font* opened = file.empty() ? nullptr : TTF_OpenFont(file.c_str(), size);
    if (!opened && !reported_[name]) {
        reported_[name] = true;
        ENGINE_LOGW("font", "no font file for \"%s\"; its labels stay empty", name.c_str());
    }
    fonts_[key] = opened;
    return opened;
}

TexturePtr TtfFonts::render(const std::string& name, int size, const std::string& text,
                            Align align) {
    if (text.empty()) {
        return nullptr;
    }
    TTF_Font* ttf = font(name, size);
    if (!ttf) {
        return nullptr;
    }
    // The alignment is a setting of the font handle, which all texts of this name and size share,
    // so it is set anew before each drawing.
    TTF_SetFontWrappedAlign(ttf, align == Align::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                 : align == Align::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                         : TTF_WRAPPED_ALIGN_CENTER);
    // Wrapped at line breaks only, so several lines keep their alignment.
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended_Wrapped(ttf, text.c_str(), SDL_Color{255, 255, 255, 255}, 0);
    if (!surface) {
        ENGINE_LOGW("font", "cannot draw text with \"%s\": %s", name.c_str(), TTF_GetError());
        return nullptr;
    }
    return textureFromSurface(surface, "text:" + name);
}

void TtfFonts::clear() {
    for (auto& [key, ttf] : fonts_) {
        if (ttf) {
            TTF_CloseFont(ttf);
        }
    }
    // reported_ is kept, so a font that was warned about stays quiet after a clear.
    fonts_.clear();
    if (started_) {
        TTF_Quit();
        started_ = false;
    }
}

}  // namespace engine
