#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/backends/sdl/SdlRuntime.h"

namespace sdltest {
namespace {

std::optional<std::string> ComposeTable() {
    const char* value = std::getenv("XCOMPOSEFILE");
    return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
}

// The display starts without the input method's compose table, which the game
// does not need; the environment is the player's again once it has started,
// and a table the player names is never replaced.
TEST(SdlRuntime, TheDisplaysStartLeavesThePlayersComposeTableAsItWas) {
    const std::optional<std::string> before = ComposeTable();
    const std::optional<std::string> cases[] = {std::nullopt, std::string("players-compose-table")};
    for (const std::optional<std::string>& named : cases) {
        if (named) {
            setenv("XCOMPOSEFILE", named->c_str(), 1);
        } else {
            unsetenv("XCOMPOSEFILE");
        }
        {
            const engine::sdl::SdlRuntime runtime(engine::sdl::SdlRuntime::Video::Display);
            EXPECT_EQ(ComposeTable(), named);
        }
        EXPECT_EQ(ComposeTable(), named);
    }
    if (before) {
        setenv("XCOMPOSEFILE", before->c_str(), 1);
    } else {
        unsetenv("XCOMPOSEFILE");
    }
}

}  // namespace
}  // namespace sdltest
