#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"

namespace engine {
class Text;
}

namespace scenes {

class GameRuntime;

// For designers: rebuilds a level whenever its map file is saved, so that a
// change shows at once. A save the game refuses keeps the last good level
// running; the refusal is logged and shown over it until a good save.
class MapFileWatcher {
public:
    // Looks at the file after every few frames of the runtime's loop, for as
    // long as the watcher lives.
    MapFileWatcher(GameRuntime& runtime, std::string scene);

    // The level was built again this many times after saves.
    int Rebuilds() const { return rebuilds_; }
    // Why the last save was refused; empty once a save is good again.
    const std::string& Refusal() const { return refusal_; }

private:
    struct Stamp {
        std::filesystem::file_time_type written;
        std::uintmax_t size = 0;
        bool operator==(const Stamp&) const = default;
    };

    void AfterFrame();
    std::optional<Stamp> Look() const;
    void Rebuild();
    void Refuse(const std::string& why);

    GameRuntime& runtime_;
    std::string scene_;
    std::filesystem::path path_;
    std::optional<Stamp> seen_;
    int64_t frame_ = 0;
    int rebuilds_ = 0;
    std::string refusal_;
    engine::Ref<engine::Text> shown_;
    engine::Subscription frameEnded_;
};

}  // namespace scenes
