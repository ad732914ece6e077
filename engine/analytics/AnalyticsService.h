#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// A local analytics back end. Nothing leaves the machine: while collection is
// enabled, each standard event is appended as one JSON line to
// "analytics_events.jsonl" in the data folder. The player's opt-out is kept
// in "analytics_settings.json" there and survives the app.
//
// The events file never grows past kMaximumEventsFileBytes: a line that would
// take it over first moves it to "analytics_events.jsonl.1" (replacing the
// older one), so a player's disk holds at most two such files.
//
// Initialisation can be deferred: SetInitializeOnStartup(false) before
// Startup() makes the service wait for ResumeInitialization(). Events that
// arrive before initialisation are held (up to kMaximumHeldEvents) and written
// when it happens, if collection is enabled then.
class AnalyticsService {
public:
    using EventData = std::vector<std::pair<std::string, std::string>>;

    static constexpr const char* kEventsFileName = "analytics_events.jsonl";
    static constexpr const char* kSettingsFileName = "analytics_settings.json";
    static constexpr const char* kRotatedEventsSuffix = ".1";
    static constexpr size_t kMaximumHeldEvents = 64;
    static constexpr uintmax_t kMaximumEventsFileBytes = 1024u * 1024u;

    // Binds the service to the data folder and reads the stored opt-out.
    // Without a folder, events are accepted and dropped.
    void Open(std::filesystem::path dataFolder);
    const std::filesystem::path& EventsFile() const { return eventsFile_; }
    // Where the events file goes when it is full.
    std::filesystem::path RotatedEventsFile() const;

    void SetInitializeOnStartup(bool initialize) { initializeOnStartup_ = initialize; }
    bool InitializeOnStartup() const { return initializeOnStartup_; }
    // Called once by the application when it starts.
    void Startup();
    void ResumeInitialization();
    bool IsInitialized() const { return initialized_; }

    bool IsOptedOut() const { return optedOut_; }
    // Stores the choice at once; an opted-out service records nothing.
    void SetOptOut(bool optedOut);

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    bool LimitUserTracking() const { return limitUserTracking_; }
    void SetLimitUserTracking(bool limit) { limitUserTracking_ = limit; }
    bool DeviceStatsEnabled() const { return deviceStatsEnabled_; }
    void SetDeviceStatsEnabled(bool enabled) { deviceStatsEnabled_ = enabled; }
    bool PerformanceReportingEnabled() const { return performanceReportingEnabled_; }
    void SetPerformanceReportingEnabled(bool enabled) { performanceReportingEnabled_ = enabled; }

    // True when the game runs inside a development tool rather than as the
    // installed game; game code skips its events then.
    bool IsAuthoringEnvironment() const { return authoringEnvironment_; }
    void SetAuthoringEnvironment(bool authoring) { authoringEnvironment_ = authoring; }

    // The standard level events; levelIndex is 1-based.
    void LevelComplete(int32_t levelIndex, const EventData& data);
    void LevelFailed(int32_t levelIndex, const EventData& data);

private:
    void Record(const char* name, int32_t levelIndex, const EventData& data);
    void Append(const std::string& line) const;
    void RotateBefore(uintmax_t bytesToAppend) const;
    void Initialize();

    std::filesystem::path eventsFile_;
    std::filesystem::path settingsFile_;
    std::vector<std::string> held_;
    bool initializeOnStartup_ = true;
    bool initialized_ = false;
    bool optedOut_ = false;
    bool enabled_ = true;
    bool limitUserTracking_ = false;
    bool deviceStatsEnabled_ = true;
    bool performanceReportingEnabled_ = true;
    bool authoringEnvironment_ = false;
};

}  // namespace engine
