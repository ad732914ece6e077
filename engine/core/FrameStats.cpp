/*
 * Measures the CPU time of frames and turns it into text. A Measure adds one entry to its
 * FrameStats when it goes out of scope; Line then summarises a sorted copy, while LogLines prints
 * the entries in the order they were added. Durations come from the process clock and start times
 * from the wall clock. The first-shown times are separate and are set by NoteShown.
 */
#include "engine/core/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <iomanip>
#include <sstream>

namespace engine {

namespace {

// The value at or above `fraction` of the sorted values (nearest rank).
double Rank(const std::vector<double>& sorted, double fraction) {
    // Ranks count from 1: with 10 values, 0.5 gives ceil(5) = 5, the fifth smallest, and 0.95
    // gives ceil(9.5) = 10, the largest. The clamp lifts rank 0 to 1, and callers must pass at
    // least one value.
    const auto rank = static_cast<size_t>(std::ceil(fraction * static_cast<double>(sorted.size())));
    return sorted[std::clamp<size_t>(rank, 1, sorted.size()) - 1];
}

}  // namespace

FrameStats::Measure::Measure(FrameStats* stats) : stats_(stats) {
    // A null stats turns the measurement off, and neither clock is read.
    if (stats_ != nullptr) {
        start_ = ProcessMilliseconds();
        started_ = std::chrono::system_clock::now();
    }
}

FrameStats::Measure::~Measure() {
    if (stats_ != nullptr) {
        stats_->Add(ProcessMilliseconds() - start_, started_);
    }
}

double FrameStats::ProcessMilliseconds() {
    return static_cast<double>(std::clock()) * 1000.0 / CLOCKS_PER_SEC;
}

std::string FrameStats::Line() const {
    std::vector<double> sorted = frames_;
    std::sort(sorted.begin(), sorted.end());
    // Guards Rank and back(), which both need at least one value.
    const bool any = !sorted.empty();
    std::ostringstream line;
    line << std::fixed << std::setprecision(3) << "frames: n=" << sorted.size()
         << " median=" << (any ? Rank(sorted, 0.5) : 0.0)
         << " p95=" << (any ? Rank(sorted, 0.95) : 0.0) << " max=" << (any ? sorted.back() : 0.0);
    return line.str();
}

void FrameStats::NoteShown(bool scene) {
    const auto now = std::chrono::system_clock::now();
    if (!firstShown_) {
        firstShown_ = now;
    }
    if (scene && !firstSceneShown_) {
        firstSceneShown_ = now;
    }
}

std::string FrameStats::EpochSeconds(std::chrono::system_clock::time_point when) {
    const auto micro =
        std::chrono::duration_cast<std::chrono::microseconds>(when.time_since_epoch()).count();
    std::ostringstream text;
    // The padding keeps the fraction's leading zeros: 5000042 microseconds give 5.000042, not
    // 5.42.
    text << micro / 1000000 << '.' << std::setw(6) << std::setfill('0') << micro % 1000000;
    return text.str();
}

std::vector<std::string> FrameStats::LogLines() const {
    std::vector<std::string> lines;
    // Add pushes to both vectors, so one index serves frames_ and starts_.
    for (size_t i = 0; i < frames_.size(); ++i) {
        std::ostringstream line;
        line << frames_[i] << ' ' << EpochSeconds(starts_[i]);
        lines.push_back(line.str());
    }
    return lines;
}

namespace {

std::string ShownLine(const char* what, std::chrono::system_clock::time_point when) {
    return std::string(what) + " at " + FrameStats::EpochSeconds(when);
}

}  // namespace

std::vector<std::string> FrameStats::FirstShownLines() const {
    std::vector<std::string> lines;
    if (firstShown_) {
        lines.push_back(ShownLine("first frame", *firstShown_));
    }
    if (firstSceneShown_) {
        lines.push_back(ShownLine("first scene frame", *firstSceneShown_));
    }
    return lines;
}

}  // namespace engine
