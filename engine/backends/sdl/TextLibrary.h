#pragma once

#include <SDL_ttf.h>

#include <string>

#include "engine/backends/sdl/SharedLibrary.h"

// Every text library function the game calls, as (member, function): one
// list serves the browser build's table of linked functions and the
// desktop's lookups.
#define PLENKOR_TEXT_FUNCTIONS(X)                               \
    X(Init, TTF_Init)                                           \
    X(Quit, TTF_Quit)                                           \
    X(OpenFont, TTF_OpenFont)                                   \
    X(CloseFont, TTF_CloseFont)                                 \
    X(SetFontWrappedAlign, TTF_SetFontWrappedAlign)             \
    X(SetFontScriptName, TTF_SetFontScriptName)                 \
    X(SetFontDirection, TTF_SetFontDirection)                   \
    X(RenderUtf8BlendedWrapped, TTF_RenderUTF8_Blended_Wrapped) \
    X(GlyphIsProvided32, TTF_GlyphIsProvided32)

namespace engine::sdl {

// The text library's functions the game calls (fonts, shaping, rasters of
// text). On the desktop it is opened while the window opens instead of being
// linked: with FreeType, HarfBuzz and what they bring, binding it before
// `main` held back the first frame, which shows no text before the scene's.
// The browser build links everything, so there the table holds the linked
// functions.
class TextLibrary {
public:
    // The library's name as the dynamic loader knows it.
    static constexpr const char* kFileName = "libSDL2_ttf-2.0.so.0";

    // Opens the library and finds every function; touches no state of SDL,
    // so a thread of its own may call it while SDL starts on the main one.
    static OpenedLibrary<TextLibrary> Open(const std::string& fileName = kFileName);

#define PLENKOR_TEXT_MEMBER(member, function) decltype(&function) member = nullptr;
    PLENKOR_TEXT_FUNCTIONS(PLENKOR_TEXT_MEMBER)
#undef PLENKOR_TEXT_MEMBER
};

}  // namespace engine::sdl
