/*
 * Records level results through AnalyticsManager and checks what AnalyticsService leaves on disk:
 * one JSON object per line in the events file, the saved opt-out, and the rotated file. The
 * fixture's service is opened on a test folder and started before each test. Tests that need
 * another setup, or a later run of the app, open further services on that same folder, so they
 * share its files and an opt-out saved by one is seen by the next to open.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "TestFolder.h"
#include "app/Analytics/AnalyticsManager.h"
#include "engine/analytics/AnalyticsService.h"

namespace {

using namespace Assets::Scripts;
using GameModes::GameMode;
using SavedData::LevelId;
using ScoreObserver::StarRatingEnum;

class AnalyticsTest : public ::testing::Test {
protected:
    AnalyticsTest() {
        service.Open(folder.Path());
        service.Startup();
    }

    // The recorded events without their time stamps.
    std::vector<nlohmann::json> Events() const {
        std::vector<nlohmann::json> events;
        std::istringstream lines(progress_tests::ReadText(service.EventsFile()));
        for (std::string line; std::getline(lines, line);) {
            nlohmann::json event = nlohmann::json::parse(line);
            // A missing time becomes null here and fails the check instead of throwing. The stamp
            // is then erased because it differs from run to run.
            EXPECT_TRUE(event["time"].is_string());
            event.erase("time");
            events.push_back(event);
        }
        return events;
    }

    void PlayTwoLevels() {
        Analytics::AnalyticsManager manager(service);
        manager.RecordLevelComplete(LevelId::MoveCountLevel3, GameMode::MoveCount,
                                    StarRatingEnum::Two);
        manager.RecordLevelFailed(LevelId::TimerLevel1, GameMode::Timer);
    }

    // Declared before the service, so the folder exists when the constructor opens it and outlives
    // the service.
    progress_tests::TestFolder folder;
    engine::AnalyticsService service;
};

TEST_F(AnalyticsTest, LevelEventsCarryTheIndexModeAndStars) {
    PlayTwoLevels();
    // The whole objects are compared, in the order recorded, so an extra key fails too. The index
    // is the LevelId's number across both modes: the third move-count level is 43, not 3.
    const std::vector<nlohmann::json> expected = {
        {{"event", "level_complete"},
         {"level_index", 43},
         {"data", {{"GameMode", "MoveCount"}, {"StarRating", "Two"}}}},
        {{"event", "level_failed"}, {"level_index", 1}, {"data", {{"GameMode", "Timer"}}}},
    };
    EXPECT_EQ(Events(), expected);
}

TEST_F(AnalyticsTest, NothingIsRecordedWhenOptedOutDisabledOrInsideATool) {
    const std::vector<std::pair<const char*, std::function<void(engine::AnalyticsService&)>>>
        cases = {
            {"opted out", [](engine::AnalyticsService& s) { s.SetOptOut(true); }},
            {"disabled", [](engine::AnalyticsService& s) { s.SetEnabled(false); }},
            {"authoring", [](engine::AnalyticsService& s) { s.SetAuthoringEnvironment(true); }},
        };
    for (const auto& [name, setUp] : cases) {
        SCOPED_TRACE(name);
        engine::AnalyticsService fresh;
        fresh.Open(folder.Path());
        fresh.Startup();
        // The switch is set after startup, so it has to stop a service that is already running.
        setUp(fresh);
        Analytics::AnalyticsManager manager(fresh);
        manager.RecordLevelComplete(LevelId::TimerLevel2, GameMode::Timer, StarRatingEnum::One);
        manager.RecordLevelFailed(LevelId::TimerLevel2, GameMode::Timer);
        EXPECT_FALSE(std::filesystem::exists(fresh.EventsFile()));
        // The opt-out is saved in the shared folder. Left on, it would silence the later cases and
        // they would pass without testing their own switch.
        fresh.SetOptOut(false);
    }
}

TEST_F(AnalyticsTest, TheOptOutSurvivesTheApp) {
    service.SetOptOut(true);
    // Nothing closes or saves the first service: SetOptOut itself must write the choice, and Open
    // alone must read it back.
    engine::AnalyticsService nextRun;
    nextRun.Open(folder.Path());
    EXPECT_TRUE(nextRun.IsOptedOut());
    nextRun.SetOptOut(false);
    engine::AnalyticsService thirdRun;
    thirdRun.Open(folder.Path());
    EXPECT_FALSE(thirdRun.IsOptedOut());
}

TEST_F(AnalyticsTest, DeferredInitialisationHoldsEventsUntilResumed) {
    engine::AnalyticsService deferred;
    // Set before Startup, which would otherwise initialise the service at once and leave nothing
    // to hold.
    deferred.SetInitializeOnStartup(false);
    deferred.Open(folder.Path());
    deferred.Startup();
    EXPECT_FALSE(deferred.IsInitialized());
    Analytics::AnalyticsManager(deferred).RecordLevelFailed(LevelId::TimerLevel5, GameMode::Timer);
    EXPECT_FALSE(std::filesystem::exists(deferred.EventsFile()));
    deferred.ResumeInitialization();
    EXPECT_TRUE(deferred.IsInitialized());
    ASSERT_TRUE(std::filesystem::exists(deferred.EventsFile()));
    EXPECT_NE(progress_tests::ReadText(deferred.EventsFile()).find("\"level_index\":5"),
              std::string::npos);
}

TEST_F(AnalyticsTest, EventsHeldForADisabledServiceAreDropped) {
    engine::AnalyticsService deferred;
    deferred.SetInitializeOnStartup(false);
    deferred.Open(folder.Path());
    Analytics::AnalyticsManager(deferred).RecordLevelFailed(LevelId::TimerLevel5, GameMode::Timer);
    // The event is already held when the service is disabled, so resuming has to drop it, not
    // write it.
    deferred.SetEnabled(false);
    deferred.ResumeInitialization();
    EXPECT_FALSE(std::filesystem::exists(deferred.EventsFile()));
}

TEST_F(AnalyticsTest, AFullEventsFileIsRotatedBeforeALineWouldTakeItOverItsLimit) {
    namespace fs = std::filesystem;
    const auto recordOne = [this] {
        Analytics::AnalyticsManager(service).RecordLevelFailed(LevelId::TimerLevel3,
                                                               GameMode::Timer);
    };
    // Recorded once only to measure a line, newline included; the cases repeat the same level and
    // mode to keep that length.
    recordOne();
    // Time stamps have a fixed width, so every such line has this length.
    const uintmax_t line = fs::file_size(service.EventsFile());
    const uintmax_t limit = engine::AnalyticsService::kMaximumEventsFileBytes;
    struct Case {
        const char* name;
        uintmax_t before;
        bool rotates;
    };
    const Case cases[] = {
        {"room to spare", 100, false},
        {"the line fills it exactly", limit - line, false},
        {"one byte too many", limit - line + 1, true},
        {"already over the limit", limit + 5000, true},
    };
    const fs::path rotated = service.RotatedEventsFile();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The newline is the last of the c.before bytes, hence one x fewer. Writing behind the
        // running service's back means the size check must notice the file's real size.
        const std::string filler = std::string(c.before - 1, 'x') + "\n";
        progress_tests::WriteText(service.EventsFile(), filler);
        // A known old file shows both outcomes: it stays as it is without a rotation and is
        // replaced by the filler with one.
        progress_tests::WriteText(rotated, "older\n");
        recordOne();
        EXPECT_EQ(progress_tests::ReadText(rotated), c.rotates ? filler : "older\n");
        EXPECT_EQ(fs::file_size(service.EventsFile()), c.rotates ? line : c.before + line);
        EXPECT_LE(fs::file_size(service.EventsFile()), limit);
    }
}

TEST_F(AnalyticsTest, UnreadableSettingsMeanOptedOut) {
    // Broken JSON leaves the player's choice unknown, and the service must then take it as a
    // refusal.
    progress_tests::WriteText(folder / engine::AnalyticsService::kSettingsFileName, "{oops");
    engine::AnalyticsService next;
    next.Open(folder.Path());
    EXPECT_TRUE(next.IsOptedOut());
}

}  // namespace
