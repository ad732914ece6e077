#pragma once

#include <cstddef>

namespace engine {

// The most the game reads from any one file and how deep a JSON document may
// nest. A file past a limit is refused with a message naming the file and the
// limit, so a damaged or hostile file costs a line in the log, not the memory
// or the stack of the machine. docs/LIMITS.md gives each limit its reason.
struct FileLimits {
    static constexpr size_t kMapBytes = 4u << 20;
    static constexpr size_t kTilesetBytes = 1u << 20;
    static constexpr size_t kTableBytes = 1u << 20;  // sprite, sound, colour and config tables
    static constexpr size_t kStringTableBytes = 4u << 20;
    static constexpr size_t kReplayBytes = 16u << 20;
    static constexpr size_t kSoundFileBytes = 32u << 20;
    static constexpr size_t kImageFileBytes = 16u << 20;
    static constexpr int kJsonDepth = 64;
    // A sound is decoded whole at the mixer's rate: its length bounds its memory.
    static constexpr float kLongestClipSeconds = 180.0f;
    static constexpr size_t kMostClipBytes = 48u << 20;
};

}  // namespace engine
