/*
 * Sends log messages through one replaceable sink shared by the whole process. The level functions
 * go through Write, which calls whatever CurrentSink holds; LogCapture swaps in a sink that stores
 * lines and puts the old one back when it ends.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <iostream>

namespace engine {
namespace {

void WriteToStderr(LogLevel level, std::string_view message) {
    // Indexed by the level's number, so the order must follow the enum.
    static constexpr const char* kPrefix[] = {"", "warning: ", "error: "};
    std::cerr << kPrefix[static_cast<int>(level)] << message << '\n';
}

Log::Sink& CurrentSink() {
    // Built on first use, so logging also works from constructors of other static objects.
    static Log::Sink sink = WriteToStderr;
    return sink;
}

}  // namespace

void Log::Info(std::string_view message) {
    Write(LogLevel::Info, message);
}
void Log::Warning(std::string_view message) {
    Write(LogLevel::Warning, message);
}
void Log::Error(std::string_view message) {
    Write(LogLevel::Error, message);
}

void Log::Write(LogLevel level, std::string_view message) {
    // An empty sink drops the message; calling an empty std::function would throw.
    if (CurrentSink()) {
        CurrentSink()(level, message);
    }
}

Log::Sink Log::SetSink(Sink sink) {
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

LogCapture::LogCapture() {
    // The sink keeps a pointer to this capture, so nested captures must end in reverse order.
    previous_ = Log::SetSink([this](LogLevel level, std::string_view text) {
        lines_.push_back({level, std::string(text)});
    });
}

LogCapture::~LogCapture() {
    Log::SetSink(std::move(previous_));
}

bool LogCapture::Contains(std::string_view fragment) const {
    return std::any_of(lines_.begin(), lines_.end(), [&](const Line& line) {
        return line.text.find(fragment) != std::string::npos;
    });
}

int LogCapture::Count(LogLevel level) const {
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(),
                                          [&](const Line& line) { return line.level == level; }));
}

}  // namespace engine
