#include <gtest/gtest.h>

#include <cstdlib>

// Every test program runs without a window, a sound card or the machine's
// language, whoever starts it: ctest, a debugger, or a developer's shell.
// Settings already in the environment win.
int main(int argc, char** argv) {
    ::setenv("SDL_VIDEODRIVER", "dummy", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    ::setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 0);
    ::setenv("LC_ALL", "C.UTF-8", 0);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
