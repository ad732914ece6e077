// The replay reader: a replay it accepts stays within its limits and comes
// back the same from its own serialisation.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzChecks.h"
#include "scenes/Replay.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const scenes::ReplayReadResult read = scenes::ParseReplay(text, "fuzzed.replay.json");
    if (!read.replay) {
        // The error must open with the name handed to ParseReplay, then a colon and a space, so a
        // reader sees the file before the reason.
        fuzz::Require(read.error.starts_with("fuzzed.replay.json: "), "a refusal names the file");
        return 0;
    }
    const scenes::Replay& replay = *read.replay;
    fuzz::Require(replay.fixedStep >= scenes::ReplayLimits::kShortestStep &&
                      replay.frames <= scenes::ReplayLimits::kMostFrames,
                  "an accepted replay ends soon");
    // Inputs have their own bound, looser than the one on frames: the last one must come before
    // twice kMostFrames.
    fuzz::Require(replay.LastInputFrame() < 2 * scenes::ReplayLimits::kMostFrames,
                  "the last input frame is bounded");
    // The second read gets another name, which plays no part in the comparison; that covers the
    // number of inputs, the frames and the seed. Testing again.replay first keeps a refused second
    // read from being dereferenced.
    const scenes::ReplayReadResult again =
        scenes::ParseReplay(scenes::SerializeReplay(replay), "again.replay.json");
    fuzz::Require(again.replay && again.replay->inputs.size() == replay.inputs.size() &&
                      again.replay->frames == replay.frames && again.replay->seed == replay.seed,
                  "an accepted replay round-trips");
    return 0;
}
