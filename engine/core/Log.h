#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel : int32_t { Info = 0, Warning = 1, Error = 2 };

// The engine's log. Lines go to stderr unless a capture is installed, which
// is how tests (and tools that want quiet output) read what was logged.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // Replaces the sink and returns the previous one.
    static Sink SetSink(Sink sink);
};

// Collects every line logged while it lives; restores the previous sink after.
class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& Lines() const { return lines_; }
    bool Contains(std::string_view fragment) const;
    int Count(LogLevel level) const;
    void Clear() { lines_.clear(); }

private:
    std::vector<Line> lines_;
    Log::Sink previous_;
};

}  // namespace engine
