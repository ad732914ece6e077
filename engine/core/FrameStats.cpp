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
    const auto rank = static_cast<size_t>(std::ceil(fraction * static_cast<double>(sorted.size())));
    return sorted[std::clamp<size_t>(rank, 1, sorted.size()) - 1];
}

}  // namespace

FrameStats::Measure::Measure(FrameStats* stats) : stats_(stats) {
    if (stats_ != nullptr) {
        start_ = ProcessMilliseconds();
    }
}

FrameStats::Measure::~Measure() {
    if (stats_ != nullptr) {
        stats_->Add(ProcessMilliseconds() - start_);
    }
}

double FrameStats::ProcessMilliseconds() {
    return static_cast<double>(std::clock()) * 1000.0 / CLOCKS_PER_SEC;
}

std::string FrameStats::Line() const {
    std::vector<double> sorted = frames_;
    std::sort(sorted.begin(), sorted.end());
    const bool any = !sorted.empty();
    std::ostringstream line;
    line << std::fixed << std::setprecision(3) << "frames: n=" << sorted.size()
         << " median=" << (any ? Rank(sorted, 0.5) : 0.0)
         << " p95=" << (any ? Rank(sorted, 0.95) : 0.0) << " max=" << (any ? sorted.back() : 0.0);
    return line.str();
}

}  // namespace engine
