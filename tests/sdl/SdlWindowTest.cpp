#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/backends/sdl/SdlRuntime.h"
#include "engine/backends/sdl/SdlWindow.h"

namespace sdltest {
namespace {

const std::string kContent = PLENKOR_DEFAULT_CONTENT_DIR;

// The window's icon is set while the picture library is still being opened,
// so it must be a picture SDL reads itself; it keeps its transparency, or the
// desktop would show it on a black square.
TEST(SdlWindowIcon, TheGamesIconIsReadWithoutThePictureLibraryAndKeepsItsTransparency) {
    const engine::sdl::SdlRuntime runtime(engine::sdl::SdlRuntime::Video::Dummy);
    engine::sdl::SdlWindow window(engine::sdl::SdlWindow::Options{});
    struct Case {
        std::string file;
        bool shown;
    };
    const Case cases[] = {
        {kContent + "/icon/Plenkor.bmp", true},
        {kContent + "/sprites/VuzizShoppingCart/VuzizShoppingCart_SE.svg", false},
        {kContent + "/icon/no-such-icon.bmp", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(window.SetIcon(c.file), c.shown) << c.file;
    }

    SDL_Surface* icon = SDL_LoadBMP((kContent + "/icon/Plenkor.bmp").c_str());
    ASSERT_NE(icon, nullptr) << SDL_GetError();
    EXPECT_EQ(icon->w, icon->h);
    EXPECT_GE(icon->w, 32);
    ASSERT_NE(icon->format->Amask, 0u);
    const auto alphaAt = [icon](int x, int y) {
        const auto* row = static_cast<const Uint8*>(icon->pixels) + y * icon->pitch;
        Uint8 r = 0, g = 0, b = 0, a = 0;
        SDL_GetRGBA(reinterpret_cast<const Uint32*>(row)[x], icon->format, &r, &g, &b, &a);
        return a;
    };
    EXPECT_EQ(alphaAt(0, 0), 0);                        // a rounded corner
    EXPECT_EQ(alphaAt(icon->w / 2, icon->h / 2), 255);  // the trolley
    SDL_FreeSurface(icon);
}

}  // namespace
}  // namespace sdltest
