/*
 * Records game events as lines of JSON appended to a local file, subject to the player's opt-out.
 * Open sets the paths and reads the stored choice. Until Initialize has run, events wait in a
 * bounded list in memory; it then either appends them or drops them, and later events go straight
 * to the file. Failures to read or write are logged as warnings and not returned to the caller, so
 * a broken disk costs events but does not stop the game.
 */
#include "engine/analytics/AnalyticsService.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <ctime>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/json/DepthLimitedJson.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kOptedOutKey = "OptedOut";

std::string UtcNow() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    // The text takes 20 characters with a four-digit year, plus the terminator.
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
    return text;
}

}  // namespace

void AnalyticsService::Open(std::filesystem::path dataFolder) {
    eventsFile_ = dataFolder / kEventsFileName;
    settingsFile_ = dataFolder / kSettingsFileName;
    optedOut_ = false;
    std::error_code error;
    const auto bytes = Files::ReadAll(settingsFile_, error, 64u * 1024u);
    if (!bytes) {
        // A missing file is the normal state before any choice has been saved, so it leaves the
        // player opted in without a warning.
        if (error != std::errc::no_such_file_or_directory) {
            Log::Warning("Analytics settings " + settingsFile_.string() +
                         " could not be read: " + error.message());
        }
        return;
    }
    std::string parseError;
    const Json settings = ParseDepthLimited<Json>(*bytes, parseError);
    // The order of the tests matters: on a const Json, operator[] may only be used with a key that
    // exists. A root that is no object, a missing key or a non-boolean value falls through to the
    // else branch.
    if (settings.is_object() && settings.contains(kOptedOutKey) &&
        settings[kOptedOutKey].is_boolean()) {
        optedOut_ = settings[kOptedOutKey].get<bool>();
    } else {
        // When in doubt about the player's choice, do not collect.
        optedOut_ = true;
        Log::Warning("Analytics settings " + settingsFile_.string() +
                     " are unreadable; treating the player as opted out");
    }
}

void AnalyticsService::Startup() {
    if (initializeOnStartup_) {
        Initialize();
    }
}

// Unlike Startup, this ignores initializeOnStartup_, so it starts a service that was told to wait.
void AnalyticsService::ResumeInitialization() {
    Initialize();
}

// Only the first call has an effect. Held events are taken out of the list in any case, so if the
// service is disabled or the player has opted out they are gone for good.
void AnalyticsService::Initialize() {
    if (initialized_) {
        return;
    }
    initialized_ = true;
    std::vector<std::string> held = std::move(held_);
    held_.clear();
    if (enabled_ && !optedOut_) {
        for (const std::string& line : held) {
            Append(line);
        }
    }
}

// The choice applies in memory at once, even if saving it fails. Opting out also discards held
// events, and opting in again does not bring them back.
void AnalyticsService::SetOptOut(bool optedOut) {
    optedOut_ = optedOut;
    if (optedOut) {
        held_.clear();
    }
    if (settingsFile_.empty()) {
        return;
    }
    Json settings = Json::object();
    settings[kOptedOutKey] = optedOut;
    const std::string text = settings.dump(2) + "\n";
    std::error_code error;
    if (!Files::WriteAtomically(
            settingsFile_, {reinterpret_cast<const uint8_t*>(text.data()), text.size()}, error)) {
        Log::Warning("Analytics settings could not be saved to " + settingsFile_.string() + ": " +
                     error.message());
    }
}

void AnalyticsService::LevelComplete(int32_t levelIndex, const EventData& data) {
    Record("level_complete", levelIndex, data);
}

void AnalyticsService::LevelFailed(int32_t levelIndex, const EventData& data) {
    Record("level_failed", levelIndex, data);
}

void AnalyticsService::Record(const char* name, int32_t levelIndex, const EventData& data) {
    // Before initialisation enabled_ is not consulted: the event is held, and Initialize decides
    // its fate. An opt-out applies at any time.
    if (optedOut_ || (initialized_ && !enabled_)) {
        return;
    }
    Json event = Json::object();
    // Stamped here and not in Append, so a held event keeps the time it happened.
    event["time"] = UtcNow();
    event["event"] = name;
    event["level_index"] = levelIndex;
    Json parameters = Json::object();
    for (const auto& [key, value] : data) {
        parameters[key] = value;
    }
    event["data"] = std::move(parameters);
    // Indent -1 puts the event on one line, and line breaks inside strings are escaped. The
    // replace handler swaps invalid UTF-8 for U+FFFD where the default would throw.
    std::string line = event.dump(-1, ' ', false, Json::error_handler_t::replace);
    if (!initialized_) {
        // When the list is full the newest event is dropped and the earliest ones stay.
        if (held_.size() < kMaximumHeldEvents) {
            held_.push_back(std::move(line));
        }
        return;
    }
    Append(line);
}

void AnalyticsService::Append(const std::string& line) const {
    if (eventsFile_.empty()) {
        return;
    }
    std::error_code error;
    // The error is not checked because a folder that could not be made shows up as a failed open
    // below.
    std::filesystem::create_directories(eventsFile_.parent_path(), error);
    // O_NONBLOCK: a FIFO in the events file's place must not hold the game
    // until someone reads it; anything but a regular file is left alone.
    const int descriptor =
        ::open(eventsFile_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0600);
    // A FIFO with no reader ends here, as a non-blocking write-only open of one fails with ENXIO.
    if (descriptor < 0) {
        Log::Warning("Analytics event not recorded in " + eventsFile_.string() + ": " +
                     std::error_code(errno, std::generic_category()).message());
        return;
    }
    struct stat info {};
    // Checks the open descriptor, not the path, so the answer is about the very file that will be
    // written. A FIFO that has a reader is caught here.
    if (::fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode)) {
        Log::Warning("Analytics event not recorded: " + eventsFile_.string() +
                     " is not a regular file");
        ::close(descriptor);
        return;
    }
    // One write per line, so lines of two runs never interleave mid-line.
    const std::string text = line + "\n";
    const ssize_t written = ::write(descriptor, text.data(), text.size());
    // Covers both a failed write (-1) and a short one. The rest of the line is not retried.
    if (written != static_cast<ssize_t>(text.size())) {
        Log::Warning("Analytics event not fully recorded in " + eventsFile_.string());
    }
    ::close(descriptor);
}

}  // namespace engine
