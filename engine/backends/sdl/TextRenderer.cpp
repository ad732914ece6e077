/*
 * Turns text into white textures and keeps them between frames. A request is first looked up by a
 * key of text and style; on a miss it picks a font, which starts the library on first need, sets
 * up the layout, renders a surface and makes a texture of it. Fonts stay open until the renderer
 * is destroyed, while rasters are stamped with the frame counter at each request and freed once
 * idle, so EndFrame must run once a frame.
 */
#include "engine/backends/sdl/TextRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "engine/backends/sdl/FontLocator.h"
#include "engine/backends/sdl/MediaLibraries.h"
#include "engine/backends/sdl/TextLibrary.h"
#include "engine/core/Log.h"

namespace engine::sdl {

namespace {

constexpr int64_t kIdleFramesBeforeFree = 90;
constexpr int kLargestPixelSize = 512;

std::string FontKey(const std::string& path, int pixelSize) {
    return path + '#' + std::to_string(pixelSize);
}

// A control character parts the fields so that neighbours cannot run together: without it, size 12
// with wrap 3 and size 1 with wrap 23 would both read 123.
std::string TextKey(const std::string& text, const TextStyle& style) {
    return style.fontPath + '\x1f' + std::to_string(style.pixelSize) + '\x1f' +
           std::to_string(style.wrapWidth) + '\x1f' +
           std::to_string(static_cast<int>(style.align)) + '\x1f' + style.script + '\x1f' +
           (style.rightToLeft ? "r" : "l") + '\x1f' + text;
}

int WrappedAlign(TextAlign align) {
    switch (align) {
        case TextAlign::Center:
            return TTF_WRAPPED_ALIGN_CENTER;
        case TextAlign::Right:
            return TTF_WRAPPED_ALIGN_RIGHT;
        case TextAlign::Left:
            break;
    }
    return TTF_WRAPPED_ALIGN_LEFT;
}

}  // namespace

TextRenderer::TextRenderer(SDL_Renderer* renderer) : renderer_(renderer) {}

TextRenderer::~TextRenderer() {
    for (auto& [key, entry] : rasters_) {
        SDL_DestroyTexture(entry.raster.texture);
    }
    // Fonts are closed before Quit shuts down the library they belong to; a font in the map
    // implies that Start succeeded, so text_ is set.
    for (auto& [key, font] : fonts_) {
        text_->CloseFont(font);
    }
    if (started_) {
        text_->Quit();
    }
}

// The text library's own start is counted, so every renderer starts and
// ends its share; the first text of the run waits for the library.
bool TextRenderer::Start() {
    // Tried once: after a failure failed_ keeps later calls from trying and logging again, and
    // started_ stays false, so the destructor skips Quit.
    if (text_ == nullptr && !failed_) {
        text_ = MediaLibraries::Text();
        started_ = text_ != nullptr && text_->Init() == 0;
        if (!started_) {
            failed_ = true;
            Log::Error("Text cannot be drawn: " + (text_ == nullptr ? MediaLibraries::Failure()
                                                                    : std::string(SDL_GetError())));
        }
    }
    return started_;
}

// The pointer leads into the map, where entries stay put as others are added; it holds until
// EndFrame frees that entry.
const Raster* TextRenderer::Get(const std::string& text, const TextStyle& style) {
    if (text.empty()) {
        return nullptr;
    }
    const std::string key = TextKey(text, style);
    if (auto found = rasters_.find(key); found != rasters_.end()) {
        found->second.lastUsed = frame_;
        return &found->second.raster;
    }
    TTF_Font* font = FontFor(style);
    if (font == nullptr) {
        return nullptr;
    }
    // One open font serves many styles, so alignment and direction are set again before each
    // render.
    text_->SetFontWrappedAlign(font, WrappedAlign(style.align));
    if (!style.script.empty()) {
        text_->SetFontScriptName(font, style.script.c_str());
    }
    text_->SetFontDirection(font, style.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    const SDL_Color white{255, 255, 255, 255};
    // A negative wrap width becomes 0, since the unsigned cast would make it huge.
    SDL_Surface* surface = text_->RenderUtf8BlendedWrapped(
        font, text.c_str(), white, static_cast<Uint32>(std::max(style.wrapWidth, 0)));
    if (surface == nullptr) {
        return nullptr;
    }
    Raster raster;
    raster.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    raster.width = surface->w;
    raster.height = surface->h;
    SDL_FreeSurface(surface);
    if (raster.texture == nullptr) {
        return nullptr;
    }
    SDL_SetTextureBlendMode(raster.texture, SDL_BLENDMODE_BLEND);
    auto& entry = rasters_[key];
    entry = Entry{raster, frame_};
    return &entry.raster;
}

std::u32string TextRenderer::MissingGlyphs(const std::string& text, const TextStyle& style) {
    TTF_Font* font = FontFor(style);
    std::u32string missing;
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    for (size_t i = 0; i < text.size();) {
        const unsigned char lead = bytes[i];
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // For the bytes C3 A9 the length is 2, the mask 0x7F >> 2 = 0x1F leaves 3, and 3 << 6 |
        // 0x29 gives U+00E9; the bound on i + k keeps a cut-off last character from reading past
        // the end.
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length && i + k < text.size(); ++k) {
            code = (code << 6) | (bytes[i + k] & 0x3F);
        }
        i += length;
        if (code < 0x20 || code == 0x7F) {
            continue;
        }
        if (font == nullptr || text_->GlyphIsProvided32(font, static_cast<Uint32>(code)) == 0) {
            missing.push_back(code);
        }
    }
    return missing;
}

TTF_Font* TextRenderer::FontFor(const TextStyle& style) {
    if (!Start()) {
        return nullptr;
    }
    const int pixelSize = std::clamp(style.pixelSize, 1, kLargestPixelSize);
    if (!style.fontPath.empty()) {
        if (TTF_Font* own = Open(style.fontPath, pixelSize)) {
            return own;
        }
    }
    return Open(FontLocator::FallbackFont(), pixelSize);
}

TTF_Font* TextRenderer::Open(const std::string& path, int pixelSize) {
    const std::string key = FontKey(path, pixelSize);
    if (auto found = fonts_.find(key); found != fonts_.end()) {
        return found->second;
    }
    // Failure is remembered by path alone, so one failed size rules out sizes not yet open, while
    // fonts already open are still found above.
    if (failedFonts_.contains(path)) {
        return nullptr;
    }
    TTF_Font* font = path.empty() ? nullptr : text_->OpenFont(path.c_str(), pixelSize);
    if (font == nullptr) {
        failedFonts_.insert(path);
        Log::Warning("Font not loaded: " + (path.empty() ? std::string("(no fallback font found)")
                                                         : path + " (" + SDL_GetError() + ")"));
        return nullptr;
    }
    fonts_.emplace(key, font);
    return font;
}

void TextRenderer::EndFrame() {
    ++frame_;
    for (auto it = rasters_.begin(); it != rasters_.end();) {
        // A raster last used in frame 10 survives at frame 100 (90 idle) and is freed at 101.
        if (frame_ - it->second.lastUsed > kIdleFramesBeforeFree) {
            SDL_DestroyTexture(it->second.raster.texture);
            it = rasters_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine::sdl
