#include <gtest/gtest.h>

#include <string>

#include "engine/backends/sdl/MixerLibrary.h"

namespace sdltest {
namespace {

using engine::sdl::LoadedMixer;
using engine::sdl::MixerLibrary;

TEST(MixerLibrary, TheSystemsMixerHasEveryFunctionTheGameCalls) {
    const LoadedMixer loaded = MixerLibrary::Load();
    ASSERT_NE(loaded.library, nullptr) << loaded.failure;
    EXPECT_TRUE(loaded.failure.empty());
}

// Either way the game starts silently instead of failing: what it logs must
// say which library and why.
TEST(MixerLibrary, AnUnusableLibraryIsRefusedWithItsReason) {
    struct Case {
        const char* file;
        const char* reason;
    };
    const Case cases[] = {
        {"libplenkor-no-such-mixer.so.0", "could not be opened"},
        {"libm.so.6", "no function Mix_Init"},
    };
    for (const Case& c : cases) {
        const LoadedMixer loaded = MixerLibrary::Load(c.file);
        EXPECT_EQ(loaded.library, nullptr) << c.file;
        EXPECT_NE(loaded.failure.find(c.file), std::string::npos) << loaded.failure;
        EXPECT_NE(loaded.failure.find(c.reason), std::string::npos) << loaded.failure;
    }
}

}  // namespace
}  // namespace sdltest
