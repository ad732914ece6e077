#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>

#include "engine/backends/sdl/SvgText.h"

namespace sdltest {
namespace {

struct ShapesCase {
    const char* svg;
    bool onlyRectangles;
};

// Only pictures of rectangles (or of nothing) are rendered on opening to look
// for rows of one colour: a gradient's or a group's name must not pass for
// another shape, and no other shape may pass for a rectangle.
TEST(SvgShapes, OnlyPicturesOfRectanglesAreTakenForThem) {
    const ShapesCase cases[] = {
        {R"svg(<svg width="4" height="4"><rect width="4" height="4" fill="#000"/></svg>)svg", true},
        {R"svg(<svg><defs><linearGradient id="g" x2="0" y2="1"><stop offset="0"/></linearGradient>)svg"
         R"svg(</defs><g opacity="0.5"><rect width="4" height="4" fill="url(#g)"/></g></svg>)svg",
         true},
        {R"svg(<svg><rect width="4" height="2"/><path d="M0 2 H4 V4 H0 Z"/></svg>)svg", false},
        {R"svg(<svg><circle r="2"/></svg>)svg", false},
        {R"svg(<svg><rect width="4" height="1"/><line x2="4" y2="4"/></svg>)svg", false},
        {R"svg(<svg><rect width="4" height="1"/><polyline points="0,0 4,4"/></svg>)svg", false},
        {R"svg(<svg><rect width="4" height="1"/><use href="#shape"/></svg>)svg", false},
        {R"svg(<svg><rect width="4" height="1"/><text>A</text></svg>)svg", false},
        {R"svg(<svg><rect width="4" height="1"/><ellipse rx="2" ry="1"/></svg>)svg", false},
        // An empty frame of an animated bar is one colour a row too.
        {R"svg(<svg width="4" height="4"></svg>)svg", true},
    };
    for (const ShapesCase& c : cases) {
        EXPECT_EQ(engine::sdl::DrawsOnlyRectangles(c.svg), c.onlyRectangles) << c.svg;
    }
}

struct SizeCase {
    const char* svg;
    std::optional<std::pair<int, int>> size;
};

// Only whole pixels are taken at their word; anything else is left to the
// renderer. The root's own attributes count, not a longer name ending alike
// nor a shape's inside it.
TEST(SvgText, ThePicturesOwnSizeIsReadOnlyWhenItSaysItInWholePixels) {
    using Size = std::pair<int, int>;
    const SizeCase cases[] = {
        {R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="32"></svg>)svg",
         Size{64, 32}},
        {R"svg(<?xml version="1.0"?><svg height="20px" width="10px"/>)svg", Size{10, 20}},
        {R"svg(<svg stroke-width="3" width="10" line-height="9" height="5"/>)svg", Size{10, 5}},
        {R"svg(<svg width="12.5" height="4"/>)svg", std::nullopt},
        {R"svg(<svg width="50%" height="4"/>)svg", std::nullopt},
        {R"svg(<svg width="2mm" height="4"/>)svg", std::nullopt},
        {R"svg(<svg width="0" height="4"/>)svg", std::nullopt},
        {R"svg(<svg width="4"/>)svg", std::nullopt},
        {R"svg(<svg viewBox="0 0 4 4"><rect width="4" height="4"/></svg>)svg", std::nullopt},
        {R"svg(<svgx width="4" height="4"/>)svg", std::nullopt},
    };
    for (const SizeCase& c : cases) {
        EXPECT_EQ(engine::sdl::DeclaredSize(c.svg), c.size) << c.svg;
    }
}

// The size read must be the one the renderer makes of the picture by itself.
TEST(SvgText, TheSizeReadIsTheRenderersOwn) {
    int read = 0;
    for (const auto& entry : std::filesystem::directory_iterator(PLENKOR_TEST_DATA_DIR)) {
        if (entry.path().extension() != ".svg") {
            continue;
        }
        std::ifstream file(entry.path(), std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(file)),
                               std::istreambuf_iterator<char>());
        if (text.find("<svg") == std::string::npos) {
            continue;  // the renderer leaks on what is not an SVG picture
        }
        const auto declared = engine::sdl::DeclaredSize(text);
        SDL_RWops* stream = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
        SDL_Surface* rendered = IMG_LoadSizedSVG_RW(stream, 0, 0);
        SDL_RWclose(stream);
        if (declared && rendered != nullptr) {
            EXPECT_EQ(*declared, std::make_pair(rendered->w, rendered->h)) << entry.path();
            ++read;
        }
        SDL_FreeSurface(rendered);
    }
    EXPECT_GT(read, 0);
}

}  // namespace
}  // namespace sdltest
