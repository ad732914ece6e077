#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The CPU time of each frame's work over a run (what the process spent on
// it, helper threads included; a wait for the next frame is not work), and
// its summary line for people and scripts.
//
//     FrameStats::Measure frame(stats);   // around one frame's work
class FrameStats {
public:
    class Measure {
    public:
        explicit Measure(FrameStats* stats);
        ~Measure();
        Measure(const Measure&) = delete;
        Measure& operator=(const Measure&) = delete;

    private:
        FrameStats* stats_;
        double start_ = 0.0;
        std::chrono::system_clock::time_point started_;
    };

    // A frame's work and the wall-clock time it started at.
    void Add(double milliseconds, std::chrono::system_clock::time_point started = {}) {
        frames_.push_back(milliseconds);
        starts_.push_back(started);
    }
    size_t Count() const { return frames_.size(); }
    // Each frame's milliseconds in the order they ran.
    const std::vector<double>& Frames() const { return frames_; }
    // "frames: n=<count> median=<ms> p95=<ms> max=<ms>", milliseconds with
    // three decimals (nearest-rank percentiles; zeros when no frame ran).
    std::string Line() const;
    // "<milliseconds> <seconds since the epoch it started at>" for each frame,
    // in order: a script that knows when it clicked can find the frames after.
    std::vector<std::string> LogLines() const;
    // Seconds since the epoch, microseconds after the point.
    static std::string EpochSeconds(std::chrono::system_clock::time_point when);
    // CPU milliseconds the whole process has used so far.
    static double ProcessMilliseconds();

    // A frame reached the screen (`scene`: it showed a scene, not an empty
    // window); the first ones' wall-clock times are kept, so that a script
    // that started the game can tell how long it took to show.
    void NoteShown(bool scene);
    // "first frame at <seconds since the epoch>" and "first scene frame at
    // <...>", microseconds; each only once such a frame was shown.
    std::vector<std::string> FirstShownLines() const;

private:
    std::vector<double> frames_;
    std::vector<std::chrono::system_clock::time_point> starts_;
    std::optional<std::chrono::system_clock::time_point> firstShown_;
    std::optional<std::chrono::system_clock::time_point> firstSceneShown_;
};

}  // namespace engine
