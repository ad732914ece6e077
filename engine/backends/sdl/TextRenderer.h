#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/backends/sdl/TextureCache.h"

struct SDL_Renderer;
struct _TTF_Font;  // SDL_ttf's font type

namespace engine::sdl {

class TextLibrary;

enum class TextAlign : int32_t { Left = 0, Center = 1, Right = 2 };

// What a piece of text looks like, apart from its colour (colour is applied
// when it is drawn, so one raster serves every colour).
struct TextStyle {
    std::string fontPath;  // empty: the fallback font
    int pixelSize = 24;
    int wrapWidth = 0;  // pixels; 0: one line per line break
    TextAlign align = TextAlign::Left;
    std::string script;  // ISO 15924 code for shaping ("Latn", "Cyrl"); empty: guessed
    bool rightToLeft = false;
};

// Lays out and rasterises UTF-8 text through SDL_ttf (shaped by HarfBuzz) in
// white, cached by text and style. A font file that cannot be opened is logged
// once by name and the fallback font is used in its place.
class TextRenderer {
public:
    explicit TextRenderer(SDL_Renderer* renderer);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // nullptr for empty text or when no font at all can be opened.
    const Raster* Get(const std::string& text, const TextStyle& style);
    // The characters of UTF-8 text that the style's font has no glyph for
    // (line breaks and other control characters aside): SDL_ttf never falls
    // back to another font, so these would be drawn as empty boxes. The whole
    // text when no font can be opened.
    std::u32string MissingGlyphs(const std::string& text, const TextStyle& style);
    void EndFrame();

private:
    struct Entry {
        Raster raster;
        int64_t lastUsed = 0;
    };

    // False when the text library cannot serve (logged once).
    bool Start();
    _TTF_Font* FontFor(const TextStyle& style);
    _TTF_Font* Open(const std::string& path, int pixelSize);

    SDL_Renderer* renderer_;
    const TextLibrary* text_ = nullptr;
    bool started_ = false;
    bool failed_ = false;
    std::unordered_map<std::string, _TTF_Font*> fonts_;  // by path and size
    std::unordered_set<std::string> failedFonts_;
    std::unordered_map<std::string, Entry> rasters_;
    int64_t frame_ = 0;
};

}  // namespace engine::sdl
