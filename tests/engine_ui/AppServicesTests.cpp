/*
 * Checks which addresses the application services open, how locale names turn into language codes,
 * and what is recorded for screen, quality, quit and screenshot calls. Each test makes its own
 * AppServices and reads the effects back through its accessors. The address cases share one
 * parameterised test, which also counts logged warnings.
 */
#include <gtest/gtest.h>

#include "engine/app/AppServices.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

struct UrlCase {
    const char* url;
    bool openable;
};

class UrlChecks : public ::testing::TestWithParam<UrlCase> {};

TEST_P(UrlChecks, OnlyPlainHttpAndHttpsAddressesAreOpened) {
    AppServices app;
    LogCapture log;
    EXPECT_EQ(app.OpenURL(GetParam().url), GetParam().openable) << GetParam().url;
    // An accepted address is recorded once without a warning; a refused one leaves no record and
    // logs one warning.
    EXPECT_EQ(app.OpenedUrls().size(), GetParam().openable ? 1u : 0u);
    EXPECT_EQ(log.Count(LogLevel::Warning), GetParam().openable ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UrlChecks,
    ::testing::Values(UrlCase{"https://example.org/privacy", true},
                      UrlCase{"http://example.org", true},
                      UrlCase{"HTTPS://example.org/a?b=c#d", true},
                      UrlCase{"file:///etc/passwd", false}, UrlCase{"javascript:alert(1)", false},
                      UrlCase{"https://", false}, UrlCase{"https:///path", false},
                      UrlCase{"https://a.org/x y", false}, UrlCase{"https://a.org/\n--help", false},
                      UrlCase{"-https://a.org", false}, UrlCase{"", false}));

TEST(AppServicesModel, LanguageCodesComeFromLocaleNames) {
    // The encoding after the dot and the modifier after the at sign are dropped, and the
    // underscore becomes a hyphen.
    EXPECT_EQ(AppServices::LanguageCode("fr_FR.UTF-8"), "fr-FR");
    EXPECT_EQ(AppServices::LanguageCode("de@euro"), "de");
    EXPECT_EQ(AppServices::LanguageCode("pt_BR"), "pt-BR");
    EXPECT_EQ(AppServices::LanguageCode("EN"), "en");
    EXPECT_EQ(AppServices::LanguageCode("C"), "");
    EXPECT_EQ(AppServices::LanguageCode("POSIX"), "");
    EXPECT_EQ(AppServices::LanguageCode("C.UTF-8"), "");
}

TEST(AppServicesModel, ScreenQualityQuitAndScreenshotsAreRecorded) {
    AppServices app;
    EXPECT_FALSE(app.IsEditor());
    int requested = 0;
    Subscription listener =
        app.ResolutionRequested.Subscribe([&requested](const Resolution& mode, bool full) {
            // Adds 1 when both the width and the flag arrive as passed, so a total of 1 means one
            // correct notification.
            requested += mode.width == 1024 && full;
        });
    app.SetResolution(1024, 768, true, 50);
    EXPECT_EQ(requested, 1);
    EXPECT_EQ(app.CurrentResolution(), (Resolution{1024, 768, 50}));
    EXPECT_EQ(app.CurrentResolution().ToString(), "1024 x 768 @ 50Hz");

    // Levels are clamped at both ends: 7 becomes 2 and -1 becomes 0.
    app.SetQualityLevel(7);
    EXPECT_EQ(app.QualityLevel(), 2);
    app.SetQualityLevel(-1);
    EXPECT_EQ(app.QualityLevel(), 0);

    app.Quit();
    EXPECT_TRUE(app.QuitRequested());
    app.CaptureScreenshot("shots/menu 1024x768.png");
    // Taking the requests also empties the list, as the next check shows.
    EXPECT_EQ(app.TakeScreenshotRequests(), (std::vector<std::string>{"shots/menu 1024x768.png"}));
    EXPECT_TRUE(app.ScreenshotRequests().empty());
}

}  // namespace
}  // namespace engine
