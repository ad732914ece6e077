#pragma once

#include <SDL_image.h>

#include <string>

#include "engine/backends/sdl/SharedLibrary.h"

// Every picture library function the game calls, as (member, function): one
// list serves the browser build's table of linked functions and the
// desktop's lookups.
#define PLENKOR_IMAGE_FUNCTIONS(X)         \
    X(Load, IMG_Load)                      \
    X(LoadSizedSvgRw, IMG_LoadSizedSVG_RW) \
    X(SavePngRw, IMG_SavePNG_RW)

namespace engine::sdl {

// The picture library's functions the game calls (SVG rasters, bitmaps,
// screenshots). On the desktop it is opened while the window opens instead of
// being linked: with the codecs it brings (PNG, JPEG, TIFF, WebP and theirs)
// binding it before `main` held back the first frame. The browser build links
// everything, so there the table holds the linked functions.
class ImageLibrary {
public:
    // The library's name as the dynamic loader knows it.
    static constexpr const char* kFileName = "libSDL2_image-2.0.so.0";

    // Opens the library and finds every function; touches no state of SDL,
    // so a thread of its own may call it while SDL starts on the main one.
    static OpenedLibrary<ImageLibrary> Open(const std::string& fileName = kFileName);

#define PLENKOR_IMAGE_MEMBER(member, function) decltype(&function) member = nullptr;
    PLENKOR_IMAGE_FUNCTIONS(PLENKOR_IMAGE_MEMBER)
#undef PLENKOR_IMAGE_MEMBER
};

}  // namespace engine::sdl
