#pragma once

#include <map>
#include <string>
#include <utility>

#include "engine/math/geometry.h"
#include "engine/render/texture.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

// TrueType fonts by name and size. A name is looked for as a font file among the assets
// ("fonts/NAME.ttf", "font/NAME.ttf", "NAME.ttf", or NAME itself when it is a path); a name
// without a file falls back to the system's sans-serif font, so text still shows.
class TtfFonts {
public:
    static TtfFonts& shared();
    ~TtfFonts();

    // The open font, or null (logged once per name) when neither the name nor the fallback
    // can be opened.
    TTF_Font* font(const std::string& name, int size);
    // The file a font name resolves to (empty when none).
    std::string resolve(const std::string& name) const;

    enum class Align { Left, Centre, Right };
    // The text drawn in white (tint it when drawing), its lines aligned; null for an empty text
    // or no font.
    TexturePtr render(const std::string& name, int size, const std::string& text,
                      Align align = Align::Centre);

    void clear();

private:
    bool started_ = false;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
    std::map<std::string, bool> reported_;
};

}  // namespace engine
