#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/app/Resolution.h"
#include "engine/app/RuntimePlatform.h"
#include "engine/core/Event.h"

namespace engine {

// What the game asks of the operating system: opening addresses, quitting,
// platform facts, the screen's modes and quality levels, screenshots. The
// desktop back end fills the screen model and serves the requests; headless
// runs keep them as a record that tests read.
class AppServices {
public:
    enum class UrlMode : int32_t {
        Record = 0,  // keep the address in OpenedUrls() only (headless, tests)
        System = 1,  // hand it to the desktop's opener as well
    };

    AppServices();

    // Opens an http or https address. Anything else (other schemes, spaces,
    // control characters, no host) is refused and logged. In System mode the
    // address goes to xdg-open as one argument through fork/exec, never a shell.
    bool OpenURL(const std::string& url);
    static bool IsOpenableUrl(std::string_view url);
    const std::vector<std::string>& OpenedUrls() const { return openedUrls_; }
    UrlMode GetUrlMode() const { return urlMode_; }
    void SetUrlMode(UrlMode mode) { urlMode_ = mode; }

    // The game asks to end; the desktop loop stops after the current frame.
    void Quit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }
    void ClearQuitRequest() { quitRequested_ = false; }

    // Whether the window has the player's attention. The back end reports
    // losing it (hidden, minimised or unfocused) and getting it back, so that
    // a level can pause as its pause button does.
    bool HasFocus() const { return focused_; }
    void SetFocused(bool focused) {
        if (focused != focused_) {
            focused_ = focused;
            FocusChanged.Invoke(focused);
        }
    }
    Event<bool> FocusChanged;

    RuntimePlatform Platform() const { return platform_; }
    void SetPlatform(RuntimePlatform platform) { platform_ = platform; }
    // The game never runs inside an authoring environment.
    bool IsEditor() const { return false; }

    // Language tag of the system ("fr-FR" for LANG=fr_FR.UTF-8, "de" for
    // LANG=de), read from LC_ALL, then LC_MESSAGES, then LANG; empty when none
    // is set or it is C/POSIX. Locale selectors match it by language.
    const std::string& SystemLanguage() const { return systemLanguage_; }
    void SetSystemLanguage(std::string code) { systemLanguage_ = std::move(code); }
    static std::string LanguageFromEnvironment();
    static std::string LanguageCode(std::string_view localeName);

    // Screen model: the back end sets the supported modes and the current size.
    const std::vector<Resolution>& Resolutions() const { return resolutions_; }
    void SetResolutions(std::vector<Resolution> resolutions) {
        resolutions_ = std::move(resolutions);
    }
    Resolution CurrentResolution() const { return current_; }
    int ScreenWidth() const { return current_.width; }
    int ScreenHeight() const { return current_.height; }
    bool FullScreen() const { return fullScreen_; }
    // The back end reports the real window size (after a resize) here.
    void SetScreenSize(int width, int height);
    // Raised by SetScreenSize when the size really changes (the player resized
    // the window or switched to full screen), so that cameras can fit their
    // distance to the new shape of the screen.
    Event<int, int> ScreenSizeChanged;
    // The game asks for a mode: the model takes it at once and the back end,
    // listening to ResolutionRequested, applies it to the window.
    void SetResolution(int width, int height, bool fullScreen, int refreshRate);
    Event<const Resolution&, bool> ResolutionRequested;

    // Quality levels: names shown in the settings, the current index.
    const std::vector<std::string>& QualityLevelNames() const { return qualityNames_; }
    void SetQualityLevelNames(std::vector<std::string> names);
    int QualityLevel() const { return qualityLevel_; }
    void SetQualityLevel(int level);  // clamped to the known levels
    Event<int> QualityLevelChanged;

    // Screenshots are taken by the renderer after the next frame is drawn.
    void CaptureScreenshot(std::string path) { screenshotRequests_.push_back(std::move(path)); }
    const std::vector<std::string>& ScreenshotRequests() const { return screenshotRequests_; }
    std::vector<std::string> TakeScreenshotRequests();

private:
    static void LaunchOpener(const std::string& url);

    std::vector<std::string> openedUrls_;
    UrlMode urlMode_ = UrlMode::Record;
    bool quitRequested_ = false;
    bool focused_ = true;
    RuntimePlatform platform_;
    std::string systemLanguage_;
    std::vector<Resolution> resolutions_;
    Resolution current_{1280, 720, 60};
    bool fullScreen_ = false;
    std::vector<std::string> qualityNames_{"Low", "Medium", "High"};
    int qualityLevel_ = 2;
    std::vector<std::string> screenshotRequests_;
};

}  // namespace engine
